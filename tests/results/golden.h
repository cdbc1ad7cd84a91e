#pragma once
// Comparison of an export with its golden file under tests/fixtures/results.
// Run the tests with QUANTORA_UPDATE_GOLDEN=1 to write the files afresh after
// an intended change, then review them in the diff.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "testsupport.h"

inline void ExpectMatchesGolden(const QByteArray& actual, const QString& name) {
  const QString path = testsupport::Fixture(QStringLiteral("results/") + name);
  if (qEnvironmentVariableIsSet("QUANTORA_UPDATE_GOLDEN")) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(actual);
    return;
  }
  const QByteArray expected = testsupport::ReadAll(path);
  ASSERT_FALSE(expected.isEmpty()) << "missing golden file " << path.toStdString();
  EXPECT_EQ(actual.toStdString(), expected.toStdString()) << "differs from " << path.toStdString();
}
