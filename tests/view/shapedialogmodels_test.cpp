// The room-shape dialogs' models: exact millimetres, rounded texts, fields
// that follow each other only on the user's edits.
#include "view/shapedialogmodels.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <vector>

#include "testsupport.h"
#include "view/drawinglimit.h"

TEST(ShapeDialogModels, TextsRoundToTheUnitsPrecisionOnly) {
  struct Case {
    double mm;
    int unit;
    const char* text;
  } cases[] = {
      {1234.5, 0, "1235"}, {-0.4, 0, "0"},    {1234.5, 1, "1.235"},
      {1000, 2, "39.37"},  {1000, 3, "3.28"}, {0, 1, "0.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(LengthText(c.mm, c.unit), c.text) << c.mm << " " << c.unit;
}

TEST(ShapeDialogModels, RectangleDefaultsAndRefusals) {
  CDlgRectShapeModel mm(0);
  EXPECT_EQ(mm.Width(), 5000.0);
  EXPECT_EQ(mm.Depth(), 4000.0);
  EXPECT_EQ(mm.WidthText(), "5000");
  CDlgRectShapeModel inches(2);
  EXPECT_EQ(inches.WidthText(), "200.00");
  EXPECT_EQ(inches.DepthText(), "180.00");
  EXPECT_DOUBLE_EQ(inches.Width(), 5080.0);

  CDlgRectShapeModel m(1);
  EXPECT_TRUE(m.SetWidthText("2.5004"));
  // Exact millimetres kept, the text rounded.
  EXPECT_NEAR(m.Width(), 2500.4, 1e-9);
  EXPECT_EQ(m.WidthText(), "2.500");
  for (const char* bad : {"0", "-1", "0.0000"}) {
    CDlgRectShapeModel f(1);
    ASSERT_TRUE(f.SetDepthText(bad));
    EXPECT_FALSE(f.IsValid()) << bad;
  }
  // A slip of the keyboard that makes a room of 50 km, and rooms of some
  // kilometres, which reach beyond the drawing; a room up to its limit.
  const double limit = drawinglimit::kMaxCoordinate;
  const struct {
    QString width;
    bool tooLarge;
  } sides[] = {
      {"50006000", true},
      {"16000000", true},
      {"10000000", true},
      {"4000000", true},
      {QString::number(limit + 1, 'f', 0), true},
      {QString::number(limit, 'f', 0), false},
  };
  for (const auto& side : sides) {
    CDlgRectShapeModel large(0);
    ASSERT_TRUE(large.SetWidthText(side.width));
    EXPECT_TRUE(large.IsValid()) << side.width.toStdString();
    EXPECT_EQ(large.IsTooLarge(), side.tooLarge) << side.width.toStdString();
  }
  EXPECT_FALSE(m.SetDepthText("abc"));
  EXPECT_FALSE(m.SetDepthText("1,5"));
  EXPECT_EQ(m.Depth(), 4000.0);
}

TEST(ShapeDialogModels, NewShapeOffsetAndPolarFollowEachOther) {
  CDlgNewShapeModel f(0);
  ASSERT_TRUE(f.SetOffsetText("3000", "-4000"));
  EXPECT_EQ(f.DistanceText(), "5000");
  EXPECT_EQ(f.Angle(), 53);
  ASSERT_TRUE(f.SetPolarText("2000", "90"));
  EXPECT_EQ(f.XText(), "0");
  EXPECT_EQ(f.YText(), "-2000");
  // The corner Add point places is last corner + the exact offset.
  EXPECT_EQ(f.NextCorner(CFPoint(100, 100)), CFPoint(100, -1900));
  EXPECT_FALSE(f.SetPolarText("x", "10"));
}

TEST(ShapeDialogModels, NewShapeInMetresKeepsMillimetresFromTheMouse) {
  CDlgNewShapeModel f(1);
  f.FromMouse(CFPoint(0, 0), CFPoint(1234.4f, 0));
  EXPECT_EQ(f.XText(), "1.234");
  EXPECT_NEAR(f.X(), 1234.4, 1e-3);
  EXPECT_EQ(f.NextCorner(CFPoint(0, 0)), CFPoint(1234.4f, 0));
  f.SetMouseDisabled(true);
  f.FromMouse(CFPoint(0, 0), CFPoint(9000, 0));
  EXPECT_NEAR(f.X(), 1234.4, 1e-3);
}

TEST(ShapeDialogModels, PointEditDisplacement) {
  CDlgEditCeilingsModel f(3, CFPoint(1000, 1000));
  EXPECT_TRUE(f.IsZero());
  f.FromPoint(CFPoint(1304.8f, 1000));
  EXPECT_EQ(f.XText(), "1.00");
  EXPECT_EQ(f.Target(), CFPoint(1304.8f, 1000));
  ASSERT_TRUE(f.SetYText("-1"));
  EXPECT_NEAR(f.Target().y, 1000 - 304.8, 1e-3);
}

// Every typed corner is held to the drawing: a number past a float's range
// (which would be kept as infinity), one just beyond the limit, and offsets
// that each fit but add up past it. Each case types one field of the
// new-shape dialog (x, y or distance) and of the point edit dialog.
TEST(ShapeDialogModels, TypedCornersStayWithinTheDrawing) {
  const double limit = drawinglimit::kMaxCoordinate;
  const auto mm = [](double v) { return QString::number(v, 'f', 0); };
  struct Case {
    const char* what;
    int unit;
    double lastX;  // the last corner, or the corner being edited
    QString text;
    bool number;  // the text is taken at all
    bool fits;    // the corner it gives lies within the drawing
  } cases[] = {
      {"a float's range passed", 0, 0, "1e308", true, false},
      {"a float's range passed below", 0, 0, "-1e308", true, false},
      {"infinity", 0, 0, "inf", false, false},
      {"not a number", 0, 0, "nan", false, false},
      {"a number past a double in mm", 3, 0, "1e308", false, false},
      {"just beyond the limit", 0, 0, mm(limit + 1), true, false},
      {"at the limit", 0, 0, mm(limit), true, true},
      {"at the limit below", 0, 0, mm(-limit), true, true},
      {"4 km", 0, 0, "4000000", true, false},
      {"10 km", 0, 0, "10000000", true, false},
      {"16 km below", 0, 0, "-16000000", true, false},
      {"within in metres", 1, 0, QString::number(std::floor(limit / 100) / 10, 'f', 1), true, true},
      {"just beyond in metres", 1, 0, QString::number(limit / 1000 + 0.001, 'f', 3), true, false},
      {"16 km in metres", 1, 0, "16000", true, false},
      {"offsets adding up past it", 0, limit - 100, "101", true, false},
      {"offsets adding up to it", 0, limit - 100, "100", true, true},
      {"offsets adding up past it below", 0, -limit + 100, "-101", true, false},
  };
  for (const Case& c : cases) {
    const CFPoint last(c.lastX, c.lastX);
    // x, then y, of the new-shape dialog; the other field 0.
    for (int field = 0; field < 2; ++field) {
      CDlgNewShapeModel shape(c.unit);
      const QString x = field == 0 ? c.text : "0";
      const QString y = field == 1 ? c.text : "0";
      ASSERT_EQ(shape.SetOffsetText(x, y), c.number) << c.what << " field " << field;
      if (c.number) {
        EXPECT_EQ(shape.NextCornerFits(last), c.fits) << c.what << " field " << field;
      }
    }
    // The distance at 0 degrees (across) and at 90 (down: only negative
    // offsets of y, so the sign flips).
    CDlgNewShapeModel polar(c.unit);
    ASSERT_EQ(polar.SetPolarText(c.text, "0"), c.number) << c.what;
    if (c.number) {
      EXPECT_EQ(polar.NextCornerFits(last), c.fits) << c.what << " distance";
    }
    // The point edit's displacement, x and y.
    CDlgEditCeilingsModel across(c.unit, last);
    ASSERT_EQ(across.SetXText(c.text), c.number) << c.what;
    if (c.number) {
      EXPECT_EQ(across.TargetFits(), c.fits) << c.what << " point edit x";
    }
    CDlgEditCeilingsModel up(c.unit, last);
    ASSERT_EQ(up.SetYText(c.text), c.number) << c.what;
    if (c.number) {
      EXPECT_EQ(up.TargetFits(), c.fits) << c.what << " point edit y";
    }
  }
  // A refused text leaves the exact offset as it was.
  CDlgNewShapeModel kept(0);
  ASSERT_TRUE(kept.SetOffsetText("1200", "-300"));
  EXPECT_FALSE(kept.SetOffsetText("inf", "0"));
  EXPECT_EQ(kept.Offset(), CFPoint(1200, -300));
}

// The user manual of every language explains the new-shape dialog with an
// L-shaped room of 8 m by 6 m with a 3 m by 2 m notch: its table of offsets
// (corner, x, y, distance, angle in mm), typed into the dialog's model in
// both ways, gives the room's corners.
// The messages of a corner beyond the drawing and of a rectangle too large
// for it write the limit as the user's regional format writes numbers,
// grouped.
TEST(ShapeDialogModels, TheDrawingsLimitIsWrittenInTheUsersFormat) {
  // The limit as the locale writes a whole number, grouped, and in metres.
  const double limit = drawinglimit::kMaxCoordinate;
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const struct {
    QLocale locale;
    int unit;
    QString limit;
  } cases[] = {
      {german, 0, german.toString(qlonglong(limit)) + " mm"},
      {english, 0, english.toString(qlonglong(limit)) + " mm"},
      {german, 1, german.toString(limit / 1000, 'f', 3) + " m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit.toStdString());
    // Grouped: "2.097.152" in German, "2,097,152" in English.
    ASSERT_TRUE(c.limit.contains(c.locale.groupSeparator()));
    testsupport::LocaleScope locale(c.locale);
    const QString corner = drawinglimit::CornerTooFarText(c.unit);
    EXPECT_TRUE(corner.contains("at most " + c.limit + " from")) << corner.toStdString();
    const QString rectangle = CDlgRectShapeModel(c.unit).TooLargeText();
    EXPECT_EQ(
        rectangle.toStdString(),
        ("The room is too large: width and depth can be at most " + c.limit + ".").toStdString());
  }
  // In German, as the German user reads it.
  testsupport::LocaleScope locale(german);
  testsupport::PackScope pack("ger");
  ASSERT_TRUE(pack.Loaded());
  EXPECT_EQ(CDlgRectShapeModel(0).TooLargeText().toStdString(),
            "Der Raum ist zu groß: Breite und Tiefe dürfen höchstens 2.097.152 mm betragen.");
}

TEST(ShapeDialogModels, TheManualsLShapedRoomTypedFromCornerToCorner) {
  const QDir manuals(QStringLiteral(QUANTORA_SOURCE_DIR "/docs/manual"));
  const QStringList languages = manuals.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  ASSERT_GE(languages.size(), 9);
  const std::vector<CFPoint> room = {{0, 0},        {8000, 0},     {8000, -4000},
                                     {5000, -4000}, {5000, -6000}, {0, -6000}};
  static const QRegularExpression row(QStringLiteral(
      R"(^\|\s*(\d+)\s*\|\s*(-?\d+)\s*\|\s*(-?\d+)\s*\|\s*(\d*)\s*\|\s*(\d*)\s*\|$)"));
  for (const QString& language : languages) {
    QFile page(manuals.filePath(language + "/03-drawing-a-room.md"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(language);
    std::vector<CFPoint> byOffset;
    std::vector<CFPoint> byPolar;
    for (const QString& line : QString::fromUtf8(page.readAll()).split('\n')) {
      const QRegularExpressionMatch m = row.match(line.trimmed());
      if (!m.hasMatch()) continue;
      const CFPoint last = byOffset.empty() ? CFPoint(0, 0) : byOffset.back();
      CDlgNewShapeModel dialog(0);
      ASSERT_TRUE(dialog.SetOffsetText(m.captured(2), m.captured(3))) << qPrintable(line);
      byOffset.push_back(dialog.NextCorner(last));
      if (m.captured(4).isEmpty()) {  // the first corner, from the origin
        byPolar.push_back(byOffset.back());
        continue;
      }
      // The distance and angle the table gives are those the dialog shows.
      EXPECT_EQ(dialog.DistanceText(), m.captured(4)) << qPrintable(language + ": " + line);
      EXPECT_EQ(dialog.AngleText(), m.captured(5)) << qPrintable(language + ": " + line);
      CDlgNewShapeModel polar(0);
      ASSERT_TRUE(polar.SetPolarText(m.captured(4), m.captured(5))) << qPrintable(line);
      byPolar.push_back(polar.NextCorner(byPolar.back()));
    }
    EXPECT_EQ(byOffset, room) << qPrintable(language);
    EXPECT_EQ(byPolar, room) << qPrintable(language);
  }
}
