#include "ceiling/griddrawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <memory>

#include "geometry/drawcontext.h"
#include "geometry/linebatch.h"
#include "geometry/transfer.h"
#include "gridtestlists.h"

namespace {

using gridtest::Add;
using LineList = CGridSettings::LineList;

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kLightGrey = qRgb(192, 192, 192);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kDarkGreen = qRgb(0, 127, 0);

// One pixel per millimetre: zoom 500 gives one logical unit per mm, and the
// painter maps one logical unit to one pixel with world (0, 0) at pixel
// (100, 500). The caller's pen is black.
class Canvas {
 public:
  Canvas() : m_image(600, 600, QImage::Format_RGB32) {
    m_image.fill(Qt::white);
    m_painter.begin(&m_image);
    CDrawContext::MapLogicalToDevice(m_painter, 1.0, QPointF(-100, 500));
    m_painter.setPen(QPen(Qt::black, 5));
    m_transfer.SetZoom(500);
  }
  CDrawContext& Dc() { return m_dc; }
  QPainter& Painter() { return m_painter; }
  const CTransfer& Transfer() const { return m_transfer; }
  // The colour at world point (x, y), once drawing is done.
  QRgb At(double x, double y) {
    if (m_painter.isActive()) m_painter.end();
    return m_image.pixel(static_cast<int>(x) + 100, 500 - static_cast<int>(y));
  }

