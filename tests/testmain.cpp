// The one test main: creates the one application object (offscreen) and points
// the profile and installation key at files of a temporary folder, so tests
// never touch the user's settings.
#include <gtest/gtest.h>

#ifdef QUANTORA_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "packtranslator.h"
#include "platform/usermessages.h"
#include "pseudotranslator.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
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
      fprintf(stderr, "cannot load the language pack %s\n", qPrintable(path));
      return 1;
    }
    QCoreApplication::installTranslator(&pack);
    CPackTranslator::Installed() = &pack;
  }
  // The user's regional settings are the C locale's unless a test sets
  // others, whatever the locale of the machine running the tests.
  QLocale::setDefault(QLocale::c());
  return RUN_ALL_TESTS();
}
