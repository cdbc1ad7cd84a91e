// The annotation windows open with the focus in their first field, Tab
// follows the layout, and no mnemonic is used twice in a window.
#include <gtest/gtest.h>

#include "annotations/paintgallery.h"
#include "annotations/ui/paintgallerydlg.h"
#include "annotations/ui/textdlg.h"
#include "document/quantoradoc.h"
#include "keywalk.h"
#include "sketchview.h"

namespace {

TEST(AnnotationKeys, EveryWindowOpensReadyForTheKeyboard) {
  CQuantoraDoc doc;
  SketchView view(doc);
  QString text = QStringLiteral("Note");
  struct Case {
    const char* window;
    std::function<void()> open;
    QString firstField;
  };
  const Case cases[] = {
      {"text", [&] { CTextDlg::Ask(CTextDlgModel::kAnnotationText, text); }, "text"},
      {"gallery name", [&] { CTextDlg::Ask(CTextDlgModel::kGalleryName, text); }, "text"},
      {"system name", [&] { CTextDlg::Ask(CTextDlgModel::kSystemName, text); }, "text"},
      {"gallery",
       [&] {
         CPaintGalleryDlg gallery(CPaintGallery::Instance(), &doc, &view.PaintView(), &view);
         gallery.exec();
       },
       "list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    EXPECT_TRUE(keywalk::ModalReadyForTheKeyboard(c.open, {c.firstField}));
  }
}

}  // namespace
