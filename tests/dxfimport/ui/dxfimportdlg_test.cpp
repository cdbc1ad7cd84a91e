// The layer and scale dialog of a DXF import and its prompt.
#include "dxfimport/ui/dxfimportdlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSpinBox>

#include "../dxfdrawingtext.h"
#include "dxfimport/dxfimport.h"
#include "platform/uiseam.h"

namespace {

using namespace dxftest;

TEST(DxfImportDlg, LayersRatioAndRealScale) {
  Files files;
  const QString path = files.write(Text(Drawing({"WALLS", "ROOMS"}, {})));
  CDxfImport import;
  ASSERT_TRUE(import.readLayers(path));
  struct Case {
    int units;
    int defaultRatio;
    int ratio;
    double scale;
  } cases[] = {{0, 1000, 1, 1.0}, {1, 1000, 1000, 1000.0}, {2, 10, 10, 254.0}, {2, 10, 1, 25.4}};
  for (const Case& c : cases) {
    import.units = c.units;
    CDxfImportDlg dialog(import);
    EXPECT_EQ(dialog.Layers()->count(), 2);
    EXPECT_EQ(dialog.SelectedIndex(), 0);
    EXPECT_EQ(dialog.Ratio()->value(), c.defaultRatio);
    dialog.Ratio()->setValue(c.ratio);
    EXPECT_DOUBLE_EQ(dialog.Scale(), c.scale) << c.units << " " << c.ratio;
  }
  CDxfImportDlg dialog(import);
  dialog.Ratio()->setValue(0);
  EXPECT_EQ(dialog.Ratio()->value(), 1);
  dialog.Ratio()->setValue(2000000);
  EXPECT_EQ(dialog.Ratio()->value(), 1000000);
}

TEST(DxfImportDlg, PromptKeepsTheLastFolder) {
  CRecordingUserInterface ui;
  SetUserInterface(&ui);
  QString stored = "/plans/old";
  CDxfImportDialogPrompt prompt(
      nullptr, [&] { return stored; }, [&](const QString& f) { stored = f; });
  ui.fileChoices = {"/plans/new/Floor1.dxf"};
  EXPECT_EQ(prompt.chooseFile(), "/plans/new/Floor1.dxf");
  EXPECT_EQ(stored, "/plans/new");
  // Cancelled: the folder stays.
  EXPECT_EQ(prompt.chooseFile(), QString());
  EXPECT_EQ(stored, "/plans/new");
  SetUserInterface(nullptr);
}

}  // namespace
