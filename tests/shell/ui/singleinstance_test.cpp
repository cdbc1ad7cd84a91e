#include "shell/ui/singleinstance.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

namespace {

TEST(SingleInstanceTest, ASecondStartHandsItsProjectFilesToTheFirst) {
  QTemporaryDir dir;
  const QString project = dir.filePath("handed.quantora");
  QFile file(project);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString key = QUuid::createUuid().toString(QUuid::Id128).left(12);

  COpenRequests requests;
  QStringList opened;
  requests.SetOpener([&](const QString& path) {
    opened << path;
    return true;
  });
  CSingleInstance first(key);
  ASSERT_TRUE(first.Claim(&requests));
  QSignalSpy activated(&first, &CSingleInstance::activated);

  CSingleInstance second(key);
  COpenRequests unused;
  EXPECT_FALSE(second.Claim(&unused));
  // A file that is no project is not sent; the first is still starting, so
  // the project waits in its queue.
  EXPECT_TRUE(second.HandOver({project, dir.filePath("notes.txt")}));
  QTRY_COMPARE(requests.Queued().size(), 1);
  EXPECT_EQ(activated.size(), 1);
  EXPECT_EQ(requests.Replay(), 1);
  EXPECT_EQ(opened, QStringList{QFileInfo(project).absoluteFilePath()});
  // After start-up a hand-over opens at once.
  EXPECT_TRUE(second.HandOver({project}));
  QTRY_COMPARE(opened.size(), 2);
}

// Opening a handed-over project may run an event loop (a question, a
// progress bar), during which the rest of the connection arrives: every
// project is still opened once, and the running program goes on.
TEST(SingleInstanceTest, AnOpeningThatRunsAnEventLoopTakesTheWholeHandOver) {
  QTemporaryDir dir;
  QStringList projects;
  for (const char* name : {"first.quantora", "second.quantora", "third.quantora"}) {
    projects << dir.filePath(QString::fromLatin1(name));
    QFile file(projects.back());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QString key = QUuid::createUuid().toString(QUuid::Id128).left(12);
  COpenRequests requests;
  QStringList opened;
  requests.SetOpener([&](const QString& path) {
    opened << path;
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
    return true;
  });
  CSingleInstance first(key);
  ASSERT_TRUE(first.Claim(&requests));
  EXPECT_EQ(requests.Replay(), 0);  // started: hand-overs open at once

  CSingleInstance second(key);
  EXPECT_TRUE(second.HandOver(projects));
  QTRY_COMPARE(opened.size(), 3);
  EXPECT_TRUE(second.HandOver({projects.front()}));
  QTRY_COMPARE(opened.size(), 4);
  QTest::qWait(100);
  EXPECT_EQ(opened.size(), 4);
}

}  // namespace
