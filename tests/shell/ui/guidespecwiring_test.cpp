// Tools > Guide spec reaches the guide-specification dialog through the
// drawing view once the program's extensions are installed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "platform/commandids.h"
#include "platform/uiseam.h"
#include "shell/ui/shellprogram.h"
#include "view/ui/quantoraview.h"
#include "view/viewcommandrules.h"

namespace {

TEST(GuideSpecWiring, ViewCommandOpensTheDialogForTheActiveSystem) {
  InstallExtensions();
  CScopedRecordingUserInterface ui;
  CQuantoraApp& app = CQuantoraApp::Instance();
  app.SetTemplatePath(QStringLiteral(QUANTORA_SOURCE_DIR "/data/templates"));
  app.SetTemplateName("spec_eng.rtf");
  CQuantoraDoc doc;
  auto system = std::make_unique<CGridSystem>();
  system->GetSettings().SetLayout(4, "600x600", "Trilon 24 Flatpan", 0, 1.0f, 1.0f, 300.0f, 300.0f,
                                  0);
  system->GetSettings().SetHasGrid();
  system->GetPanels().SetName("Fine tile");
  // The system is appended to the active space and made the active grid system, which is the one
  // the command's dialog is expected to open for.
  doc.SetActiveGridSystem(doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system)));

  CQuantoraView view(doc);
  ASSERT_TRUE(view.Handles(CommandId::GuideSpec));
  CCommandState state;
  ASSERT_TRUE(view.Update(CommandId::GuideSpec, state));
  EXPECT_TRUE(state.enabled);

  QString shown;
  // Execute blocks while the dialog runs modally, so this zero-delay timer fires inside the
  // dialog's own event loop. It records the dialog's name and closes it so that Execute returns;
  // without it the test would wait forever.
  QTimer::singleShot(0, [&shown] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      shown = modal->objectName();
      modal->close();
    }
  });
  view.Execute(CommandId::GuideSpec);
  EXPECT_EQ(shown, "guideSpecDialog");
  // The dialog was closed, not accepted, yet the document still counts as modified.
  EXPECT_TRUE(doc.IsModified());
}

}  // namespace
