// The material dialogs' widgets over their models: the ceiling product list
// follows the area and the order switch; the treatment dialog's percent
// follows the typed area.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "acoustic/acousticdatabase.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/ui/newtreatceilingdlg.h"
#include "acoustic/ui/newtreatmentdlg.h"
#include "acoustic/ui/simplecombo.h"
#include "acoustic/ui/tooltiplistctrl.h"

namespace {

QString SampleDatabase() {
  return QStringLiteral(QUANTORA_BUILD_DIR) + "/share/quantora/acoustic.db";
}

// Texts of one column over all top-level rows, top to bottom, so list orders and per-row values
// can be compared as string lists.
QStringList Column(QTreeWidget* list, int column) {
  QStringList texts;
  for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
  return texts;
}

// A chain entry with the given surface and zero for the constructor's third value.
CMaterialInfo Entry(const QString& name, double surface) {
  CMaterialInfo e(name, surface, 0.0);
  return e;
}

}  // namespace

TEST(CeilingTreatmentDialog, ListFollowsTheAreaAndTheOrderSwitch) {
  if (!QFile::exists(SampleDatabase())) GTEST_SKIP() << "the sample acoustic.db has not been built";
  CAcousticDatabase db(SampleDatabase());
  CRecordset* rows = db.recordset(CAcousticDatabase::CeilingTreatments);
  ASSERT_NE(rows, nullptr);
  const CMaterialChain chain = {Entry("Plaster ceiling", 20e6)};
  CDlgNewTreatCeilingModel choice(rows, &chain, 20e6, QString(), {50e9, 5e6, 0.6}, 1);
  CDlgNewTreatCeiling dlg(choice);
  CToolTipListCtrl* list = dlg.List();
  // The list shows one row per product of the model, and its first row starts current.
  ASSERT_EQ(list->topLevelItemCount(), int(choice.Products().size()));
  EXPECT_EQ(list->headerItem()->toolTip(1), acousticstrings::Load(88));
  EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
  // The order under the best-first box as it starts, kept so the check after rechecking can show
  // that the same order comes back.
  const QStringList best = Column(list, 0);

  // Unchecking shows the products in the model's own stored order.
  dlg.BestFirst()->setChecked(false);
  QStringList stored;
  for (const auto& p : choice.Products()) stored << p.name;
  EXPECT_EQ(Column(list, 0), stored);
  dlg.BestFirst()->setChecked(true);
  EXPECT_EQ(Column(list, 0), best);

  // No area left and nothing else absorbing: no time can be given. Typing
  // an area fills the list again; typing 0 leaves it as it is.
  const CMaterialChain covered = {Entry("Plaster ceiling", 0.0)};
  CDlgNewTreatCeilingModel bare(rows, &covered, 20e6, QString(), {50e9, 0.0, 0.6}, 1);
  CDlgNewTreatCeiling bareDlg(bare);
  // Column 1 shows a dash on every row while no time can be given.
  for (const QString& text : Column(bareDlg.List(), 1)) EXPECT_EQ(text, "-");
  // selectAll comes first, so the typed 5 replaces the field's text instead of being appended to
  // it.
  bareDlg.SurfaceEdit()->selectAll();
  QTest::keyClicks(bareDlg.SurfaceEdit(), "5");
  for (const QString& text : Column(bareDlg.List(), 1)) EXPECT_NE(text, "-");
}

TEST(TreatmentDialog, PercentFollowsTheTypedArea) {
  if (!QFile::exists(SampleDatabase())) GTEST_SKIP() << "the sample acoustic.db has not been built";
  CAcousticDatabase db(SampleDatabase());
  const CMaterialChain chain = {Entry("Plaster on masonry", 10e6)};
  auto choice = CDlgNewTreatmentModel::NewTreatment(db.recordset(CAcousticDatabase::WallTreatments),
                                                    &chain, 10e6, false, 1);
  CDlgNewTreatment dlg(choice);
  // The combo opens with a product already selected.
  EXPECT_FALSE(dlg.Combo()->SelectedText().isEmpty());
  dlg.SurfaceEdit()->selectAll();
  QTest::keyClicks(dlg.SurfaceEdit(), "2.5");
  QLineEdit* percent = nullptr;
  // The percent field is found as a read-only line edit; if there are several, the last one found
  // wins.
  for (auto* e : dlg.findChildren<QLineEdit*>())
    if (e->isReadOnly()) percent = e;
  ASSERT_NE(percent, nullptr);
  // 2.5 is a quarter of the 10e6 area taken in millions, which gives 25.00 with two decimals.
  EXPECT_EQ(percent->text(), "25.00");
}
