// Every window of the acoustic calculation opens with the focus in its first
// field, Tab follows the layout, and no mnemonic is used twice in a window.
#include <gtest/gtest.h>

#include <QFile>

#include "acoustic/acoustic.h"
#include "acoustic/acousticdatabase.h"
#include "acoustic/basematdlgmodel.h"
#include "acoustic/dlgnewtreatceilingmodel.h"
#include "acoustic/dlgnewtreatmentmodel.h"
#include "acoustic/materialinfo.h"
#include "acoustic/ui/acousticsheet.h"
#include "acoustic/ui/basematdlg.h"
#include "acoustic/ui/newtreatceilingdlg.h"
#include "acoustic/ui/newtreatmentdlg.h"
#include "keywalk.h"

namespace {

// Path of the sample database in the build tree; the test skips when the file is absent, so a
// build without it does not fail.
QString SampleDatabase() {
  return QStringLiteral(QUANTORA_BUILD_DIR) + "/share/quantora/acoustic.db";
}

TEST(AcousticKeys, EveryWindowOpensReadyForTheKeyboard) {
  if (!QFile::exists(SampleDatabase())) GTEST_SKIP() << "the sample acoustic.db has not been built";
  CAcousticDatabase db(SampleDatabase());
  const CMaterialChain chain = {CMaterialInfo("Plaster on masonry", 10e6, 0.0)};
  CBaseMatDlgModel base(db.recordset(CAcousticDatabase::WallMaterials), QString(), &chain);
  auto treatment = CDlgNewTreatmentModel::NewTreatment(
      db.recordset(CAcousticDatabase::WallTreatments), &chain, 10e6, false, 1);
  CDlgNewTreatCeilingModel ceiling(db.recordset(CAcousticDatabase::CeilingTreatments), &chain, 20e6,
                                   QString(), {50e9, 5e6, 0.6}, 1);
  // The sheet is installed before any case runs, since the last case opens it through EditData.
  InstallAcousticSheet();
  CAcoustic acoustic;
  CAcousticRoom room;
  // A 4000 × 5000 rectangle; its corner points lie one unit outside the outline, and floorArea is
  // the outline's own 4000 × 5000 = 20e6.
  room.outline = {{0, 0}, {4000, 0}, {4000, 5000}, {0, 5000}};
  room.lowerCorner = {-1, -1};
  room.upperCorner = {4001, 5001};
  room.floorArea = 4000.0 * 5000.0;
  acoustic.data.rooms.push_back(std::move(room));
  acoustic.data.path = SampleDatabase();

  // Each case opens one modal window, and firstFields lists, as the strings keywalk matches, what
  // must hold the focus first on each page.
  struct Case {
    const char* window;
    std::function<void()> open;
    QStringList firstFields;  // one per page of a sheet
  };
  const Case cases[] = {
      {"basic material", [&] { CBaseMatDlg::Run(base, nullptr); }, {"QLineEdit"}},
      {"treatment", [&] { CDlgNewTreatment::Run(treatment, nullptr); }, {"QLineEdit"}},
      {"ceiling treatment",
       [&] { CDlgNewTreatCeiling::Run(ceiling, nullptr); },
       {"CToolTipListCtrl"}},
      {"acoustic sheet", [&] { acoustic.EditData(1); }, {"'Structure'", "", ""}},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE labels any failure with the window's name, since all four cases share one
    // EXPECT.
    SCOPED_TRACE(c.window);
    EXPECT_TRUE(keywalk::ModalReadyForTheKeyboard(c.open, c.firstFields));
  }
}

}  // namespace
