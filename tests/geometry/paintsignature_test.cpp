// Which tiles a drawing call signs: those its box reaches, and for a solid
// line along a pixel row only those near the part that changed.
#include "geometry/paintsignature.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>

namespace {

constexpr int kTile = CPaintSignature::kTile;

class PaintSignatureTest : public testing::Test {
 protected:
  // The tiles whose signature `draw` changes from that of an empty painting.
  std::vector<int> Changed(const std::function<void(QPainter&)>& draw) {
    signature.Clear();
    const std::vector<uint64_t> blank = signature.Tiles();
    {
      QPainter painter(&signature);
      draw(painter);
    }
    std::vector<int> tiles;
    for (size_t i = 0; i < blank.size(); ++i)
      if (signature.Tiles()[i] != blank[i]) tiles.push_back(static_cast<int>(i));
    return tiles;
  }
  // Tile index of (column, row).
  static int T(int column, int row) { return row * 5 + column; }

  QImage like{10, 10, QImage::Format_ARGB32_Premultiplied};
  // Five tiles across, three down, the last row cut short.
  CPaintSignature signature{QSize(5 * kTile, 2 * kTile + 2), like};
};

TEST_F(PaintSignatureTest, CallsSignTheTilesTheirBoxReaches) {
  ASSERT_EQ(signature.Columns(), 5);
  ASSERT_EQ(signature.Rows(), 3);
  struct Case {
    const char* call;
    std::function<void(QPainter&)> draw;
    std::vector<int> tiles;
  };
  const double mid = kTile / 2.0;
  const Case cases[] = {
      {"a fill inside one tile",
       [&](QPainter& p) { p.fillRect(QRectF(mid - 4, mid - 4, 8, 8), Qt::red); },
       {T(0, 0)}},
      {"a fill over a corner of four",
       [&](QPainter& p) { p.fillRect(QRectF(kTile - 4, kTile - 4, 8, 8), Qt::red); },
       {T(0, 0), T(1, 0), T(0, 1), T(1, 1)}},
      {"a line beyond the device",
       [&](QPainter& p) { p.drawLine(QPointF(-50, -50), QPointF(-9, -9)); },
       {}},
      {"a row across the device and beyond",
       [&](QPainter& p) { p.drawLine(QPointF(-50, kTile + mid), QPointF(6 * kTile, kTile + mid)); },
       {T(0, 1), T(1, 1), T(2, 1), T(3, 1), T(4, 1)}},
      {"a slanted line: its whole box",
       [&](QPainter& p) { p.drawLine(QPointF(mid, mid), QPointF(kTile + mid, kTile + mid)); },
       {T(0, 0), T(1, 0), T(0, 1), T(1, 1)}},
      {"text in the middle of a tile",
       [&](QPainter& p) {
         p.setFont(QFont("Sans", 1));
         p.drawText(QPointF(2 * kTile + mid, kTile + mid), ".");
       },
       {T(2, 1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(Changed(c.draw), c.tiles);
  }
}

// A long row cut at one place: the tiles away from the cut see the same
// line as before.
TEST_F(PaintSignatureTest, RowsSignOnlyWhatEachTileSees) {
  const double y = kTile + 10.5;
  const auto tiles = [&](const std::function<void(QPainter&)>& draw) {
    signature.Clear();
    {
      QPainter painter(&signature);
      draw(painter);
    }
    return signature.Tiles();
  };
  const std::vector<uint64_t> whole =
      tiles([&](QPainter& p) { p.drawLine(QPointF(1, y), QPointF(5 * kTile - 1, y)); });
  const std::vector<uint64_t> cut = tiles([&](QPainter& p) {
    p.drawLine(QPointF(1, y), QPointF(2 * kTile + 10, y));
    p.drawLine(QPointF(2 * kTile + 20, y), QPointF(5 * kTile - 1, y));
  });
  std::vector<int> differ;
  for (size_t i = 0; i < whole.size(); ++i)
    if (whole[i] != cut[i]) differ.push_back(static_cast<int>(i));
  EXPECT_EQ(differ, std::vector<int>{T(2, 1)});
}

}  // namespace
