// The one test main: creates the one application object (offscreen) and points
// the profile and installation key at files of a temporary folder, so tests
// never touch the user's settings.
//
// ctest registers each test with what it expects on its command line:
//   --expect-env=NAME,NAME   the variables its environment was given
//   --expect-pack=CODE       the language pack it runs under ("pseudo", "ger")
// A test whose registered environment or pack did not reach it fails before
// running, instead of running under other conditions and passing; so does a
// run whose filter matched no test.
#include <gtest/gtest.h>

#ifdef QUANTORA_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "packtranslator.h"
#include "platform/usermessages.h"
#include "pseudotranslator.h"

namespace {

struct Expected {
  QStringList environment;
  QString pack;
};

// Takes the options above out of the command line.
Expected TakeExpected(int& argc, char** argv) {
  Expected expected;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg.startsWith(QStringLiteral("--expect-env=")))
      expected.environment += arg.mid(13).split(u',', Qt::SkipEmptyParts);
    else if (arg.startsWith(QStringLiteral("--expect-pack=")))
      expected.pack = arg.mid(14);
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  argv[argc] = nullptr;
  return expected;
}

QStringList MissingEnvironment(const Expected& expected) {
  QStringList missing;
  for (const QString& name : expected.environment)
    if (!qEnvironmentVariableIsSet(qPrintable(name))) missing << name;
  return missing;
}

// What keeps the tests from running in the pack they were registered for.
QString PackFault(const Expected& expected) {
  if (expected.pack.isEmpty()) return QString();
  if (expected.pack == QStringLiteral("pseudo")) {
    const QString probe = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (!CPseudoTranslator::Installed() || !CPseudoTranslator::IsWrapped(probe))
      return QStringLiteral(
          "the tests were registered to run under the pseudo pack, which is not "
          "installed (QUANTORA_PSEUDO_PACK)");
    return QString();
  }
  const CPackTranslator* pack = CPackTranslator::Installed();
  if (!pack || pack->Code() != QStringLiteral("lang_") + expected.pack)
    return QStringLiteral(
               "the tests were registered to run under the language pack %1, which is "
               "not installed (QUANTORA_TEST_PACK)")
        .arg(expected.pack);
  return QString();
}

// Whether gtest only lists the tests or shows its help instead of running.
bool OnlyListing(int argc, char** argv) {
  if (GTEST_FLAG_GET(list_tests)) return true;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strncmp(arg, "--gtest", 7) == 0 ||
        std::strncmp(arg, "-gtest", 6) == 0 || std::strncmp(arg, "/gtest", 6) == 0)
      return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const Expected expected = TakeExpected(argc, argv);
  const bool listing = OnlyListing(argc, argv);
  const QStringList missing = MissingEnvironment(expected);
  if (!missing.isEmpty()) {
    fprintf(stderr,
            "FAILED: the tests were registered with %s in their environment, which did not "
            "reach them\n",
            qPrintable(missing.join(QStringLiteral(", "))));
    return 1;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  if (!qEnvironmentVariableIsSet("QUANTORA_PROFILE"))
    qputenv("QUANTORA_PROFILE", (home.path() + "/profile.ini").toUtf8());
  TestApplication app(argc, argv);
  // As in the program: what the layers below the windows report is shown
  // through the user-interface seam, where a test's recorder sees it. Tests
  // of the reporting itself install their own handler.
  CScopedUserMessageHandler messages(&ShowMessages);
  // Every text through the packs: the window checks look at what is shown.
  CPseudoTranslator pseudo;
  if (qEnvironmentVariableIsSet("QUANTORA_PSEUDO_PACK")) {
    QCoreApplication::installTranslator(&pseudo);
    CPseudoTranslator::Installed() = true;
  }
  // Or a shipped pack, by its file code: the window checks run in its language.
  CPackTranslator pack;
  if (qEnvironmentVariableIsSet("QUANTORA_TEST_PACK")) {
    const QString path = QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/lang/lang_") +
                         qEnvironmentVariable("QUANTORA_TEST_PACK") + QStringLiteral(".qm");
    if (!pack.LoadPack(path)) {
      fprintf(stderr, "FAILED: cannot load the language pack %s\n", qPrintable(path));
      return 1;
    }
    QCoreApplication::installTranslator(&pack);
    CPackTranslator::Installed() = &pack;
  }
  const QString packFault = PackFault(expected);
  if (!packFault.isEmpty()) {
    fprintf(stderr, "FAILED: %s\n", qPrintable(packFault));
    return 1;
  }
  // The user's regional settings are the C locale's unless a test sets
  // others, whatever the locale of the machine running the tests.
  QLocale::setDefault(QLocale::c());
  const int result = RUN_ALL_TESTS();
  if (!listing && ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
    fprintf(stderr, "FAILED: no test matched the filter \"%s\"\n", GTEST_FLAG_GET(filter).c_str());
    return 1;
  }
  return result;
}
