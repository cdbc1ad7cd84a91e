// The texts that name a length, in every language pack and display unit: a
// unit label with its own full stop ("in.", "pulg.") ends a sentence with
// that one stop, and a text of full-width marks joins its sentences without
// a Latin blank.
#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>

#include "ceiling/gridlayout.h"
#include "testsupport.h"
#include "view/drawinglimit.h"
#include "view/dxfroomimport.h"
#include "view/shapedialogmodels.h"

namespace {

const char* const kPacks[] = {"usa", "spa", "ger", "frn", "rus", "pol", "hol", "chi", "ita", "svk"};

// Every text of the view and the layout that names a length in `unit`: the
// limits of the drawing, and each way a DXF layer is told it was moved.
QStringList LengthTexts(int unit) {
  QStringList texts = {CDlgRectShapeModel(unit).TooLargeText(),
                       drawinglimit::CornerTooFarText(unit), CGridLayout::BeyondReachText(unit)};
  using Apart = CDxfRoomImport::Placement::Apart;
  for (const Apart apart : {Apart::No, Apart::Cleared, Apart::Crowded})
    for (const bool beyond : {true, false})
      for (const bool columns : {false, true})
        for (const double within : {0.0, 2994500.0}) {
          CDxfRoomImport::Placement placement;
          placement.shift = {3000000, -2500000};
          placement.beyond = beyond;
          placement.apart = apart;
          placement.columns = columns;
          placement.alike = 2;
          placement.alikeWithin = within;
          placement.landed = {-1503000, 20000, 1503000, 24000, false};
          texts << CDxfRoomImport::MovedText(placement, unit);
        }
  return texts;
}

TEST(LengthTexts, OneFullStopEndsASentenceAndFullWidthMarksTakeNoBlank) {
  static const QRegularExpression blankAfterFullWidth(
      QStringLiteral("[\\x{3000}-\\x{303F}\\x{FF01}-\\x{FF60}] "));
  for (const char* pack : kPacks) {
    const testsupport::PackScope scope(pack);
    ASSERT_TRUE(scope.Loaded()) << pack;
    for (const int unit : {0, 1, 2, 3}) {
      for (const QString& text : LengthTexts(unit)) {
        SCOPED_TRACE(std::string(pack) + " unit " + std::to_string(unit) + ": " +
                     text.toStdString());
        EXPECT_FALSE(text.contains(QStringLiteral("..")));
        EXPECT_FALSE(blankAfterFullWidth.match(text).hasMatch());
      }
    }
  }
  // As the inch user of the US pack reads it.
  const testsupport::LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
  const testsupport::PackScope usa("usa");
  ASSERT_TRUE(usa.Loaded());
  EXPECT_EQ(CDlgRectShapeModel(2).TooLargeText().toStdString(),
            "The room is too large: width and depth can be at most 82,565.04 in.");
}

}  // namespace
