/*
 * Checks how open requests from outside the program are taken in: which payloads are accepted, how
 * a byte stream is cut into framed payloads under a size cap, and how accepted requests wait in a
 * queue until a replay hands them to the opener. Every test gets a fresh temporary folder that
 * already holds one project file and one other file. ParsePayload returns an empty string for any
 * refused payload, and the tests read acceptance from that.
 */
#include "shell/openrequests.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class OpenRequestsTest : public ::testing::Test {
 protected:
  // ASSERT stops SetUp before Make runs, so no file is written into a folder that could not be
  // made.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    project = Make("plan.quantora");
    other = Make("notes.txt");
  }
  // Opening for writing creates an empty file. EXPECT is used instead of ASSERT because ASSERT
  // cannot return from a function that returns a value.
  QString Make(const QString& name) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return QFileInfo(file).absoluteFilePath();
  }
  QTemporaryDir dir;
  QString project;
  QString other;
};

TEST_F(OpenRequestsTest, OnlyExistingProjectFilesGivenAbsolutelyAreAccepted) {
  struct Case {
    QByteArray payload;
    bool accepted;
  };
  // The same existing project, named relative to the current folder, so this case is refused only
  // because its path is not absolute.
  const QString relative = QDir::current().relativeFilePath(project);
  // Only the first payload is accepted. The others fail on a wrong extension, a missing file, a
  // relative path, a wrong verb and a folder.
  const Case cases[] = {
      {"open " + project.toUtf8(), true},
      {"open " + other.toUtf8(), false},
      {"open " + dir.filePath("missing.quantora").toUtf8(), false},
      {"open " + relative.toUtf8(), false},
      {"print " + project.toUtf8(), false},
      {"open " + dir.path().toUtf8(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payload.constData());
    EXPECT_EQ(!COpenRequests::ParsePayload(c.payload).isEmpty(), c.accepted);
  }
}

TEST_F(OpenRequestsTest, FramesUpToTheCapAreTakenLongerOnesDropTheConnection) {
  // A path that makes a payload of exactly the cap less one.
  const int overhead = int(strlen(COpenRequests::kVerb));
  QByteArray payload(COpenRequests::kMaxMessageBytes - 1, 'a');
  {
    COpenRequests::Decoder decoder;
    QList<QByteArray> payloads;
    QByteArray frame =
        COpenRequests::Frame(QString(COpenRequests::kMaxMessageBytes - 1 - overhead, u'a'));
    // Split across reads.
    EXPECT_TRUE(decoder.Feed(frame.left(3), &payloads));
    EXPECT_TRUE(decoder.Feed(frame.mid(3, 100), &payloads));
    EXPECT_TRUE(payloads.isEmpty());
    EXPECT_TRUE(decoder.Feed(frame.mid(103) + COpenRequests::Frame(project), &payloads));
    ASSERT_EQ(payloads.size(), 2);
    // replace overwrites the first `overhead` bytes in place, which gives the verb followed by cap
    // − 1 − overhead letters 'a'.
    EXPECT_EQ(payloads[0], payload.replace(0, overhead, COpenRequests::kVerb));
    EXPECT_EQ(COpenRequests::ParsePayload(payloads[1]), project);
  }
  {
    COpenRequests::Decoder decoder;
    QList<QByteArray> payloads;
    const QByteArray frame =
        COpenRequests::Frame(QString(COpenRequests::kMaxMessageBytes - overhead, u'a'));
    // One character more makes a payload of exactly the cap. Feed returns false and delivers
    // nothing.
    EXPECT_FALSE(decoder.Feed(frame, &payloads));
    EXPECT_TRUE(payloads.isEmpty());
  }
  // A payload at the cap is refused even when it reaches the queue.
  EXPECT_TRUE(
      COpenRequests::ParsePayload(QByteArray(COpenRequests::kMaxMessageBytes, 'o')).isEmpty());
}

// Requests received before the first Replay are only queued. Replay opens them in arrival order
// and returns how many it opened. After that, a second Replay finds nothing, and each accepted
// request opens at once.
TEST_F(OpenRequestsTest, QueuedRequestsOpenOnceAfterStartUpThenOpenAtOnce) {
  COpenRequests requests;
  QStringList opened;
  requests.SetOpener([&](const QString& path) {
    opened << path;
    return true;
  });
  // Made here, after SetUp, so the queue holds two projects.
  const QString second = Make("second.quantora");
  EXPECT_TRUE(requests.Receive("open " + project.toUtf8()));
  // A refused request is not queued, which is why Replay returns 2 and not 3.
  EXPECT_FALSE(requests.Receive("open " + other.toUtf8()));
  EXPECT_TRUE(requests.Receive("open " + second.toUtf8()));
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(requests.Replay(), 2);
  EXPECT_EQ(opened, (QStringList{project, second}));
  EXPECT_EQ(requests.Replay(), 0);
  EXPECT_FALSE(requests.IsQueueing());
  EXPECT_TRUE(requests.Receive("open " + project.toUtf8()));
  EXPECT_EQ(opened.size(), 3);
}

}  // namespace
