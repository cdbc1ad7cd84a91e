/*
 * Draws a ceiling grid's line lists and hanger marks through a draw context. Draw sends the main
 * lines, then the cross and channel lines, to DrawLineList, which walks a list in order and treats
 * a piece as continuing a run when it starts exactly where the previous drawn piece ended. With a
 * paint signature, each visible piece is registered with its bounds and a key of everything that
 * decides its look, and nothing is stroked. Without one, pieces outside the visible area are
 * culled, stroked into one batch per pen with joint marks, and flushed together. Hanger marks come
 * after the lists drawn with pen mode 1, and the caller's pen is put back.
 */
#include "ceiling/griddrawing.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <algorithm>
#include <cmath>

#include "geometry/drawcontext.h"
#include "geometry/geomfunctions.h"
#include "geometry/linebatch.h"
#include "geometry/paintsignature.h"
#include "geometry/transfer.h"

namespace {

// Round caps and joins make short strokes and the corners of the joint triangles end rounded
// rather than square.
QPen MakePen(Qt::PenStyle style, int width, const QColor& colour) {
  QPen pen(colour);
  pen.setStyle(style);
  pen.setWidth(width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// Distance of the joint mark's base from its apex beyond the mark size, mm.
constexpr int kJointMarkBase = 20;

// What besides the items decides how a layer is drawn: the pen the caller
// left, the mapping to the device and the painter's drawing state.
CPaintSignature::Key LayerKey(const QPainter& painter, const CTransfer& transfer) {
  CPaintSignature::Key key;
  key.Add(painter.pen())
      .Add(painter.deviceTransform())
      .Add(static_cast<int>(painter.hasClipping()))
      .Add(painter.opacity())
      .Add(static_cast<int>(painter.compositionMode()))
      .Add(static_cast<int>(painter.renderHints()))
      .Add(static_cast<int>(transfer.GetZoom()))
      .Add(transfer.GetOffset().x, transfer.GetOffset().y);
  return key;
}

}  // namespace

void CGridDrawing::Draw(const CGridSettings& settings, CDrawContext& dc, uint16_t flags,
                        const CTransfer& transfer) {
  // Without a grid, nothing is drawn, hanger marks included.
  if (!settings.HasGrid()) return;
  // Hanger marks are drawn only with pen mode 1, so this pass never draws them; the cross-line
  // pass does.
  DrawLineList(settings, settings.GetMainLines(), dc, flags, transfer, PenModeMain);
  DrawLineList(settings, settings.GetCrossLines(), dc, flags, transfer, PenModeOther);
  // Without channel lines the second pass would only draw the hanger marks
  // again where they already lie on top.
  if (!settings.GetChannelLines().IsEmpty())
    DrawLineList(settings, settings.GetChannelLines(), dc, flags, transfer, PenModeOther);
}

void CGridDrawing::DrawLineList(const CGridSettings& settings, const CGridSettings::LineList& list,
                                CDrawContext& dc, uint16_t flags, const CTransfer& transfer,
                                uint16_t penMode) {
  QPainter& painter = dc.Painter();
  const QPen mainRunnerPen = MakePen(Qt::SolidLine, 5, QColor(128, 128, 128));
  const QPen channelPen = MakePen(Qt::DashLine, 4, QColor(0, 0, 255));
  const QPen jointPen = MakePen(Qt::SolidLine, 5, QColor(0, 0, 255));
  const QPen shortTeePen = MakePen(Qt::SolidLine, 3, QColor(192, 192, 192));
  const QPen highlightPen = MakePen(Qt::SolidLine, 5, QColor(255, 0, 0));
  // Long cross tees keep the pen the caller had selected.
  const QPen entryPen = painter.pen();

  const bool band = settings.IsBandGrid() != 0;
  const uint16_t pickedRow = settings.GetCurrentSegment().GetNumber();
  // Only the list whose pen mode matches the highlight mode marks its picked row, so at most one
  // of the three passes shows red.
  const bool highlight = settings.GetHighlightMode() == penMode;
  // Pieces (0,0)-(1200,0) then (1200,0)-(2400,0) make a run: the second piece gets a joint mark at
  // (1200,0).
  bool hasPrevious = false;
  CDPoint previousEnd;
  // Pieces wholly outside the visible part are skipped; the margin holds
  // their joint marks.
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  // With a band length of 100, this gives 60 + 20 + 100 = 180 mm, plus ten logical units in world
  // length.
  const double margin = kJointMarkSize + kJointMarkBase + (band ? settings.GetBandLength() : 0.0) +
                        transfer.LogicalToWorldLength(10);
  // When no visible rectangle is given, culling is off and every piece is drawn.
  const bool culling = dc.VisibleModelRect(transfer, margin, minX, minY, maxX, maxY);

  // This branch only registers items and returns; the strokes below are not made.
  if (CPaintSignature* signature = dc.Signature()) {
    // Each piece signs what decides its strokes and marks.
    const uint64_t base = LayerKey(painter, transfer)
                              .Add(static_cast<int>(flags))
                              .Add(static_cast<int>(band))
                              .Add(settings.GetBandLength())
                              .Add(static_cast<int>(highlight))
                              .Value();
    const QTransform toDevice = painter.deviceTransform();
    const double reach = std::max({CPaintSignature::Reach(entryPen, toDevice),
                                   CPaintSignature::Reach(mainRunnerPen, toDevice),
                                   CPaintSignature::Reach(channelPen, toDevice)});
    CSignedItems items(*signature, painter, transfer, base, margin, reach);
    for (const auto& seg : list) {
      const uint8_t kind = seg->GetKind();
      const bool drawn = (kind == CCeils::KindMainRunner && (flags & FlagMainRunners)) ||
                         (kind == CCeils::KindLongCrossTee && (flags & FlagLongCrossTees)) ||
                         (kind == CCeils::KindShortCrossTee && (flags & FlagShortCrossTees)) ||
                         (kind == CCeils::KindChannel && (flags & FlagChannels));
      if (!drawn) continue;
      const CDPoint start = seg->GetStart();
      const CDPoint end = seg->GetEnd();
      const bool continues = hasPrevious && previousEnd == start;
      const bool middle = band && seg->GetState() == CCeils::StateBandMiddle;
      const bool picked = highlight && seg->GetNumber() == pickedRow;
      // The kind takes the low byte, and the middle, picked and continues flags take bits 8 to 10,
      // so a change in any of them changes the key.
      const uint64_t key = CPaintSignature::Key()
                               .Add(start.x, start.y)
                               .Add(end.x, end.y)
                               .Add(static_cast<uint64_t>(kind) | uint64_t{middle} << 8 |
                                    uint64_t{picked} << 9 | uint64_t{continues} << 10)
                               .Value();
      items.Add(std::min(start.x, end.x), std::min(start.y, end.y), std::max(start.x, end.x),
                std::max(start.y, end.y), key);
      // Only kinds that are drawn move the run on, as in the stroking branch, so both branches
      // agree on which pieces continue.
      hasPrevious = true;
      previousEnd = end;
    }
    items.Finish();
    if ((flags & FlagHangers) && penMode == PenModeOther) DrawHangerMarks(settings, dc, transfer);
    return;
  }

  // Lines are collected per pen and drawn together; the picked row last, on
  // top.
  CLineBatch mainBatch(painter, mainRunnerPen), entryBatch(painter, entryPen),
      shortBatch(painter, shortTeePen), channelBatch(painter, channelPen),
      jointBatch(painter, jointPen), highlightBatch(painter, highlightPen);
  // Pens are matched by address, and any other pen falls to the caller's pen.
  const auto batchOf = [&](const QPen* pen) -> CLineBatch& {
    if (pen == &mainRunnerPen) return mainBatch;
    if (pen == &shortTeePen) return shortBatch;
    if (pen == &channelPen) return channelBatch;
    if (pen == &highlightPen) return highlightBatch;
    return entryBatch;
  };
  // The four points of a closed triangle give its three sides as separate lines.
  const auto addJointMark = [&](CLineBatch& batch, CDPoint start, CDPoint end, int size) {
    QPoint triangle[4];
    JointMarkPoints(start, end, transfer, size, triangle);
    for (int i = 0; i < 3; ++i) batch.Add(triangle[i], triangle[i + 1]);
  };

  for (const auto& seg : list) {
    const uint8_t kind = seg->GetKind();
    const QPen* pen = nullptr;
    bool stroke = true;
    if (kind == CCeils::KindMainRunner && (flags & FlagMainRunners)) {
      pen = &mainRunnerPen;
      // The middle line of a band is drawn by its joint marks only.
      if (band && seg->GetState() == CCeils::StateBandMiddle) stroke = false;
    } else if (kind == CCeils::KindLongCrossTee && (flags & FlagLongCrossTees)) {
      pen = &entryPen;
    } else if (kind == CCeils::KindShortCrossTee && (flags & FlagShortCrossTees)) {
      pen = &shortTeePen;
    } else if (kind == CCeils::KindChannel && (flags & FlagChannels)) {
      pen = &channelPen;
    } else {
      // A skipped piece leaves previousEnd as it was, so the next drawn piece can still join the
      // one before.
      continue;  // not drawn, and no joint with the next piece
    }
    // The highlight pen overrides the kind's pen, but a band's middle line still draws only its
    // joint marks.
    if (highlight && seg->GetNumber() == pickedRow) pen = &highlightPen;

    const CDPoint start = seg->GetStart();
    const CDPoint end = seg->GetEnd();
    // A culled piece still moves the run on, so a visible piece after it keeps its joint mark.
    if (culling && (std::max(start.x, end.x) < minX || std::min(start.x, end.x) > maxX ||
                    std::max(start.y, end.y) < minY || std::min(start.y, end.y) > maxY)) {
      hasPrevious = true;
      previousEnd = end;
      continue;
    }
    CLineBatch& batch = batchOf(pen);
    if (stroke) batch.Add(transfer.WorldToLogical(start), transfer.WorldToLogical(end));

    // Ends are compared exactly, so pieces that are only nearly touching start no joint.
    const bool continues = hasPrevious && previousEnd == start;
    if (continues && kind == CCeils::KindMainRunner) {
      // The band length is truncated to whole millimetres: 100.7 gives a mark of size 100.
      const int size = (band && seg->GetState() == CCeils::StateBandMiddle)
                           ? static_cast<int>(settings.GetBandLength())
                           : kJointMarkSize;
      // A main-runner joint uses the runner's own batch, red when its row is picked; channel
      // joints always use the solid blue joint pen.
      addJointMark(batch, start, end, size);
    } else if (continues && kind == CCeils::KindChannel) {
      addJointMark(jointBatch, start, end, kJointMarkSize);
    }
    hasPrevious = true;
    previousEnd = end;
  }
  // Batches are flushed in this order, so later ones lie on top and the picked row is drawn last.
  for (CLineBatch* batch :
       {&mainBatch, &entryBatch, &shortBatch, &channelBatch, &jointBatch, &highlightBatch})
    batch->Flush();

  // The marks lie on top of the lines of every list drawn with pen mode 1.
  if ((flags & FlagHangers) && penMode == PenModeOther) DrawHangerMarks(settings, dc, transfer);
  // Restores the pen the caller had when DrawLineList was entered.
  painter.setPen(entryPen);
}

void CGridDrawing::JointMarkPoints(CDPoint start, CDPoint end, const CTransfer& transfer, int size,
                                   QPoint triangle[4]) {
  CFPoint o1, o2, o3, o4;
  // Offsets the start sideways by `size`, then offsets from o1 across the line o1-o2 by `size` +
  // 20. With a size of 60, the second offset is 80 mm.
  PerpendicularOffsetPoints(start, end, start, size, &o1, &o2);
  PerpendicularOffsetPoints(o1, o2, o1, size + kJointMarkBase, &o3, &o4);
  triangle[0] = transfer.WorldToLogical(o2);
  triangle[1] = transfer.WorldToLogical(o3);
  triangle[2] = transfer.WorldToLogical(o4);
  triangle[3] = triangle[0];
}

void CGridDrawing::DrawJointMark(CDrawContext& dc, CDPoint start, CDPoint end,
                                 const CTransfer& transfer, int size) {
  QPoint triangle[4];
  JointMarkPoints(start, end, transfer, size, triangle);
  // The four points, the last equal to the first, draw the closed triangle with the painter's
  // current pen.
  dc.Painter().drawPolyline(triangle, 4);
}

void CGridDrawing::DrawHangerMarks(const CGridSettings& settings, CDrawContext& dc,
                                   const CTransfer& transfer) {
  QPainter& painter = dc.Painter();
  const QPen markPen = MakePen(Qt::SolidLine, 5, QColor(0, 127, 0));
  if (CPaintSignature* signature = dc.Signature()) {
    const double reach = CPaintSignature::Reach(markPen, painter.deviceTransform());
    const uint64_t base = LayerKey(painter, transfer).Add(markPen).Value();
    // The items here get a margin of 1.0, not the joint-mark margin of the line lists, because a
    // hanger mark's bounds already enclose its symbol.
    CSignedItems items(*signature, painter, transfer, base, 1.0, reach);
    for (const auto& mark : settings.GetHangerMarks()) {
      const CDPoint a = mark->GetSymbolStart(), b = mark->GetSymbolEnd();
      const CDPoint p = mark->GetPosition();
      const float half = static_cast<float>(mark->GetSymbolLength() / 2.0);
      const uint64_t key = CPaintSignature::Key()
                               .Add(a.x, a.y)
                               .Add(b.x, b.y)
                               .Add(p.x, p.y)
                               .Add(mark->GetSymbolLength())
                               .Value();
      // The bounds hold both ends of the symbol and the position, widened by half the symbol
      // length each way.
      items.Add(std::min({a.x, b.x, p.x - half}), std::min({a.y, b.y, p.y - half}),
                std::max({a.x, b.x, p.x + half}), std::max({a.y, b.y, p.y + half}), key);
    }
    return;
  }
  const QPen previous = painter.pen();
  CLineBatch batch(painter, markPen);
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  // Marks are culled by their position only, with a 200 mm margin around the visible area.
  const bool culling = dc.VisibleModelRect(transfer, 200.0, minX, minY, maxX, maxY);
  for (const auto& mark : settings.GetHangerMarks()) {
    if (culling) {
      const CDPoint p = mark->GetPosition();
      if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) continue;
    }
    // Seen from afar a mark falls within one logical unit: both its strokes
    // are that unit's point, which the solid opaque mark pen draws the same
    // once as twice. The cross stroke lies within half the symbol's length
    // of the hanger (a millimetre more for rounding).
    const CDPoint p = mark->GetPosition(), a = mark->GetSymbolStart(), b = mark->GetSymbolEnd();
    // A symbol 100 long gives a reach of 51.
    const double reach = mark->GetSymbolLength() / 2.0 + 1.0;
    // The casts keep every value in each initializer list the same type.
    const double x0 = std::min({a.x, b.x, static_cast<float>(p.x - reach)});
    const double y0 = std::min({a.y, b.y, static_cast<float>(p.y - reach)});
    const double x1 = std::max({a.x, b.x, static_cast<float>(p.x + reach)});
    const double y1 = std::max({a.y, b.y, static_cast<float>(p.y + reach)});
    // When a bound is not finite, the single-point shortcut is skipped and the full mark is added.
    if (std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)) {
      const QPoint lo = transfer.WorldToLogical(CFPoint(x0, y0));
      // When both corners fall on one logical point, a single zero-length stroke stands for the
      // whole mark.
      if (lo == transfer.WorldToLogical(CFPoint(x1, y1))) {
        batch.Add(lo, lo);
        continue;
      }
    }
    mark->AddTo(batch, transfer);
  }
  batch.Flush();
  painter.setPen(previous);
}
