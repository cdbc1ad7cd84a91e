// The kept frame of the drawing view: after a change it must hold the very
// pixels of the frame drawn whole, while drawing again only near the change.
#include "view/viewframe.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "ceiling/cellselection.h"
#include "ceiling/griddrawing.h"
#include "ceiling/hangersgraphic.h"
#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "document/quantoradoc.h"
#include "geometry/drawcontext.h"
#include "geometry/paintsignature.h"
#include "view/drawingrenderer.h"
#include "view/framecache.h"
#include "view/viewport.h"
#include "view/viewzoom.h"
#include "viewscene.h"

namespace {

const QSize kFrame(640, 400);
constexpr int kTileArea = CPaintSignature::kTile * CPaintSignature::kTile;

// The number of pixels in `region`.
qint64 Area(const QRegion& region) {
  qint64 area = 0;
  for (const QRect& r : region) area += static_cast<qint64>(r.width()) * r.height();
  return area;
}

// ---- the cache over simple paintings ---------------------------------------------------------

// A layer of a painting at two states: 0 before the change, 1 after it.
using Scene = std::function<void(QPainter& painter, int state)>;

// The ground of the paintings, unless a case has its own: a grey band.
void Band(QPainter& p, int) { p.fillRect(QRect(0, 300, 640, 40), Qt::lightGray); }

struct CacheCase {
  const char* change;
  Scene top;
  // The most pixels that may be drawn again; -1 for any number.
  qint64 mostRedrawn;
  Scene ground = Band;
};

// Both layers drawn with one painter, as the view drew before it kept its
// frame.
QImage DrawnWhole(const CacheCase& c, int state) {
  QImage image(kFrame, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  c.ground(painter, state);
  c.top(painter, state);
  return image;
}

TEST(FrameCache, KeptFrameMatchesTheFrameDrawnWhole) {
  const auto thin = [](QPainter& p, const QColor& colour) { p.setPen(QPen(colour, 0)); };
  const CacheCase cases[] = {
      // What one painting leaves set must not sign the next.
      {"nothing",
       [](QPainter& p, int) {
         p.drawLine(10, 10, 600, 10);
         p.setPen(Qt::red);
         p.setFont(QFont("Sans", 20));
         p.setTransform(QTransform::fromScale(2, 2));
         p.drawText(QPointF(30, 30), "x");
       },
       0},
      // A long line cut at one place changes the tiles at the cut only.
      {"a long row cut in two",
       [&](QPainter& p, int s) {
         thin(p, Qt::black);
         if (s == 0) {
           p.drawLine(QPointF(5, 100.5), QPointF(630, 100.5));
         } else {
           p.drawLine(QPointF(5, 100.5), QPointF(300, 100.5));
           p.drawLine(QPointF(320, 100.5), QPointF(630, 100.5));
         }
       },
       4 * kTileArea},
      {"a long column made longer",
       [&](QPainter& p, int s) {
         p.setPen(QPen(Qt::blue, 3));
         p.drawLine(QPointF(200, 2), QPointF(200, s == 0 ? 300 : 390));
       },
       6 * kTileArea},
      // A dash pattern runs from the line's start: the whole line changes.
      {"a dashed line started elsewhere",
       [&](QPainter& p, int s) {
         p.setPen(QPen(Qt::black, 1, Qt::DashLine));
         p.drawLine(QPointF(s == 0 ? 5 : 8, 50.5), QPointF(630, 50.5));
       },
       -1},
      {"a slanted line moved at one end",
       [&](QPainter& p, int s) { p.drawLine(QPointF(5, 5), QPointF(600, s == 0 ? 390 : 391)); },
       -1},
      {"a pen colour",
       [&](QPainter& p, int s) {
         thin(p, s == 0 ? Qt::black : Qt::red);
         p.drawRect(QRect(100, 100, 30, 30));
       },
       12 * kTileArea},
      {"the order of two overlapping fills",
       [&](QPainter& p, int s) {
         const QRect a(100, 100, 50, 50), b(120, 120, 50, 50);
         p.fillRect(s == 0 ? a : b, Qt::red);
         p.fillRect(s == 0 ? b : a, Qt::green);
       },
       12 * kTileArea},
      {"a clip on the same fill",
       [&](QPainter& p, int s) {
         p.setClipRect(s == 0 ? QRect(300, 200, 40, 40) : QRect(300, 200, 30, 40));
         p.fillRect(QRect(290, 190, 60, 60), Qt::darkGreen);
       },
       12 * kTileArea},
      {"a label",
       [&](QPainter& p, int s) { p.drawText(QPointF(400, 300), s == 0 ? "b12" : "b13"); },
       12 * kTileArea},
      {"a pixel of an image made anew",
       [&](QPainter& p, int s) {
         QImage dots(20, 1, QImage::Format_ARGB32_Premultiplied);
         dots.fill(Qt::transparent);
         dots.setPixel(s == 0 ? 3 : 4, 0, qRgba(0, 0, 0, 255));
         p.drawImage(QPoint(500, 300), dots);
       },
       12 * kTileArea},
      {"a point", [&](QPainter& p, int s) { p.drawPoint(QPointF(s == 0 ? 70 : 71, 70)); },
       12 * kTileArea},
      {"a transform",
       [&](QPainter& p, int s) {
         p.translate(s == 0 ? 0 : 1, 0);
         p.drawEllipse(QRectF(40, 200, 80, 40));
       },
       12 * kTileArea},
      // The ground is drawn again under a top that stays.
      {"the ground under a line",
       [&](QPainter& p, int) {
         p.setPen(QPen(Qt::red, 3));
         p.drawLine(QPointF(0, 110.5), QPointF(640, 110.5));
       },
       12 * kTileArea,
       [](QPainter& p, int s) { p.fillRect(QRect(s == 0 ? 100 : 104, 100, 20, 20), Qt::blue); }},
  };
  for (const CacheCase& c : cases) {
    SCOPED_TRACE(c.change);
    CFrameCache cache;
    const auto paint = [&](int state) {
      return cache.Update(kFrame, 1.0, [&](QPainter& p, const QRect&, int layer) {
        (layer == 0 ? c.ground : c.top)(p, state);
      });
    };
    EXPECT_EQ(paint(0), DrawnWhole(c, 0));
    EXPECT_EQ(cache.Redrawn(), QRegion(QRect(QPoint(0, 0), kFrame)));
    const QImage after = paint(1);
    EXPECT_EQ(after, DrawnWhole(c, 1));
    if (c.mostRedrawn >= 0) {
      EXPECT_LE(Area(cache.Redrawn()), c.mostRedrawn);
    }
  }
}

TEST(FrameCache, NewSizeOrRatioDrawsWhole) {
  CFrameCache cache;
  const auto scene = [](QPainter& p, const QRect&, int) { p.drawLine(0, 0, 100, 100); };
  cache.Update(kFrame, 1.0, scene);
  cache.Update(kFrame, 1.0, scene);
  EXPECT_TRUE(cache.Redrawn().isEmpty());
  const QImage& wide = cache.Update(QSize(700, 400), 1.0, scene);
  EXPECT_EQ(wide.size(), QSize(700, 400));
  EXPECT_EQ(Area(cache.Redrawn()), 700 * 400);
  const QImage& sharp = cache.Update(QSize(700, 400), 2.0, scene);
  EXPECT_EQ(sharp.size(), QSize(1400, 800));
  EXPECT_EQ(Area(cache.Redrawn()), 1400 * 800);
  cache.Clear();
  cache.Update(QSize(700, 400), 2.0, scene);
  EXPECT_EQ(Area(cache.Redrawn()), 1400 * 800);
}

// A frame of several megabytes lives in memory of its own kind (huge
// pages where offered); edits after the first drawing keep the ground and
// the frame apart all the same.
TEST(FrameCache, ALargeFrameKeepsGroundAndTopApartAcrossEdits) {
  const QSize size(1200, 900);
  const auto scene = [](int state) {
    return [state](QPainter& p, const QRect&, int layer) {
      if (layer == 0)
        p.fillRect(QRect(0, 300 + 10 * state, 1200, 40), Qt::lightGray);
      else
        p.fillRect(QRect(100 + 50 * state, 100, 30, 30), Qt::red);
    };
  };
  CFrameCache cache;
  for (int state = 0; state < 3; ++state) {
    const QImage kept = cache.Update(size, 1.0, scene(state)).copy();
    CFrameCache fresh;
    EXPECT_EQ(kept, fresh.Update(size, 1.0, scene(state)).copy()) << state;
  }
}

// ---- the drawing view's frame -----------------------------------------------------------------

// The frame as the view drew it before it kept one: the whole client area
// asked for, on whatever the window held.
QImage DrawnWhole(CQuantoraDoc& doc, const CViewport& viewport, uint16_t flags, bool dots) {
  QImage image(kFrame, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  painter.setTransform(viewport.LogicalToDeviceTransform());
  CDrawContext dc(painter, false);
  const QRect logical = viewport.LogicalToDeviceTransform()
                            .inverted()
                            .mapRect(QRectF(QRect(QPoint(0, 0), kFrame)))
                            .toAlignedRect()
                            .adjusted(-1, -1, 1, 1);
  dc.SetVisibleRect(logical);
  CDrawingRenderer::Options options;
  options.stepGrid = dots;
  options.drawFlags = flags;
  options.area = logical;
  CDrawingRenderer::Render(dc, doc, options);
  return image;
}

// A 12 m x 8 m room with a column and its wall dimensions, fitted into a
// 640 x 400 view: cells some thirty pixels wide, their labels readable.
struct Room {
  Room() {
    doc.GetSettings().SetDrawingStep(600.0f, 600.0f);
    system = viewscene::AddRoom(doc, 0, 0, 12000, 8000);
    column = viewscene::AddColumn(*system, 4300, 3100, 4900, 3700);
    viewscene::LayOut(doc, system);
    viewscene::AddWallDimensions(doc, system);
    CPanels panels;
    panels.SetItemNumber("P");
    CLight spot;
    spot.SetItemNumber("1");
    spotCode = doc.GetActiveSpace()->GetServices().FindOrAdd(&panels, &spot);
    viewport.SetClientSize(kFrame);
    viewport.SetDotsPerInch(96.0);
    CViewZoom(doc, viewport).BestFit(0xFF);
  }

  CCell* CellAt(double x, double y) {
    return FindCellContaining(system->GetCells(), CFPoint(x, y), CFPoint(1e6, y));
  }
  // The first piece of the main lines, or the first hanger mark, moved up
  // by `dy` without laying out again.
  void MovePiece(double dy) {
    CCeils* piece = system->GetSettings().GetMainLines().GetHead();
    *piece = CCeils(CDPoint(piece->GetStart().x, piece->GetStart().y + dy),
                    CDPoint(piece->GetEnd().x, piece->GetEnd().y + dy), piece->GetKind(),
                    piece->GetNumber());
  }
  void MoveMark(double dy) {
    CHangersGraphic* mark = system->GetSettings().GetHangerMarks().GetHead();
    const auto up = [dy](CDPoint p) { return CDPoint(p.x, p.y + dy); };
    *mark = CHangersGraphic(up(mark->GetSymbolStart()), up(mark->GetSymbolEnd()),
                            up(mark->GetPosition()));
  }
  void MoveColumn(double dx) {
    for (auto& corner : column->GetPointList()) corner->x += dx;
    viewscene::LayOut(doc, system);
  }
  QImage DrawnWhole(bool dots) { return ::DrawnWhole(doc, viewport, flags, dots); }

  CQuantoraDoc doc;
  CGridSystem* system = nullptr;
  CColumn* column = nullptr;
  uint8_t spotCode = 0;
  CViewport viewport;
  uint16_t flags = 0xFF;
};

TEST(ViewFrame, EditsRedrawTheirPlaceWithThePixelsOfAWholeFrame) {
  struct Edit {
    const char* name;
    std::function<void(Room&)> before;
    std::function<void(Room&)> change;
    // Whether far less than the frame is drawn again.
    bool local;
  };
  const auto none = [](Room&) {};
  const Edit edits[] = {
      {"the column moved by a module", none, [](Room& r) { r.MoveColumn(600); }, true},
      {"the column moved by a millimetre", none, [](Room& r) { r.MoveColumn(1); }, true},
      {"a cell selected", none, [](Room& r) { Select(r.system->GetCells(), r.CellAt(900, 900)); },
       true},
      {"a light placed", none, [](Room& r) { r.CellAt(7500, 5100)->SetType(r.spotCode); }, true},
      {"a light taken out", [](Room& r) { r.CellAt(7500, 5100)->SetType(r.spotCode); },
       [](Room& r) { r.CellAt(7500, 5100)->SetType(0); }, true},
      // Each large layer alone, without a new layout.
      {"a cell's corner moved", none,
       [](Room& r) { r.CellAt(9300, 900)->GetCorners().front().x += 150; }, true},
      {"a piece of a main line moved", none, [](Room& r) { r.MovePiece(40); }, true},
      {"a hanger mark moved", none, [](Room& r) { r.MoveMark(40); }, true},
      {"a row picked", none,
       [](Room& r) {
         CGridSettings& settings = r.system->GetSettings();
         settings.SetHighlightMode(CGridDrawing::PenModeMain);
         settings.GetCurrentSegment().SetNumber(settings.GetMainLines().GetHead()->GetNumber());
       },
       false},
      {"the hangers hidden", none, [](Room& r) { r.flags &= ~CDrawingRenderer::kDrawHangers; },
       false},
      {"the view scrolled", none,
       [](Room& r) { r.viewport.ScrollTo(r.viewport.ScrollPosition() + QPoint(37, -11)); }, false},
  };
  for (bool dots : {false, true}) {
    for (const Edit& edit : edits) {
      SCOPED_TRACE(testing::Message() << edit.name << (dots ? ", with dots" : ""));
      Room room;
      edit.before(room);
      CViewFrame frame;
      EXPECT_EQ(frame.Paint(room.doc, room.viewport, room.flags, dots), room.DrawnWhole(dots));
      edit.change(room);
      const QImage& after = frame.Paint(room.doc, room.viewport, room.flags, dots);
      EXPECT_EQ(after, room.DrawnWhole(dots));
      EXPECT_FALSE(frame.Redrawn().isEmpty());
      if (edit.local) {
        EXPECT_LT(Area(frame.Redrawn()), kFrame.width() * kFrame.height() / 4);
      }
      frame.Paint(room.doc, room.viewport, room.flags, dots);
      EXPECT_TRUE(frame.Redrawn().isEmpty()) << "nothing changed since";
    }
  }
}

// With several systems their layers interleave: all of them are drawn as
// the top, over an empty ground.
TEST(ViewFrame, SeveralSystemsKeepTheirOrder) {
  CQuantoraDoc doc;
  viewscene::TwoRooms(doc);
  CViewport viewport;
  viewport.SetClientSize(kFrame);
  viewport.SetDotsPerInch(96.0);
  CViewZoom(doc, viewport).BestFit(0xFF);
  CViewFrame frame;
  EXPECT_EQ(frame.Paint(doc, viewport, 0xFF, false), DrawnWhole(doc, viewport, 0xFF, false));
  CGridSystem* first = doc.GetActiveSpace()->GetGridSystems().GetHead();
  CColumn* column = first->GetColumns().GetList().GetHead();
  for (auto& corner : column->GetPointList()) corner->x += 600;
  viewscene::LayOut(doc, first);
  EXPECT_EQ(frame.Paint(doc, viewport, 0xFF, false), DrawnWhole(doc, viewport, 0xFF, false));
  EXPECT_FALSE(frame.Redrawn().isEmpty());
}

}  // namespace
