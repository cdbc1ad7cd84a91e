// What the window walk takes for a text that never went through the packs,
// under the pseudo pack: every word outside its wrappings, except the codes
// and symbols a translated text takes in through a placeholder and the
// widgets that show data.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "keywalk.h"
#include "pseudotranslator.h"

namespace {

TEST(UntranslatedTexts, OnlyCodesAndSymbolsMayStandOutsideTheWrappings) {
  struct Case {
    const char* name;   // object name of the label
    QString text;       // as the window shows it
    bool untranslated;  // the walk reports it
  };
  const QString rate = CPseudoTranslator::Wrap(QStringLiteral("1 %1 =")).arg("EUR");
  const QString price = CPseudoTranslator::Wrap(QStringLiteral("&Price (%1/%2):"))
                            .arg("EUR", CPseudoTranslator::Wrap(QStringLiteral("m")));
  const QString shape = CPseudoTranslator::Wrap(QStringLiteral("Shape dimensions (%1)")).arg("mm");
  const Case cases[] = {
      {"", rate, false},
      {"", price, false},
      {"", shape, false},
      // A code that is not on the list, or a word that merely starts like one.
      {"", CPseudoTranslator::Wrap(QStringLiteral("1 %1 =")).arg("USD"), true},
      {"", CPseudoTranslator::Wrap(QStringLiteral("Cost (%1):")).arg("EURO"), true},
      {"", CPseudoTranslator::Wrap(QStringLiteral("Shape dimensions")) + " (mms)", true},
      // English beside a listed code is still English.
      {"", QStringLiteral("Cost (EUR/m)"), true},
      {"", QStringLiteral("Text Annotation"), true},
      // A font family shown by a widget that shows the profile's font.
      {"gridFont", QStringLiteral("DejaVu Sans"), false},
      {"legendFont", QStringLiteral("Arial"), false},
      {"", QStringLiteral("DejaVu Sans"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    QDialog dialog;
    dialog.setWindowTitle(CPseudoTranslator::Wrap(QStringLiteral("Options")));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(c.text, &dialog);
    label->setObjectName(QString::fromLatin1(c.name));
    layout->addWidget(label);
    const QStringList faults = keywalk::UntranslatedTexts(&dialog);
    EXPECT_EQ(!faults.isEmpty(), c.untranslated) << faults.join("; ").toStdString();
  }
}

TEST(UntranslatedTexts, MessagesMayHoldTheListedCodesToo) {
  keywalk::TextRecorder ui;
  UserInterface().MessageBox(
      CPseudoTranslator::Wrap(QStringLiteral("Prices are in %1.")).arg("EUR"), IUserInterface::Ok);
  EXPECT_TRUE(keywalk::UntranslatedTexts(ui).isEmpty());
  UserInterface().MessageBox(QStringLiteral("Prices are in EUR."), IUserInterface::Ok);
  EXPECT_EQ(keywalk::UntranslatedTexts(ui).size(), 1);
}

}  // namespace
