// Every window's title says what the window is: no placeholder ("Dialog"),
// no escape characters ("Grid && Panels"), no field label ("Name:"), and,
// with the program's title fitter installed, never cut at the window's
// default size. The walk shows each window offscreen and checks its title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "annotations/textdlgmodel.h"
#include "annotations/ui/textdlg.h"
#include "document/dimline.h"
#include "document/quantoradoc.h"
#include "dxfimport/dxfimport.h"
#include "dxfimport/ui/dxfimportdlg.h"
#include "online/ui/dlgemailconfig.h"
#include "online/ui/dlgsendemail.h"
#include "online/ui/dlgupdateinterval.h"
#include "platform/ui/windowtitle.h"
#include "platform/uiseam.h"
#include "profilefixture.h"
#include "results/ui/dlgceilingreport.h"
#include "shell/ui/aboutdlg.h"
#include "shell/ui/dlghelpinfo.h"
#include "shell/ui/dlgstartupmenu.h"
#include "shell/ui/mainframe.h"
#include "view/ui/dimlinepropdlg.h"
#include "view/ui/quantoraview.h"
#include "view/ui/shapedialogs.h"

namespace {

class WindowTitles : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    CWindowTitleFitter::Install(qApp);
  }

  // Shows the window made by `make` and checks its title; `expected`, when
  // given, is the title it must have.
  void Check(const char* what, const std::function<std::unique_ptr<QWidget>()>& make,
             const char* expected = nullptr) {
    SCOPED_TRACE(what);
    std::unique_ptr<QWidget> window = make();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QStringList problems = windowtitle::Problems(*window);
    EXPECT_TRUE(problems.isEmpty())
        << window->windowTitle().toStdString() << ": " << problems.join("; ").toStdString();
    if (expected) {
      EXPECT_EQ(window->windowTitle(), QString::fromUtf8(expected));
    }
    ++m_checked;
  }

  CScopedRecordingUserInterface m_ui;
  int m_checked = 0;
};

TEST_F(WindowTitles, ProblemsNamesWhatIsWrongWithATitle) {
  QWidget window;
  window.resize(800, 200);
  const struct {
    const char* title;
    bool good;
  } cases[] = {{"Grid & Panels", true},
               {"Grid && Panels", false},
               {"Dialog", false},
               {"Name:", false},
               {"", false},
               {"&Options", false},
               {"Ceiling Quantora[*]", true},
               {"Rectangular Shape", true}};
  for (const auto& c : cases) {
    window.setWindowTitle(QString::fromUtf8(c.title));
    EXPECT_EQ(windowtitle::Problems(window).isEmpty(), c.good) << c.title;
  }
  // Too narrow for its title: the fitter widens the window as it is shown.
  QWidget narrow;
  narrow.setWindowTitle("Rectangular Shape");
  narrow.resize(60, 60);
  EXPECT_FALSE(windowtitle::Problems(narrow).isEmpty());
  narrow.show();
  EXPECT_GE(narrow.width(), windowtitle::WidthFor("Rectangular Shape"));
  EXPECT_TRUE(windowtitle::Problems(narrow).isEmpty());
  // A window surely wide enough is not measured in the bold font; the bound
  // holds for titles of every kind of character.
  for (const char* title : {"Rectangular Shape", "WWWWWWWWWWWWWWWWWWWW", "iiii", "Ω", "材料と天井",
                            "Ceiling Quantora - Untitled"}) {
    const QString text = QString::fromUtf8(title);
    EXPECT_GE(windowtitle::SurelyEnoughFor(text), windowtitle::WidthFor(text)) << title;
  }
}

TEST_F(WindowTitles, EveryWindowSaysWhatItIs) {
  CQuantoraDoc doc;
  for (int unit : {0, 1, 2, 3})
    Check(
        "rectangular shape", [unit] { return std::make_unique<CDlgRectShape>(unit); },
        "Rectangular Shape");
  Check(
      "annotation text", [] { return std::make_unique<CTextDlg>(CTextDlgModel::kAnnotationText); },
      "Text Annotation");
  Check(
      "gallery name", [] { return std::make_unique<CTextDlg>(CTextDlgModel::kGalleryName); },
      "New Gallery Item");
  Check("system name", [] { return std::make_unique<CTextDlg>(CTextDlgModel::kSystemName); });
  for (int units : {0, 2}) {
    Check("DXF import", [units] {
      CDxfImport import;
      import.units = units;
      return std::make_unique<CDxfImportDlg>(import);
    });
  }
  Check("about", [] { return std::make_unique<CAboutDlg>(); });
  Check("help", [] { return std::make_unique<CDlgHelpInfo>(); });
  int result = -1;
  Check("start-up menu", [&result] { return std::make_unique<CDlgStartUpMenu>(&result); });
  Check("update interval", [] { return std::make_unique<CDlgUpdateInterval>(); });
  Check(
      "e-mail configuration", [] { return std::make_unique<CDlgEmailConfig>(); },
      "E-mail Configuration");
  Check("send by e-mail", [] {
    return std::make_unique<CDlgSendEmail>(nullptr, "Body", "Subject", QString(), "a@b.example");
  });
  Check("guide spec warning", [] { return std::make_unique<CDlgCeilingReportWarning>(); });
  CDimLine line;
  Check("dimension line", [&doc, &line] { return std::make_unique<CDlgDimLineProp>(doc, line); });
  CQuantoraView view(doc);
  Check(
      "rotate column", [&view] { return std::make_unique<CDlgRotate>(view); }, "Rotate Column");
  CPolyShape outline;
  Check("new polygonal shape",
        [&view, &outline] { return std::make_unique<CDlgNewShape>(view, outline, 0); });
  EXPECT_EQ(m_checked, 19);
}

}  // namespace