 private:
  QImage m_image;
  QPainter m_painter;
  CDrawContext m_dc{m_painter, false};
  CTransfer m_transfer;
};

constexpr uint16_t kAll = 0xFFFF;

// Which kinds are drawn with which pen under which flags.
TEST(GridDrawing, PenAndVisibilityByKindAndFlags) {
  struct Case {
    uint8_t kind;
    uint16_t flags;
    QRgb colour;
  } cases[] = {
      {CCeils::KindMainRunner, kAll, kGrey},
      {CCeils::KindMainRunner, kAll & ~CGridDrawing::FlagMainRunners, kWhite},
      {CCeils::KindLongCrossTee, kAll, kBlack},  // the caller's pen
      {CCeils::KindLongCrossTee, kAll & ~CGridDrawing::FlagLongCrossTees, kWhite},
      {CCeils::KindShortCrossTee, kAll, kLightGrey},
      {CCeils::KindShortCrossTee, kAll & ~CGridDrawing::FlagShortCrossTees, kWhite},
      {CCeils::KindChannel, kAll, kBlue},
      {CCeils::KindChannel, CGridDrawing::FlagMainRunners, kWhite},
      {CCeils::KindUnclassified, kAll, kWhite},
      {4, kAll, kWhite},
      {5, kAll, kWhite},
      {6, kAll, kWhite},
  };
  for (const Case& c : cases) {
    CGridSettings s;
    LineList list;
    Add(list, 0, 0, 0, 400, c.kind);
    Canvas canvas;
    CGridDrawing::DrawLineList(s, list, canvas.Dc(), c.flags, canvas.Transfer(),
                               CGridDrawing::PenModeOther);
    // Near the start, inside the first dash of a dashed pen.
    EXPECT_EQ(canvas.At(0, 5), c.colour) << int(c.kind) << " flags " << c.flags;
  }
}

// The picked row is red in the main lines, whatever its kind; the lists
// drawn with pen mode 1 never highlight.
TEST(GridDrawing, PickedRowIsHighlightedInTheMainLines) {
  CGridSettings s;
  s.SetHasGrid();
  Add(s.GetMainLines(), 0, 0, 0, 400, CCeils::KindMainRunner, 3);
  Add(s.GetMainLines(), 200, 0, 200, 400, CCeils::KindLongCrossTee, 4);
  Add(s.GetCrossLines(), 400, 300, -50, 300, CCeils::KindLongCrossTee, 4);
  s.GetCurrentSegment().SetNumber(4);

  for (uint16_t mode : {0, 2}) {
    s.SetHighlightMode(mode);
    Canvas canvas;
    CGridDrawing::Draw(s, canvas.Dc(), kAll, canvas.Transfer());
    EXPECT_EQ(canvas.At(0, 100), kGrey);
    EXPECT_EQ(canvas.At(200, 100), mode == 2 ? kRed : kBlack);
    EXPECT_EQ(canvas.At(100, 300), kBlack);
  }
}

TEST(GridDrawing, NothingWithoutAGrid) {
  CGridSettings s;
  Add(s.GetMainLines(), 0, 0, 0, 400, CCeils::KindMainRunner);
  Canvas canvas;
  CGridDrawing::Draw(s, canvas.Dc(), kAll, canvas.Transfer());
  EXPECT_EQ(canvas.At(0, 100), kWhite);
}

// A piece that starts exactly where the previous drawn one ends gets a
// triangle: apex 60 mm to one side, base 60 mm to the other, 160 mm long.
// Runner joints take the runner's pen, channel joints the blue joint pen.
TEST(GridDrawing, JointMarks) {
  struct Case {
    uint8_t kind;
    double secondStart;
    QRgb base;
  } cases[] = {
      {CCeils::KindMainRunner, 200.0, kGrey},
      {CCeils::KindMainRunner, 200.001, kWhite},  // a gap is no joint
      {CCeils::KindChannel, 200.0, kBlue},
      {CCeils::KindLongCrossTee, 200.0, kWhite},
  };
  for (const Case& c : cases) {
    CGridSettings s;
    LineList list;
    Add(list, 0, 0, 0, 200, c.kind);
    Add(list, 0, c.secondStart, 0, 400, c.kind);
    Canvas canvas;
    CGridDrawing::DrawLineList(s, list, canvas.Dc(), kAll, canvas.Transfer(),
                               CGridDrawing::PenModeOther);
    EXPECT_EQ(canvas.At(60, 250), c.base) << int(c.kind) << " " << c.secondStart;
    EXPECT_EQ(canvas.At(60, 300), kWhite);  // beyond the base
  }
}

// A piece that is not drawn leaves the run around it whole: the pieces on
// either side still meet in a joint.
TEST(GridDrawing, HiddenPieceKeepsTheJoint) {
  CGridSettings s;
  LineList list;
  Add(list, 0, 0, 0, 200, CCeils::KindMainRunner);
  Add(list, 300, 0, 300, 200, CCeils::KindChannel);  // hidden below
  Add(list, 0, 200, 0, 400, CCeils::KindMainRunner);
  Canvas canvas;
  CGridDrawing::DrawLineList(s, list, canvas.Dc(), CGridDrawing::FlagMainRunners, canvas.Transfer(),
                             CGridDrawing::PenModeOther);
  EXPECT_EQ(canvas.At(60, 250), kGrey);
  EXPECT_EQ(canvas.At(300, 100), kWhite);
}

// The middle line of a band is not stroked; its joints get a triangle as
// large as the band.
TEST(GridDrawing, BandMiddleLine) {
  CGridSettings s;
  s.SetBandGrid(1);
  s.SetBandLength(124.7);
  LineList list;
  Add(list, 0, 0, 0, 200, CCeils::KindMainRunner, 0, CCeils::StateBandMiddle);
  Add(list, 0, 200, 0, 400, CCeils::KindMainRunner, 0, CCeils::StateBandMiddle);
  Canvas canvas;
  CGridDrawing::DrawLineList(s, list, canvas.Dc(), kAll, canvas.Transfer(),
                             CGridDrawing::PenModeMain);
  EXPECT_EQ(canvas.At(0, 100), kWhite);
  EXPECT_EQ(canvas.At(124, 300), kGrey);  // base at 124 mm, 56 to 344
  EXPECT_EQ(canvas.At(60, 250), kWhite);
}

// Hanger marks lie on top of the lines, and only when asked for.
TEST(GridDrawing, HangerMarksOnTop) {
  for (bool show : {false, true}) {
    CGridSettings s;
    s.SetHasGrid();
    Add(s.GetMainLines(), 0, 0, 0, 400, CCeils::KindMainRunner);
    s.GetHangerMarks().AddHead(
        std::make_unique<CHangersGraphic>(CDPoint(0, 0), CDPoint(0, 400), CDPoint(0, 200)));
    Canvas canvas;
    const uint16_t flags = show ? kAll : kAll & ~CGridDrawing::FlagHangers;
    CGridDrawing::Draw(s, canvas.Dc(), flags, canvas.Transfer());
    EXPECT_EQ(canvas.At(0, 200), show ? kDarkGreen : kGrey);
    EXPECT_EQ(canvas.At(20, 220), show ? kDarkGreen : kWhite);  // on an arm
  }
}

// Seen from afar a mark shrinks to a point of the view: drawn as that point,
// it must give the pixels its two strokes give, wherever it falls against
// the view's units (on a boundary, across one, within one).
TEST(GridDrawing, HangerMarksSeenFromAfarAsTheirStrokes) {
  CGridSettings s;
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 25; ++j) {
      const double x = 1000.0 + i * 1733.3 + j * 17.0, y = 900.0 + j * 1201.7 + i * 9.0;
      const CDPoint p0 = i % 3 ? CDPoint(x, y - 600) : CDPoint(x - 600, y);
      const CDPoint p1 = i % 3 ? CDPoint(x, y + 600) : CDPoint(x + 600, y);
      s.GetHangerMarks().AddHead(std::make_unique<CHangersGraphic>(p0, p1, CDPoint(x, y)));
    }
  QPen pen(QColor(0, 127, 0));
  pen.setWidth(5);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  for (int zoom : {1, 2, 3, 7, 11, 40})
    for (double scale : {0.25, 0.5, 1.0}) {
      CTransfer transfer;
      transfer.SetZoom(zoom);
      const auto draw = [&](bool marks) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setTransform(QTransform(scale, 0, 0, -scale, 3.0, 290.0));
        CDrawContext dc(painter, false);
        if (marks) {
          CGridDrawing::DrawHangerMarks(s, dc, transfer);
        } else {
          CLineBatch batch(painter, pen);
          for (const auto& mark : s.GetHangerMarks()) mark->AddTo(batch, transfer);
        }
        return image;
      };
      EXPECT_EQ(draw(true), draw(false)) << "zoom " << zoom << " scale " << scale;
    }
}

TEST(GridDrawing, RestoresTheCallersPen) {
  CGridSettings s;
  LineList list;
  Add(list, 0, 0, 0, 200, CCeils::KindChannel);
  Add(list, 0, 200, 0, 400, CCeils::KindChannel);
  Canvas canvas;
  const QPen before = canvas.Painter().pen();
  CGridDrawing::DrawLineList(s, list, canvas.Dc(), kAll, canvas.Transfer(),
                             CGridDrawing::PenModeOther);
  EXPECT_EQ(canvas.Painter().pen(), before);
}

}  // namespace
