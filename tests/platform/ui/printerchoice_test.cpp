// The printer and page chosen in Page Setup or Print Setup are kept for the
// run and given to every printer made afterwards; the margins stay apart.
#include "platform/ui/printerchoice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "core/quantoraapp.h"

namespace {

class PrinterChoiceTest : public testing::Test {
 protected:
  // The page layout and printer name live in the application object for the whole run, so each
  // test clears them to keep the next from inheriting a choice.
  void TearDown() override {
    app.SetPageLayout(QPageLayout());
    app.SetPrinterName(QString());
  }
  CQuantoraApp& app = CQuantoraApp::Instance();
};

TEST_F(PrinterChoiceTest, AChosenPageGoesToEveryLaterPrinter) {
  // The margins are read before Keep and compared after it, to show that Keep stores the page but
  // leaves the margins alone.
  const QMargins margins = app.GetPrintMargins();
  QPrinter chosen(QPrinter::HighResolution);
  chosen.setOutputFormat(QPrinter::PdfFormat);
  chosen.setPageSize(QPageSize(QPageSize::A5));
  chosen.setPageOrientation(QPageLayout::Landscape);
  printerchoice::Keep(chosen);
  EXPECT_EQ(app.GetPrintMargins(), margins);

  QPrinter later(QPrinter::HighResolution);
  later.setOutputFormat(QPrinter::PdfFormat);
  // Apply copies the kept A5 landscape page onto a printer made afterwards with its own defaults.
  printerchoice::Apply(later);
  EXPECT_EQ(later.pageLayout().pageSize().id(), QPageSize::A5);
  EXPECT_EQ(later.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(PrinterChoiceTest, WithoutAChoiceAPrinterKeepsItsOwnPage) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  // TearDown has cleared any kept choice, so Apply leaves this printer's Letter page in place.
  printerchoice::Apply(printer);
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
}

TEST_F(PrinterChoiceTest, PrintSetupShowsThePrintDialogAndCancelKeepsNothing) {
  bool shown = false;
  QString okText;
  QStringList buttonTexts;
  // The zero-delay timer fires once the print dialog's event loop runs. It records what the dialog
  // shows, then rejects the dialog so that RunPrintSetup returns.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QPrintDialog*>(w); dialog && dialog->isVisible()) {
        shown = dialog->objectName() == QStringLiteral("printSetup");
        if (auto* box = dialog->findChild<QDialogButtonBox*>()) {
          if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) okText = ok->text();
          for (QAbstractButton* b : box->buttons())
            if (b->isVisible()) buttonTexts << b->text();
        }
        dialog->reject();
      }
  });
  // Rejecting the dialog makes RunPrintSetup return false.
  EXPECT_FALSE(printerchoice::RunPrintSetup(nullptr));
  EXPECT_TRUE(shown);
  // Setup prints nothing: its button takes the choice.
  EXPECT_EQ(okText, "OK");
  for (const QString& text : buttonTexts)
    EXPECT_FALSE(text.contains("Print", Qt::CaseInsensitive)) << text.toStdString();
  // Cancel keeps nothing: the page layout stays invalid, the same value TearDown sets.
  EXPECT_FALSE(app.GetPageLayout().isValid());
}

}  // namespace
