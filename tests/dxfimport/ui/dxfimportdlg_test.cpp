// The layer and scale dialog of a DXF import and its prompt.
#include "dxfimport/ui/dxfimportdlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTimer>
#include <map>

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

// A stand-in for the profile section the prompt keeps its values in.
struct KeptValues {
  std::map<QString, QString> values;
  CDxfImportDialogPrompt Prompt() {
    return CDxfImportDialogPrompt(
        nullptr, [this](const QString& name) { return values[name]; },
        [this](const QString& name, const QString& value) { values[name] = value; });
  }
};

TEST(DxfImportDlg, PromptKeepsTheLastFolder) {
  CRecordingUserInterface ui;
  SetUserInterface(&ui);
  KeptValues kept;
  kept.values["Path"] = "/plans/old";
  CDxfImportDialogPrompt prompt = kept.Prompt();
  ui.fileChoices = {"/plans/new/Floor1.dxf"};
  EXPECT_EQ(prompt.chooseFile(), "/plans/new/Floor1.dxf");
  EXPECT_EQ(kept.values["Path"], "/plans/new");
  // Cancelled: the folder stays.
  EXPECT_EQ(prompt.chooseFile(), QString());
  EXPECT_EQ(kept.values["Path"], "/plans/new");
  SetUserInterface(nullptr);
}

// Runs the prompt's layer dialog: `typed` goes into the ratio box, which
// must first show `offered`; the dialog is accepted or cancelled.
void ChooseLayer(CDxfImportDialogPrompt& prompt, const CDxfImport& import, int offered, int typed,
                 bool accept, double* scale) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CDxfImportDlg*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    seen = true;
    EXPECT_EQ(dialog->Ratio()->value(), offered);
    dialog->Ratio()->setValue(typed);
    if (accept)
      dialog->accept();
    else
      dialog->reject();
  });
  int layer = -1;
  EXPECT_EQ(prompt.chooseLayer(import, &layer, scale), accept);
  EXPECT_TRUE(seen);
}

TEST(DxfImportDlg, TheRatioTypedLastIsOfferedNextTimeForItsUnit) {
  Files files;
  const QString path = files.write(Text(Drawing({"ROOMS"}, {})));
  CDxfImport import;
  ASSERT_TRUE(import.readLayers(path));
  KeptValues kept;
  CDxfImportDialogPrompt prompt = kept.Prompt();
  double scale = 0;

  import.units = 0;
  ChooseLayer(prompt, import, 1000, 10, true, &scale);
  EXPECT_DOUBLE_EQ(scale, 10.0);
  EXPECT_EQ(kept.values["Ratio"], "10");
  // The next import offers 10; a cancelled one keeps it.
  ChooseLayer(prompt, import, 10, 25, false, &scale);
  EXPECT_EQ(kept.values["Ratio"], "10");
  ChooseLayer(prompt, import, 10, 10, true, &scale);

  // An inch user's ratio is kept apart: 10 mm is not 10 inches.
  import.units = 2;
  ChooseLayer(prompt, import, 10, 12, true, &scale);
  EXPECT_DOUBLE_EQ(scale, 12 * 25.4);
  EXPECT_EQ(kept.values["RatioInches"], "12");
  EXPECT_EQ(kept.values["Ratio"], "10");

  // A kept value that is no ratio the dialog accepts gives the default.
  import.units = 0;
  for (const char* stored : {"", "abc", "0", "-5", "2000000", "12.5"}) {
    kept.values["Ratio"] = stored;
    EXPECT_EQ(CDxfImport::OfferedRatio(0, stored), 1000u) << stored;
  }
  kept.values["Ratio"] = " 250 ";
  ChooseLayer(prompt, import, 250, 250, true, &scale);
}

}  // namespace
