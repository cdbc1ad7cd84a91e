// Writes a seed corpus for every fuzz program with the program's own
// writers: `fuzz_seeds <folder>` fills <folder>/<program>/.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <tuple>
#include <utility>

#include "annotations/annotationstore.h"
#include "annotations/paintbase.h"
#include "annotations/paintgallery.h"
#include "annotations/paintmanager.h"
#include "annotations/painttext.h"
#include "ceiling/gridsystem.h"
#include "core/quantoraapp.h"
#include "document/documentresults.h"
#include "document/quantoradoc.h"
#include "fuzzsupport.h"
#include "online/emailsettings.h"
#include "online/secretstore.h"
#include "online/usagehistory.h"
#include "platform/rtfreader.h"
#include "platform/rtfwriter.h"
#include "redrawnroom.h"
#include "tests/dxfimport/dxfdrawingtext.h"

namespace {

QString g_root;

bool Put(const QString& program, const QString& name, const QByteArray& bytes) {
  QDir(g_root).mkpath(program);
  QFile file(QDir(g_root).filePath(program + u'/' + name));
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const char* const kTemplates[] = {"spec_eng.rtf", "spec_usa.rtf", "spec_hol.rtf", "spec_pol.rtf"};

// Documents as the RTF writer writes them: the templates, and one of each
// character and paragraph attribute.
QList<QByteArray> RtfSeeds() {
  QList<QByteArray> seeds;
  for (const char* name : kTemplates) {
    QTextDocument document;
    CRtfReader::Read(ReadAll(QStringLiteral(QUANTORA_SAMPLE_DATA "/templates/") + name), &document);
    seeds << CRtfWriter::Write(document);
  }
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  bold.setFontFamilies({QStringLiteral("Arial")});
  bold.setFontPointSize(14);
  cursor.insertText(QStringLiteral("PANEL_NAME \u00e9\u20ac\tTILE_BEGIN"), bold);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  centred.setLeftMargin(20);
  cursor.insertBlock(centred);
  QTextCharFormat other;
  other.setFontItalic(true);
  other.setFontUnderline(true);
  other.setForeground(Qt::red);
  cursor.insertText(QStringLiteral("TILE_END \u4e2d{}\\"), other);
  seeds << CRtfWriter::Write(document);
  return seeds;
}

std::unique_ptr<CPaintBase> ShapeOfKind(int kind) {
  auto shape = CPaintBase::Create(kind);
  if (kind == CPaintBase::kText) {
    shape->Points() = {CDPoint(5, -6)};
    static_cast<CPaintText&>(*shape).SetText(QStringLiteral("Exit"));
  } else if (kind == CPaintBase::kPolygon) {
    shape->Points() = {CDPoint(1, -2), CDPoint(30, -40), CDPoint(70.25f, -8)};
  } else {
    shape->Points() = {CDPoint(kind * 10, -kind), CDPoint(200, -300)};
  }
  shape->SetColor(0x00102030u + static_cast<uint32_t>(kind));
  shape->SetLineWeight(kind % 3 + 1);
  shape->RecalcBounds();
  return shape;
}

// Rooms and their redrawings for fuzz_room_redrawn: an L at the origin with
// a corner given twice, a cut rectangle with a column moved to 10 km under a
// grid at 30°, a hull of points at the limit of the drawing, a room a
// millimetre over a whole number of modules with its corners moved, and
// rooms with corners put on their walls and moved: a triangle, an L moved by
// 100 m, an octagon under a grid at 17°, a room whose column is redrawn, an
// L whose walls lie on the limit of the drawing, a rectangle drifted by half
// the tolerance with a corner moved as far again, a room on a half metre
// under a grid at 104° moved by a metre, and a room whose line ends fall on
// a half hundredth. Then rooms moved by whole millimetres, sides across
// powers of two, and rooms off whole millimetres far out: on eighths of a
// millimetre, on inches, with a column turned. Then columns a hair off a
// slanted wall, a hall with many hangers, rooms whose walls cut a cross
// tee just past the length of a short one and a room that cuts one to it
// exactly, rooms drifted the tolerance off whole millimetres, and a
// triangle with a cell of half a panel.
void WriteRoomSeeds() {
  using namespace redrawnroom;
  {
    Input in;
    in.shape = 1;
    in.w = 6000;
    in.h = 3000;
    in.params[0] = 2000;
    in.params[1] = 1000;
    in.steps = {{static_cast<uint8_t>(Edit::Repeat), 3, 0, 0},
                {static_cast<uint8_t>(Edit::Insert), 1, 30000, FromSigned(0.5)}};
    Put("room_redrawn", "l_repeated", Encode(in));
  }
  {
    Input in;
    in.shape = 0;
    in.flags = 2;
    in.w = 7000;
    in.h = 5000;
    in.params[2] = 1500;
    in.params[3] = 1200;
    in.columnX = 2000;
    in.columnY = 2000;
    in.columnSide = 400;
    in.angleMode = 1;
    in.module = 1;
    in.moveMode = 2;
    in.moveX = 26777;
    in.moveY = 26777;
    in.steps = {{static_cast<uint8_t>(Edit::Move), 1, FromSigned(1), FromSigned(-1)},
                {static_cast<uint8_t>(Edit::RepeatNear), 0x40 | 2, FromSigned(0.3), 0},
                {static_cast<uint8_t>(Edit::Move), 0x80 | 1, FromSigned(-1), FromSigned(1)}};
    Put("room_redrawn", "cut_with_column_far", Encode(in));
  }
  {
    Input in;
    in.shape = 2;
    in.flags = 1;
    in.w = 9000;
    in.h = 8000;
    const uint16_t points[] = {2, 9100, 8100, 4900, 8900, 1500, 3300, 4900, 1100, 9100, 1900};
    std::copy(std::begin(points), std::end(points), in.params);
    in.angleMode = 2;
    in.module = 3;
    in.moveMode = 3;
    in.moveX = 1;
    in.moveY = 1;
    in.steps = {{static_cast<uint8_t>(Edit::Repeat), 1, 0, 0},
                {static_cast<uint8_t>(Edit::RepeatNear), 2, FromSigned(0.2), FromSigned(-0.2)}};
    Put("room_redrawn", "pentagon_at_the_limit", Encode(in));
  }
  {
    Input in;
    in.shape = 0;
    in.w = 1401;
    in.h = 3000;
    in.steps = {{static_cast<uint8_t>(Edit::Move), 2, FromSigned(1), 0},
                {static_cast<uint8_t>(Edit::Move), 3, FromSigned(1), FromSigned(-1)}};
    Put("room_redrawn", "whole_modules_and_a_millimetre", Encode(in));
  }
  {
    Input in;
    in.shape = 2;
    in.w = 7000;
    in.h = 4000;
    const uint16_t points[] = {0, 0, 0, 8000, 0, 3000, 5000};
    std::copy(std::begin(points), std::end(points), in.params);
    in.angleMode = 2;
    in.module = 2;
    in.steps = {{static_cast<uint8_t>(Edit::Insert), 0, 20000, FromSigned(-0.8)},
                {static_cast<uint8_t>(Edit::Insert), 1, 50000, FromSigned(0.4)},
                {static_cast<uint8_t>(Edit::Move), 1, FromSigned(0.5), FromSigned(0.5)}};
    Put("room_redrawn", "triangle_redrawn", Encode(in));
  }
  {
    Input in;
    in.shape = 1;
    in.flags = 4 * 2;
    in.w = 9000;
    in.h = 6000;
    in.params[0] = 3000;
    in.params[1] = 2500;
    in.module = 3;
    in.moveMode = 1;
    in.moveX = 101;
    in.moveY = 99;
    in.steps = {{static_cast<uint8_t>(Edit::Insert), 2, 10000, FromSigned(1)},
                {static_cast<uint8_t>(Edit::Insert), 4, 40000, 0},
                {static_cast<uint8_t>(Edit::RepeatNear), 5, FromSigned(-0.5), FromSigned(0.5)}};
    Put("room_redrawn", "l_with_corners_on_its_walls", Encode(in));
  }
  {
    Input in;
    in.shape = 0;
    in.w = 8000;
    in.h = 7000;
    for (int i = 0; i < 8; ++i) in.params[i] = static_cast<uint16_t>(700 + 300 * i);
    in.angleMode = 3;
    in.angle = 17;
    in.module = 4;
    in.steps = {{static_cast<uint8_t>(Edit::Insert), 3, 30000, FromSigned(-0.3)},
                {static_cast<uint8_t>(Edit::Move), 6, FromSigned(-0.7), FromSigned(0.2)}};
    Put("room_redrawn", "octagon_grid_at_17", Encode(in));
  }
  {
    Input in;
    in.shape = 0;
    in.flags = 2;
    in.w = 5000;
    in.h = 4000;
    in.columnX = 2100;
    in.columnY = 1700;
    in.columnSide = 550;
    in.module = 1;
    in.steps = {{static_cast<uint8_t>(Edit::Insert), 0x80 | 1, 32768, FromSigned(0.5)},
                {static_cast<uint8_t>(Edit::Move), 0x80 | 2, FromSigned(0.9), FromSigned(0.9)},
                {static_cast<uint8_t>(Edit::Insert), 2, 32768, FromSigned(-0.5)}};
    Put("room_redrawn", "column_redrawn", Encode(in));
  }
  {
    Input in;
    in.shape = 1;
    in.grain = 3;
    in.w = 5000;
    in.h = 3000;
    in.params[0] = 1700;
    in.params[1] = 900;
    in.moveMode = 3;
    in.moveX = 1;
    in.moveY = 1;
    in.steps = {{static_cast<uint8_t>(Edit::Insert), 1, 20000, 0}};
    Put("room_redrawn", "walls_on_the_limit", Encode(in));
  }
  {
    Input in;
    in.shape = 0;
    in.w = 2000;
    in.h = 2000;
    in.steps = {{static_cast<uint8_t>(Edit::Move) | kDrift, 0, FromSigned(-1), FromSigned(-1)},
                {static_cast<uint8_t>(Edit::Move), 0, FromSigned(-1), FromSigned(-1)},
                {static_cast<uint8_t>(Edit::Move), 2, FromSigned(0.6), FromSigned(-0.8)}};
    Put("room_redrawn", "drifted_by_the_tolerance", Encode(in));
  }
  {
    // The room's least x lies on a half metre.
    Input in;
    in.shape = 2;
    in.flags = 1;
    in.w = 8474;
    in.h = 7100;
    const uint16_t points[] = {1, 1500, 6464, 2401, 227, 9474, 768, 9100, 8100};
    std::copy(std::begin(points), std::end(points), in.params);
    in.angleMode = 3;
    in.angle = 104;
    in.module = 10;
    in.moveMode = 1;
    in.moveX = 101;
    in.moveY = 100;
    Put("room_redrawn", "half_metre_grid_at_104", Encode(in));
  }
  // Rectangles across 2^14 and 2^15 mm on 600 x 600 at 104°, moved by whole
  // millimetres: 16,000 x 7,300 by 200, 383, 384 and 1,384 mm, where its far
  // wall passes 16,384 mm; 32,000 x 7,300 by 700 and 900 mm.
  for (const auto& [length, metres, millimetres] :
       {std::tuple{16000, 0, 200}, std::tuple{16000, 0, 383}, std::tuple{16000, 0, 384},
        std::tuple{16000, 1, 384}, std::tuple{32000, 0, 700}, std::tuple{32000, 0, 900}}) {
    Input in;
    in.flags = kExtended;
    in.sizes = 1;
    in.w = FromSizeAcross(length);
    in.h = 6300;
    in.angleMode = 3;
    in.angle = 104;
    in.moveMode = 1;
    in.moveX = static_cast<uint16_t>(100 + metres);
    in.moveY = 100;
    in.millimetresX = FromMillimetres(millimetres);
    Put("room_redrawn",
        QStringLiteral("rectangle_%1_moved_%2_mm").arg(length).arg(1000 * metres + millimetres),
        Encode(in));
  }
  // An L with a column, on eighths of a millimetre, on 800 x 800 at 284°:
  // its corners at (13381.375, 11665.5) ... (16475.375, 17425.5), and moved
  // by -1 m and by -2 m along both axes.
  for (const int back : {0, 1, 2}) {
    Input in;
    in.shape = 1;
    in.flags = 2 | kExtended;
    in.w = 2094;
    in.h = 4760;
    in.params[0] = 926;
    in.params[1] = 2444;
    in.columnX = 703;
    in.columnY = 1158;
    in.columnSide = 599;
    in.angleMode = 3;
    in.angle = 284;
    in.module = 10;
    in.moveMode = 1;
    in.moveX = static_cast<uint16_t>(113 - back);
    in.moveY = static_cast<uint16_t>(111 - back);
    in.millimetresX = FromMillimetres(381);
    in.millimetresY = FromMillimetres(665);
    in.lattice = kEighths;
    in.eighths = 3 | 4 << 3;
    Put("room_redrawn", QStringLiteral("l_on_eighths_with_column_back_%1_m").arg(back), Encode(in));
  }
  // Rooms off whole millimetres far out: an L on eighths each coordinate its
  // own at 200 m, 1 km and 2 km (and -2 km along y), a cut rectangle with a
  // column on inches at 1 km, an octagon on eighths of an inch at 2 km, and a
  // room with a column turned 40° at 1 km and at -200 m.
  for (const auto& [farX, farY] : {std::pair{1, 1}, std::pair{3, 3}, std::pair{5, 6}}) {
    Input in;
    in.shape = 1;
    in.flags = kExtended | 4 * 1;
    in.w = 8000;
    in.h = 5000;
    in.params[0] = 2100;
    in.params[1] = 1700;
    in.angleMode = 3;
    in.angle = 14;
    in.module = 9;
    in.lattice = kEighths;
    in.eighths = 5 | 2 << 3 | 0x40;
    in.far = 1;
    in.moveX = static_cast<uint16_t>(farX);
    in.moveY = static_cast<uint16_t>(farY);
    in.millimetresX = FromMillimetres(217);
    Put("room_redrawn", QStringLiteral("l_on_eighths_far_%1_%2").arg(farX).arg(farY), Encode(in));
  }
  {
    Input in;
    in.flags = 2 | kExtended;
    in.w = 9000;
    in.h = 6000;
    in.params[2] = 1000;
    in.params[3] = 1500;
    in.columnX = 3000;
    in.columnY = 2000;
    in.columnSide = 400;
    in.angleMode = 1;
    in.module = 10;
    in.lattice = kInches;
    in.far = 1;
    in.moveX = 3;
    in.moveY = 4;
    Put("room_redrawn", "cut_on_inches_with_column_at_1_km", Encode(in));
  }
  {
    Input in;
    in.flags = kExtended;
    in.w = 7000;
    in.h = 7000;
    for (int i = 0; i < 8; ++i) in.params[i] = static_cast<uint16_t>(900 + 250 * i);
    in.angleMode = 3;
    in.angle = 104;
    in.module = 4;
    in.lattice = kInches;
    in.eighths = 0x80;
    in.far = 1;
    in.moveX = 5;
    in.moveY = 5;
    in.millimetresY = FromMillimetres(-333);
    Put("room_redrawn", "octagon_on_eighths_of_an_inch_at_2_km", Encode(in));
  }
  for (const auto& [farX, farY] : {std::pair{3, 3}, std::pair{2, 0}}) {
    Input in;
    in.shape = 1;
    in.flags = 2 | kExtended;
    in.w = 9000;
    in.h = 7000;
    in.params[0] = 3000;
    in.params[1] = 2000;
    in.columnX = 2500;
    in.columnY = 2500;
    in.columnSide = 10 * 1001 + 400;
    in.angleMode = 3;
    in.angle = 284;
    in.module = 9;
    in.lattice = kTurnedColumn;
    in.far = 1;
    in.moveX = static_cast<uint16_t>(farX);
    in.moveY = static_cast<uint16_t>(farY);
    Put("room_redrawn", QStringLiteral("turned_column_far_%1_%2").arg(farX).arg(farY), Encode(in));
  }
  // Whole-millimetre rooms: a cut rectangle with a column, redrawn, moved by
  // 1 km and 537 mm along x and by -12 mm along y, and an L 65,400 x 3,000
  // mm, across 2^16, moved by 500 mm.
  {
    Input in;
    in.flags = 2 | kExtended;
    in.w = 6000;
    in.h = 4000;
    in.params[4] = 800;
    in.params[5] = 800;
    in.columnX = 2000;
    in.columnY = 1500;
    in.columnSide = 300;
    in.angleMode = 3;
    in.angle = 30;
    in.module = 1;
    in.far = 1;
    in.moveX = 3;
    in.moveY = 0;
    in.millimetresX = FromMillimetres(537);
    in.millimetresY = FromMillimetres(-12);
    in.steps = {{static_cast<uint8_t>(Edit::Move), 1, FromSigned(0.7), FromSigned(-0.4)}};
    Put("room_redrawn", "cut_with_column_moved_by_millimetres", Encode(in));
  }
  {
    Input in;
    in.shape = 1;
    in.flags = kExtended;
    in.sizes = 1;
    in.w = FromSizeAcross(65400);
    in.h = 2000;
    in.params[0] = 20000;
    in.params[1] = 1000;
    in.module = 1;
    in.millimetresX = FromMillimetres(500);
    Put("room_redrawn", "l_across_2_16_moved_500_mm", Encode(in));
  }
  // Plank systems and grid shifts, with hangers: the plank L 13.7 m long
  // with a column on 2400 x 300 at 14°; the same on 300 x 2400, shifted and
  // hung evenly, moved 1 km out; a long rectangle on 1200 x 300 at 104°,
  // shifted; and 625 x 625 tiles at 227°, shifted and redrawn.
  {
    Input in;
    in.shape = 1;
    in.flags = 2 | kExtended;
    in.w = 3724;
    in.h = 12684;
    in.params[0] = 1564;
    in.params[1] = 8388;
    in.columnX = 600;
    in.columnY = 700;
    in.columnSide = 600;
    in.angleMode = 3;
    in.angle = 14;
    in.far = kGrid;
    in.planks = 1;
    Put("room_redrawn", "plank_l_with_column_at_14", Encode(in));
    in.planks = 2 | 4;
    in.mainShift = 250;
    in.crossShift = 130;
    in.far = kGrid | 1;
    in.moveX = 3;
    in.moveY = 4;
    Put("room_redrawn", "plank_l_across_shifted_evenly_at_1_km", Encode(in));
    // The plank L on its own on 300 x 2400 at 104° and 284°, and turned
    // upside down at 104°: a main line ends a float step off a wall beside
    // a cross line's end.
    in.flags = kExtended;
    in.far = kGrid;
    in.planks = 2;
    in.mainShift = 0;
    in.crossShift = 0;
    in.moveX = 0;
    in.moveY = 0;
    in.angle = 104;
    Put("room_redrawn", "plank_l_alone_at_104", Encode(in));
    in.angle = 284;
    Put("room_redrawn", "plank_l_alone_at_284", Encode(in));
    in.flags = 1 | (5 << 2) | kExtended;
    in.angle = 104;
    Put("room_redrawn", "plank_l_upside_down_at_104", Encode(in));
  }
  {
    Input in;
    in.flags = kExtended;
    in.w = 12000;
    in.h = 6000;
    in.angleMode = 3;
    in.angle = 104;
    in.far = kGrid;
    in.planks = 3;
    in.mainShift = 401;
    in.crossShift = 132;
    Put("room_redrawn", "long_room_on_short_planks_at_104_shifted", Encode(in));
    in.planks = 0;
    in.module = 3;
    in.angle = 227;
    in.steps = {{static_cast<uint8_t>(Edit::Move), 2, FromSigned(0.9), FromSigned(-0.8)}};
    Put("room_redrawn", "tiles_625_at_227_shifted_redrawn", Encode(in));
  }
  // A cut rectangle whose column's corner stands a hair off the cut: 5 µm
  // across it, 0.9 µm across it (within the tolerance: touching) and 3 µm
  // inside; it is laid out at the origin, moved by (100 m, -100 m) and far
  // out.
  {
    Input in;
    in.flags = kExtended;
    in.w = 5000;
    in.h = 4000;
    in.params[0] = 2000;
    in.params[1] = 1002;
    in.moveMode = 1;
    in.moveX = 200;
    in.moveY = 0;
    in.far = kHair;
    in.hairAlong = 32768;
    in.hairSide = 100;
    in.hairOffset = FromSigned(-5.0 / 16);
    Put("room_redrawn", "column_5_um_across_a_cut", Encode(in));
    in.hairOffset = FromSigned(-0.9 / 16);
    Put("room_redrawn", "column_touching_a_cut", Encode(in));
    in.hairOffset = FromSigned(3.0 / 16);
    in.module = 1;
    in.angleMode = 1;
    Put("room_redrawn", "column_3_um_inside_a_cut_at_30", Encode(in));
  }
  // A hall of 12 x 12 m hung every 1200 mm and 600 mm from its walls, the
  // hangers spaced evenly: a hundred hangers and more in the take-off row.
  {
    Input in;
    in.flags = kExtended;
    in.w = 11000;
    in.h = 11000;
    in.far = kGrid;
    in.planks = 4;
    Put("room_redrawn", "hall_of_hangers", Encode(in));
  }
  // Rooms on 600 x 600 whose walls cut a long cross tee a hair longer than
  // a short one and its 5 mm: 13,261 x 13,686 mm at 201°, shifted by 809
  // and 1183 mm and hung evenly, leaves a piece 605.00006 mm long (one float
  // step past the bound); 13,210 x 1,617 mm at 307°, shifted by 747 and
  // 219 mm, one of 605.002 mm. Such pieces are long tees.
  {
    Input in;
    in.flags = kExtended;
    in.w = 12261;
    in.h = 12686;
    in.angleMode = 3;
    in.angle = 201;
    in.far = kGrid;
    in.planks = 4;
    in.mainShift = 809;
    in.crossShift = 1183;
    Put("room_redrawn", "cross_tee_a_float_step_past_short_at_201", Encode(in));
    in.w = 12210;
    in.h = 617;
    in.angle = 307;
    in.planks = 0;
    in.mainShift = 747;
    in.crossShift = 219;
    Put("room_redrawn", "cross_tee_2_um_past_short_at_307", Encode(in));
  }
  // A room of 3,610 x 2,700 mm on 1200 x 600: the cross tees at either end
  // are cut to 605.0 mm, the short tee's length and its 5 mm exactly, and
  // stay short tees.
  {
    Input in;
    in.w = 2610;
    in.h = 1700;
    in.module = 1;
    Put("room_redrawn", "cross_tee_cut_to_the_short_bound", Encode(in));
  }
  // A room of whole modules with a column, 6,075 x 5,400 mm on 675 x 675,
  // drifted and its corners moved by half the tolerance each toward
  // (-1, -1): every corner 0.0007 mm below and left of whole millimetres,
  // farther than half the tolerance and within it. Taken onto them, it
  // hangs 18 hangers as the clean room does; laid out as drawn, 19. Also
  // under a grid at 30°, its column redrawn alike.
  {
    Input in;
    in.flags = 2;
    in.w = 5075;
    in.h = 4400;
    in.columnX = 1500;
    in.columnY = 1200;
    in.columnSide = 400;
    in.module = 7;
    const uint16_t down = FromSigned(-1);
    in.steps = {{static_cast<uint8_t>(Edit::Move) | kDrift, 0, down, down}};
    for (uint8_t corner = 0; corner < 4; ++corner)
      in.steps.push_back({static_cast<uint8_t>(Edit::Move), corner, down, down});
    Put("room_redrawn", "column_room_0_7_um_below_whole_millimetres", Encode(in));
    in.angleMode = 1;
    in.steps.push_back({static_cast<uint8_t>(Edit::Move) | kDrift, 0x80, down, down});
    for (uint8_t corner = 0; corner < 4; ++corner)
      in.steps.push_back(
          {static_cast<uint8_t>(Edit::Move), static_cast<uint8_t>(0x80 | corner), down, down});
    Put("room_redrawn", "column_room_0_7_um_below_whole_millimetres_at_30", Encode(in));
  }
  // The triangle (5143, 543), (9155, 7880), (9155, 10495) on 600 x 600: a
  // cell between its long wall and two grid lines is half a panel exactly,
  // which its floats make a hair more in its frame and exactly half in the
  // drawing.
  {
    Input in;
    in.shape = 2;
    in.w = 9000;
    in.h = 10000;
    const uint16_t points[] = {0, 5143, 543, 9155, 7880, 9155, 10495};
    std::copy(std::begin(points), std::end(points), in.params);
    Put("room_redrawn", "triangle_with_a_cell_half_a_panel", Encode(in));
  }
  // Found by the fuzz program: rooms on 600 x 600 redrawn with corners 0.7
  // and 0.8 micrometres left of the wall x = 0, within the tolerance. Taken
  // onto whole millimetres, a cut room 3.8 m square gets six wall angles and
  // an octagon moved up by 179 mm 185 cells; laid out as drawn, seven and
  // 201.
  Put("room_redrawn", "cut_room_0_8_um_off_its_wall",
      QByteArray::fromHex(
          "000122008c0e8c311c0627ffffffffffff6e00000000000000000000000000000000311c0627ffffffff"
          "ffff6e0000000000000000000000000000000020000000b10000006375676c"));
  Put("room_redrawn", "octagon_0_7_um_off_its_wall_moved_179_mm",
      QByteArray::fromHex(
          "00202600ff9869652674616500005ba3076903ff6520b561000000000000000000faff000000000000"
          "3a000000000000000000000000000000010000b3000002510000000400000000"));
  // A room with a column on 800 x 800 at 30° moved by (-16, -10) m, redrawn
  // with a corner given twice: a cross line ends on an odd eighth of a
  // millimetre, beside a main line's end.
  Put("room_redrawn", "end_on_a_half_hundredth",
      QByteArray::fromHex(
          "cc023b58cf1b68616effef0000fe0084f900a49869652674616500001d076903ff6520b5616520"
          "6d07e407e4ff65694120b5cf1b5a004000001d0798696565206d056c61743ad6ff"));
}

// Small drawings for fuzz_dxf_drawing with every entity the reader takes
// and every part it passes over. The last byte chooses the scale, the layer
// imported and what the plan holds before: each drawing ends with one after
// its end.
void WriteDxfSeeds() {
  using namespace dxftest;
  const auto put = [](const char* name, int choice, const Pairs& drawing, const char* eol = "\n") {
    Put("dxf_drawing", name, Text(drawing, eol) + QByteArray(1, static_cast<char>(choice)));
  };
  // Rooms of lines and polylines, one with an arc and one inside another.
  put("rooms", 1,
      Drawing({"ROOMS", "OFFICES"},
              Join({Rectangle("ROOMS", 0, 0, 10, 8),
                    LwPolyline("ROOMS", {{2, 2}, {3, 2}, {3, 3}, {2, 3}}),
                    LwPolyline("OFFICES", {{12, 0, {{42, "0.5"}}}, {20, 0}, {20, 8}, {12, 8}}),
                    Line("OFFICES", 30, 30, 31, 31)})));
  // Outlines inside others, in metres, each layer into an empty plan (the
  // last byte 1): a column of 1 x 1 m in a room of 10 x 8 m drawn last;
  // outlines touching the room's wall from inside, along a stretch of it
  // and with one corner only, beside one clear of it; and an outline
  // inside one inside the room, two levels deep.
  const auto poly = [](const char* layer, double x0, double y0, double x1, double y1) {
    return LwPolyline(layer, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  };
  put("outline_inside_a_room", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 0, 0, 10, 8), poly("PLAN", 2, 2, 3, 3)})));
  put("outlines_touching_the_wall_inside", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 0, 0, 10, 8), poly("PLAN", 0, 3, 2, 4),
                              LwPolyline("PLAN", {{5, 0}, {6, 1}, {5, 2}, {4, 1}}),
                              poly("PLAN", 7, 5, 8, 6)})));
  put("outline_two_levels_deep", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 0, 0, 10, 8), poly("PLAN", 2, 2, 6, 6),
                              poly("PLAN", 3, 3, 4, 4)})));
  // Outlines inside a column, in orders that put the inner ones first: one
  // touching the column's wall from inside, one in its corner, one in each
  // of two columns, and three levels deep; none of them is brought in.
  put("outline_touching_a_column_inside", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 2, 3, 3, 4), poly("PLAN", 0, 0, 10, 8),
                              poly("PLAN", 2, 2, 6, 6)})));
  put("outline_in_a_columns_corner", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 2, 2, 6, 6), poly("PLAN", 0, 0, 10, 8),
                              poly("PLAN", 2, 2, 3, 3)})));
  put("outlines_in_two_columns", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 2.5, 2.5, 3, 3), poly("PLAN", 7, 2, 9, 4),
                              poly("PLAN", 0, 0, 10, 8), poly("PLAN", 2, 2, 4, 4),
                              poly("PLAN", 7.5, 2.5, 8, 3)})));
  put("outline_three_levels_deep", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 3.5, 3.5, 4, 4), poly("PLAN", 3, 3, 5, 5),
                              poly("PLAN", 2, 2, 6, 6), poly("PLAN", 0, 0, 10, 8)})));
  // Columns that touch: a column against the room's wall and one in its
  // corner; two sharing a wall and two meeting at a corner; one across
  // another's wall and one touching another from outside; a round column
  // (two bulged corners) touching the wall; and an outline 1 mm outside a
  // column's wall in a drawing in millimetres (the last byte 0).
  put("columns_on_the_wall", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 4, 0, 5, 1), poly("PLAN", 0, 0, 10, 8),
                              poly("PLAN", 9, 7, 10, 8)})));
  put("columns_sharing_a_wall", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 2, 2, 4, 4), poly("PLAN", 4, 2, 6, 4),
                              poly("PLAN", 0, 0, 10, 8), poly("PLAN", 6, 4, 8, 6)})));
  put("column_across_a_columns_wall", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 0, 0, 10, 8), poly("PLAN", 5, 3, 7, 4),
                              poly("PLAN", 2, 2, 6, 6)})));
  put("column_touching_a_column_outside", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 6, 3, 8, 4), poly("PLAN", 2, 2, 6, 6),
                              poly("PLAN", 0, 0, 10, 8), poly("PLAN", 6, 6, 7, 7)})));
  put("round_column_on_the_wall", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 0, 0, 10, 8),
                              LwPolyline("PLAN", {{4, 0, {{42, "1"}}}, {4, 4, {{42, "1"}}}})})));
  put("outline_a_millimetre_outside_a_column", 0,
      Drawing({"PLAN"}, Join({poly("PLAN", 0, 0, 10000, 8000), poly("PLAN", 2000, 2000, 6000, 6000),
                              poly("PLAN", 5000, 3000, 6001, 4000)})));
  // An outline inside one that overlaps a column (the two joined), and an
  // outline drawn twice, in a room.
  put("outline_in_columns_joined", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 5, 5, 6, 6), poly("PLAN", 0, 0, 10, 8),
                              poly("PLAN", 1, 1, 4, 4), poly("PLAN", 3, 3, 7, 7)})));
  put("outline_drawn_twice", 1,
      Drawing({"PLAN"}, Join({poly("PLAN", 0, 0, 10, 8), poly("PLAN", 2, 2, 3, 3),
                              LwPolyline("PLAN", {{3, 3}, {3, 2}, {2, 2}, {2, 3}}),
                              poly("PLAN", 0, 0, 10, 8)})));
  // A column touching another's wall from inside and one in its corner,
  // the drawing turned by 17°.
  {
    const double c = std::cos(17 * std::numbers::pi / 180),
                 s = std::sin(17 * std::numbers::pi / 180);
    const auto turned = [&](double x0, double y0, double x1, double y1) {
      std::vector<Vertex> v;
      for (const auto& [x, y] : {std::pair(x0, y0), {x1, y0}, {x1, y1}, {x0, y1}})
        v.push_back({x * c - y * s, x * s + y * c});
      return LwPolyline("PLAN", v);
    };
    put("columns_touching_inside_turned", 1,
        Drawing({"PLAN"}, Join({turned(0, 0, 10, 8), turned(2, 2, 6, 6), turned(2, 3, 3, 4),
                                turned(4, 4, 6, 6)})));
  }
  // A room with a column on one layer, imported first (the last byte
  // 1 + 64), and an outline inside that column on the other.
  put("outline_into_a_column_kept", 1 + 64,
      Drawing({"INNER", "ROOM"}, Join({poly("ROOM", 0, 0, 10, 8), poly("ROOM", 2, 2, 6, 6),
                                       poly("INNER", 3, 3, 4, 4)})));
  // The column and the room on layers of their own: the column imported
  // after the room (the last byte 1 + 64), into the room kept in the plan;
  // the room after the column (1 + 4 + 64), which keeps the column a room.
  const Pairs apart =
      Drawing({"COLUMN", "ROOM"}, Join({poly("ROOM", 0, 0, 10, 8), poly("COLUMN", 2, 2, 3, 3)}));
  put("column_into_a_room_kept", 1 + 64, apart);
  put("room_around_a_room_kept", 1 + 4 + 64, apart);
  // A title block at the origin, rooms 3 km out, and a stray 500 km away.
  put("title_block", 1 + 4,
      Drawing({"TITLE", "CEILING", "STRAY"},
              Join({Rectangle("TITLE", 0, 0, 420, 297),
                    Rectangle("CEILING", 3e6, 1e6, 3.006e6, 1.004e6),
                    LwPolyline("CEILING", {{3.007e6, 1e6}, {3.013e6, 1e6}, {3.013e6, 1.004e6}}),
                    Rectangle("STRAY", 5e8, 5e8, 5e8 + 6000, 5e8 + 4000)})));
  // Polylines seen from below and tilted out of the plan, a vertex far out,
  // a bow-tie and one of two vertices.
  put("extrusions", 2,
      Drawing({"A"}, Join({LwPolyline("A", {{0, 0}, {100, 0}, {100, 50}},
                                      {{210, "0"}, {220, "0"}, {230, "-1"}}),
                           LwPolyline("A", {{0, 0}, {100, 0}, {100, 50}},
                                      {{210, "1"}, {220, "0"}, {230, "0"}}),
                           LwPolyline("A", {{0, 0}, {10, 0}, {10, 8}, {1e300, 8}}),
                           LwPolyline("A", {{0, 0}, {10, 8}, {10, 0}, {0, 8}}),
                           LwPolyline("A", {{5, 5}, {6, 6}})})));
  // Blocks, paper space, an embedded object and entities the reader passes
  // over.
  put("spaces_and_blocks", 3,
      Join(
          {Section("HEADER", {{9, "$ACADVER"}, {1, "AC1018"}}),
           Section("BLOCKS", Join({{{0, "BLOCK"}, {2, "DOOR"}},
                                   Rectangle("ROOMS", 0, 0, 1, 1),
                                   {{0, "ENDBLK"}}})),
           Section("ENTITIES", Join({Rectangle("ROOMS", 0, 0, 6000, 4000),
                                     Line("VIEWPORT", 0, 0, 100, 100, {{67, "1"}}),
                                     LwPolyline("ROOMS", {{0, 0}, {1, 0}, {1, 1}},
                                                {{101, "Embedded Object"}, {10, "5"}}),
                                     {{0, "CIRCLE"}, {8, "ROOMS"}, {10, "1"}, {20, "1"}, {40, "2"}},
                                     {{0, "TEXT"}, {8, "NOTES"}, {1, "Room 1"}}})),
           {{0, "EOF"}}}));
  // A code page and a layer name in it, written with CR LF.
  put("code_page", 4,
      Drawing({"D\xe9"
               "cke"},
              Join({Rectangle("D\xe9"
                              "cke",
                              0, 0, 5, 4),
                    Line("0", 0, 0, 1, 1)}),
              {{9, "$ACADVER"}, {1, "AC1015"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_1252"}}),
      "\r\n");
  // No layer table, an entity without a layer, and no end of file.
  {
    Pairs entities =
        Join({Rectangle("", 0, 0, 3, 3), Rectangle("WALLS", 1e3, 1e3, 1e3 + 5, 1e3 + 4)});
    entities.erase(entities.begin() + 3);  // the first line's layer group
    Pairs drawing = Drawing({}, entities);
    drawing.pop_back();
    put("without_table_or_end", 5, drawing);
  }
  // Layers that a shift moves kilometres, in metres (the last byte 1 + 4 k
  // takes 1000 mm a unit and imports layer k): layers 4.19 km apart, a
  // chain 1.5 km apart, layers at 0, 2.15 and 4.2 km, and a layer of rooms
  // every 7 m with a room and a loose line 6 km out.
  {
    const auto room = [](const std::string& layer, double x, double y) {
      return Rectangle(layer, x, y, x + 6, y + 4);
    };
    put("far_layers", 1 + 4 * 1, Drawing({"A", "B"}, Join({room("A", 0, 0), room("B", 4190, 0)})));
    put("far_chain", 1 + 4 * 3,
        Drawing({"K1", "K2", "K3", "K4", "K5"},
                Join({room("K1", 0, 0), room("K2", 1500, 0), room("K3", 3000, 0),
                      room("K4", 4500, 0), room("K5", 6000, 0)})));
    put("far_three", 1 + 4 * 1,
        Drawing({"A", "B", "C"}, Join({room("A", 0, 0), room("B", 2150, 0), room("C", 4200, 0)})));
    // The same drawings into a plan that holds rooms (the last byte's two
    // highest bits): layer B of the far layers with a room where it would
    // land, and after layer A and that room; layer B of the three after
    // layer C, which lies with it.
    put("far_layers_room_in_the_way", 1 + 4 * 1 + 64 * 2,
        Drawing({"A", "B"}, Join({room("A", 0, 0), room("B", 4190, 0)})));
    put("far_layers_after_a_and_room", 1 + 4 * 1 + 64 * 3,
        Drawing({"A", "B"}, Join({room("A", 0, 0), room("B", 4190, 0)})));
    put("far_three_after_c", 1 + 4 * 1 + 64 * 1,
        Drawing({"A", "B", "C"}, Join({room("A", 0, 0), room("B", 2150, 0), room("C", 4200, 0)})));
    // Layers B and C a metre apart, put clear of A, 0.3 mm off whole
    // millimetres: B after C.
    put("far_pair_off_millimetres_after_c", 1 + 4 * 1 + 64 * 1,
        Drawing({"A", "B", "C"}, Join({room("A", 0, 0), room("B", 4190.0003, 0.0003),
                                       room("C", 4197.0003, 0.0003)})));
    // One layer of 128 lines near the origin, then 40 rooms 3 km out.
    {
      Pairs plan;
      for (int i = 0; i < 32; ++i) plan = Join({plan, room("PLAN", 7.0 * i, 0)});
      for (int i = 0; i < 40; ++i) plan = Join({plan, room("PLAN", 3000 + 7.0 * i, 10)});
      put("near_then_far", 1, Drawing({"PLAN"}, plan));
    }
    Pairs wide = Join({room("WIDE", 6000, 0), Line("WIDE", 6000, 10, 6005, 13)});
    for (int i = 0; i <= 30; ++i) wide = Join({wide, room("WIDE", 70.0 * i, 0)});
    put("far_wide", 1, Drawing({"WIDE"}, wide));
  }
  // Walls a float step short of whole millimetres: 3999.99998 and
  // 1234.99999 mm, at the origin and 3 km out (the last byte 4 k takes a
  // millimetre a unit); and 3.99999998 m in metres.
  put("float_step", 4 * 1,
      Drawing(
          {"NEAR", "FAR"},
          Join({LwPolyline("NEAR",
                           {{0, 0}, {3999.99998, 0}, {3999.99998, 1234.99999}, {0, 1234.99999}}),
                LwPolyline("FAR", {{3e6, 0},
                                   {3e6 + 3999.99998, 0},
                                   {3e6 + 3999.99998, 1234.99999},
                                   {3e6, 1234.99999}})})));
  put("float_step_metres", 1,
      Drawing({"M"}, Rectangle("M", 2500, 0.30000001, 2503.99999998, 2.01)));
}

void WriteSeeds() {
  // RTF, and templates to fill.
  const QList<QByteArray> rtf = RtfSeeds();
  for (qsizetype i = 0; i < rtf.size(); ++i) {
    Put("rtf", QStringLiteral("rtf%1").arg(i), rtf[i]);
    Put("placeholders", QStringLiteral("fill%1").arg(i),
        "PANEL_NAME=Fine Fissured|PERIMETER_NR=J1|PLANKS_BEGIN=PLANKS_END|TILE_BEGIN=TILE_END|"
        "PANEL_NR=?|MR_COLOUR=0|GRID_TYPE=(none)\n" +
            rtf[i]);
  }

  // The gallery: one entry of every kind.
  {
    CPaintGallery gallery;
    for (int kind = 1; kind <= 8; ++kind) {
      const auto shape = ShapeOfKind(kind);
      gallery.GetList().push_back(
          std::make_unique<CPaintGallery::CNode>(QStringLiteral("Shape %1").arg(kind), *shape));
      Put("gallery", QStringLiteral("kind%1").arg(kind), [&] {
        CPaintGallery one;
        one.GetList().push_back(std::make_unique<CPaintGallery::CNode>("One", *shape));
        return one.ToBytes();
      }());
    }
    Put("gallery", "all", gallery.ToBytes());
  }

  // Projects with annotations in two spaces, with and without hours.
  {
    InstallAnnotationHooks();
    CQuantoraDoc doc;
    CProjectSpace* second = doc.GetSpaces().AddTail(std::make_unique<CProjectSpace>(&doc));
    for (int kind = 1; kind <= 8; ++kind)
      doc.GetActiveSpace()->GetPaintManager()->AddShape(ShapeOfKind(kind));
    second->GetPaintManager()->AddShape(ShapeOfKind(CPaintBase::kCircle));
    Put("annotated_project", "shapes", doc.SaveToBytes());
    doc.GetSettings().GetCosts().foremanHours = 2.5;
    doc.GetSettings().GetCosts().extraCost1 = -10;
    Put("annotated_project", "shapes_and_hours", doc.SaveToBytes());
    CQuantoraDoc plain;
    Put("annotated_project", "plain", plain.SaveToBytes());
    Put("project_file", "plain", plain.SaveToBytes());
    Put("project_file", "shapes_and_hours", doc.SaveToBytes());
  }

  // Projects with ceiling systems: rooms (one turned, one with a column),
  // their grids laid, their results worked out and some typed over, so that
  // the reader of the systems, the layout and the results are reached.
  {
    const auto system = [](const std::vector<std::pair<double, double>>& room,
                           const std::vector<std::pair<double, double>>& column, const char* module,
                           int angle) {
      auto s = std::make_unique<CGridSystem>();
      for (auto [x, y] : room)
        s->GetRoofShape().GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
      if (!column.empty()) {
        CColumn* c = s->GetColumns().AddColumn(0);
        for (auto [x, y] : column) c->GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
      }
      s->GetMainRunner().SetLength(3600.0);
      s->GetShortCrossTee().SetLength(600.0);
      s->GetSettings().SetLayout(4, module, "Recessa", 0, 1.0f, 1.0f, 300.0f, 300.0f, 0);
      s->GetSettings().SetGridAngle(static_cast<uint16_t>(angle));
      CPanels& panels = s->GetPanels();
      panels.SetItemNumber("T1");
      panels.SetWidth(s->GetSettings().GetModuleWidth());
      panels.SetLength(s->GetSettings().GetModuleLength());
      return s;
    };
    CQuantoraDoc doc;
    CProjectSpace* space = doc.GetActiveSpace();
    space->GetGridSystems().AddTail(system({{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}},
                                           {{2000, 1500}, {2700, 1500}, {2700, 2200}, {2000, 2200}},
                                           "600 x 600", 0));
    space->GetGridSystems().AddTail(
        system({{7000, 0}, {7000, 6000}, {10000, 6000}, {10000, 3000}, {13000, 3000}, {13000, 0}},
               {}, "625 x 625", 30));
    CProjectSpace* second = doc.GetSpaces().AddTail(std::make_unique<CProjectSpace>(&doc));
    second->GetGridSystems().AddTail(
        system({{1500, 6464}, {2401, 227}, {9474, 768}, {9100, 8100}}, {}, "800 x 800", 104));
    Put("project_file", "rooms_unlaid", doc.SaveToBytes());
    for (auto* each : {space, second}) {
      doc.SetActiveSpace(each);
      for (auto& s : each->GetGridSystems()) {
        doc.SetActiveGridSystem(s.get());
        (void)doc.RecalculateActiveGridSystem(1);
      }
    }
    doc.SetActiveSpace(space);
    doc.SetGlobalResults(1);
    doc.SetRecalculation(1);
    CDocumentResults::UpdateResults(doc);
    Put("project_file", "rooms_laid", doc.SaveToBytes());
    // Typed on the results pane: hours, rates and extraordinary costs on the
    // detailed page, taxes on the overhead page, the order form's fields.
    CCostBlock& costs = doc.GetSettings().GetCosts();
    costs.nonSkilledRate = 31.5;
    costs.nonSkilledHours = 6;
    costs.foremanRate = 48;
    costs.foremanHours = 3.5;
    costs.extraCost1 = 120;
    costs.extraCost2 = -15.25;
    costs.taxOnLabour = 7;
    CResults& results = doc.GetResults();
    results.SetOrderFormText(0, QStringLiteral("Order 4711"));
    results.SetOrderFormText(CResults::kTelFax, QStringLiteral("+49 30 1234"));
    Put("project_file", "rooms_typed_results", doc.SaveToBytes());
    doc.GetProjectDetails().projectName = QStringLiteral("Hall B");
    doc.GetProjectDetails().date = QStringLiteral("14.12.26");
    doc.GetProjectDetails().SetKnownDay(QDate(2026, 12, 14));
    Put("project_file", "rooms_dated", doc.SaveToBytes());
  }

  // Projects with a date: the day kept beside the text as the program
  // writes it now, in short, long and ISO texts; the text alone, as files
  // written before the day was kept hold it; and a kept day whose text the
  // record no longer holds.
  {
    const auto dated = [](const QString& text, QDate day, const char* currency) {
      CQuantoraDoc doc;
      doc.GetProjectDetails().projectName = QStringLiteral("Hall B");
      doc.GetProjectDetails().date = text;
      doc.GetProjectDetails().SetKnownDay(day);
      doc.GetSettings().SetCurrency(QString::fromLatin1(currency));
      return doc.SaveToBytes();
    };
    const QDate january(2026, 1, 2);
    Put("project_file", "dated_spanish", dated(QStringLiteral("2/1/26"), january, "EUR"));
    Put("project_file", "dated_american", dated(QStringLiteral("1/2/26"), january, "USD"));
    Put("project_file", "dated_german_long",
        dated(QStringLiteral("Freitag, 2. Januar 2026"), january, "EUR"));
    Put("project_file", "dated_chinese", dated(QStringLiteral("2026/1/2"), january, "CNY"));
    Put("project_file", "dated_iso_leap_day",
        dated(QStringLiteral("2000-02-29"), QDate(2000, 2, 29), "GBP"));
    Put("project_file", "dated_text_alone", dated(QStringLiteral("02/01/26"), QDate(), "USD"));
    Put("project_file", "dated_unreadable", dated(QStringLiteral("Spring 2026"), QDate(), "EUR"));
    // The record's text changed after the day was kept: "3/1/26" becomes
    // "4/1/26" in the record, the block still names 3 January "3/1/26".
    const auto archived = [](const QString& text) {
      QByteArray bytes;
      {
        CArchive ar(&bytes);
        ar << text;
      }
      return bytes;
    };
    QByteArray changed = dated(QStringLiteral("3/1/26"), QDate(2026, 1, 3), "EUR");
    const QByteArray kept = archived(QStringLiteral("3/1/26"));
    if (const qsizetype at = changed.indexOf(kept); at >= 0)
      changed.replace(at, kept.size(), archived(QStringLiteral("4/1/26")));
    Put("project_file", "dated_text_changed", changed);
  }

  // A project whose room names its first column again where its second
  // stands: the damage a reader must refuse rather than own one column
  // twice. The columns' place is found from saves with none, one and two;
  // the first column's index from the reader, as the one index there that it
  // refuses as a repeated object.
  {
    const auto saved = [](int columns) {
      CQuantoraDoc doc;
      auto system = std::make_unique<CGridSystem>();
      for (auto [x, y] : {std::pair{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}})
        system->GetRoofShape().GetPointList().AddTail(std::make_unique<CDPoint>(x, y, 1));
      for (int i = 0; i < columns; ++i) {
        CColumn* c = system->GetColumns().AddColumn(0);
        for (auto [x, y] : {std::pair{1000, 1000}, {1500, 1000}, {1500, 1500}, {1000, 1500}})
          c->GetPointList().AddTail(std::make_unique<CDPoint>(x + 2000 * i, y, 1));
      }
      doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(system));
      return doc.SaveToBytes();
    };
    const QByteArray none = saved(0), one = saved(1), two = saved(2);
    qsizetype count = 0;  // the column count, a word, is where they first differ
    while (count < one.size() && one[count] == two[count]) ++count;
    const qsizetype second = count + 2 + (one.size() - none.size());
    for (int index = 1; index < 0x7fff; ++index) {
      QByteArray damaged = two;
      damaged.replace(second, two.size() - one.size(),
                      QByteArray({static_cast<char>(index & 0xff), static_cast<char>(index >> 8)}));
      CQuantoraDoc doc;
      try {
        CArchive ar(damaged);
        doc.Serialize(ar);
      } catch (const CArchiveException& e) {
        if (!e.Reason().contains(QLatin1String("repeated object"))) continue;
        Put("project_file", "column_named_twice", damaged);
        break;
      } catch (...) {
      }
    }
  }

  // The usage history as the program appends to it.
  {
    const QString folder = fuzzsupport::Folder().filePath(QStringLiteral("history"));
    QDir().mkpath(folder);
    CUsageHistory history;
    history.SetHistoryFolder(folder);
    history.AddRecord(QStringLiteral("S\tPAN1\tP\t"), true, QDate(2024, 4, 3));
    history.AddRecord(QStringLiteral("S\tPAN1\tG\t"), true, QDate(2024, 5, 2));
    history.AddTimeRecord(0, 600, QDate(2024, 5, 9));
    history.AddTimeRecord(0, 6000, QDate(2024, 5, 9));
    history.AddTimeRecord(0, 60, QDate(2024, 5, 10));
    Put("usage_history", "records", ReadAll(history.GetHistoryFile()));
  }

  // The update information as the server writes it (the program has no
  // writer of its own for it).
  Put("update_info", "two",
      "#MAIN_DATA_BEGIN\r\ndata_eng.db\t2008\t6\t1\thttps://example.com/files/data_eng.db\r\n"
      "settings.db\t2030\t12\t31\thttps://example.com/files/settings.db\r\n#MAIN_DATA_END\r\n");

  // The sample databases as the build writes them.
  for (const char* name :
       {"settings.db", "data_eng.db", "data_usa.db", "acoustic.db", "local_data.db"})
    Put("database_check", name, ReadAll(QStringLiteral(QUANTORA_SAMPLE_DATA "/") + name));

  // The e-mail settings as the options page saves them.
  {
    static CSessionSecretStore secrets;
    SetSecretStore(&secrets);
    const QString profile = fuzzsupport::Folder().filePath(QStringLiteral("email.ini"));
    CQuantoraApp::Instance().SetProfilePaths(
        profile, fuzzsupport::Folder().filePath(QStringLiteral("setup.ini")));
    CEmailSettings settings;
    settings.port = 587;
    settings.host = QStringLiteral("smtp.example.com");
    settings.auth = 2;
    settings.username = QStringLiteral("planner");
    settings.boundIp = QStringLiteral("ANY_IP_ADDRESS");
    settings.priority = 3;
    settings.Save();
    Put("email_config", "saved", ReadAll(profile));
    Put("profile", "email", ReadAll(profile));
  }

  WriteRoomSeeds();
  WriteDxfSeeds();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
    return 2;
  }
  fuzzsupport::Start(&argc, &argv);
  g_root = QString::fromLocal8Bit(argv[1]);
  WriteSeeds();
  return 0;
}
