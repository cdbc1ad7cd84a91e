#pragma once
// Comparison of an export with its golden file under tests/fixtures/results
// (testsupport::ExpectMatchesGoldenFile: QUANTORA_UPDATE_GOLDEN=1 writes the
// files afresh after an intended change, then review them in the diff).

#include <QByteArray>
#include <QString>

#include "testsupport.h"

inline void ExpectMatchesGolden(const QByteArray& actual, const QString& name) {
  testsupport::ExpectMatchesGoldenFile(actual,
                                       testsupport::Fixture(QStringLiteral("results/") + name));
}
