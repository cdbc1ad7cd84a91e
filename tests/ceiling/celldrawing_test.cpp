#include "ceiling/celldrawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ceiling/cellselection.h"
#include "ceiling/light.h"
#include "ceiling/panels.h"
#include "ceiling/services.h"
#include "cellnetfixture.h"
#include "geometry/drawcontext.h"
#include "geometry/transfer.h"
#include "testsupport.h"

namespace {

// The four cells of a 1200 x 1200 room painted at 1 pixel per logical unit
// (the default zoom: 0.2 logical units per mm), with a margin of 10 pixels.
class CellDrawing : public testing::Test {
 protected:
  void SetUp() override {
    f.SetRoom({{0, 0}, {1200, 0}, {1200, 1200}, {0, 1200}});
    f.Generate(CellNetFixture::MainVertical, 600, 600);
    ASSERT_EQ(f.Trace(), CellTraceStatus::Complete);
    CPanels panels;
    panels.SetItemNumber("P");
    CLight modular;
    modular.SetItemNumber("2");
    CLight spot;
    spot.SetItemNumber("1");
    panelCode = services.FindOrAdd(&panels, nullptr);
    modularCode = services.FindOrAdd(nullptr, &modular);
    spotCode = services.FindOrAdd(&panels, &spot);
    CellAt(900, 300)->SetType(modularCode);
    CellAt(300, 900)->SetType(panelCode);
    CellAt(900, 900)->SetType(spotCode);
  }
  CCell* CellAt(float x, float y) {
    return testsupport::Required(FindCellContaining(f.cells, CFPoint(x, y), CFPoint(5000, y)),
                                 QString("a cell at (%1, %2)").arg(x).arg(y));
  }
  QImage Render(double lightSize) {
    QImage image(260, 260, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDrawContext::MapLogicalToDevice(painter, 1.0, QPointF(-10, 250));
    painter.setPen(QPen(Qt::black));
    CDrawContext dc(painter, false);
    Draw(f.cells, dc, &services, transfer, 0, lightSize);
    DrawSelection(f.cells, dc, transfer, lightSize);
    return image;
  }
  // The colour at the model point (x, y) mm.
  static QColor At(const QImage& image, double x, double y) {
    return image.pixelColor(static_cast<int>(x * 0.2) + 10, 250 - static_cast<int>(y * 0.2));
  }

  CellNetFixture f;
  CServices services;
  CTransfer transfer;
  uint8_t panelCode = 0;
  uint8_t modularCode = 0;
  uint8_t spotCode = 0;
};

TEST_F(CellDrawing, ServicesFillTheirCells) {
  Select(f.cells, CellAt(300, 300));
  const QImage image = Render(600);
  struct Probe {
    double x;
    double y;
    QColor colour;
  };
  const Probe probes[] = {
      {150, 150, Qt::white},                 // plain cell: outline only
      {0, 300, QColor(255, 0, 0)},           // its wall, selected
      {150, 1050, QColor(192, 192, 192)},    // another panel
      {750, 150, QColor(0, 0, 0)},           // modular light: the cross
      {1100, 300, QColor(255, 255, 255)},    // and its white fill
      {900, 900 - 90, QColor(255, 255, 0)},  // spot light in a panel
      {660, 1140, QColor(192, 192, 192)},    // the panel around it
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
    EXPECT_EQ(At(image, p.x, p.y), p.colour);
  }
}

TEST_F(CellDrawing, SpotLightCircleScalesWithTheLightSize) {
  // Three quarters of the light size, at most 200 mm across.
  struct Case {
    double lightSize;
    double inside;
    double outside;
  };
  for (const Case& c : {Case{600, 90, 115}, Case{120, 40, 55}}) {
    SCOPED_TRACE(c.lightSize);
    const QImage image = Render(c.lightSize);
    EXPECT_EQ(At(image, 900 - c.inside, 900), QColor(255, 255, 0));
    EXPECT_EQ(At(image, 900 - c.outside, 900), QColor(192, 192, 192));
  }
}

TEST_F(CellDrawing, CellsWithoutAServiceAreNotDrawn) {
  CellAt(300, 300)->SetType(200);
  CellAt(300, 900)->SetType(0);
  const QImage image = Render(600);
  // The walls shared with drawn cells are there; the fill of the panel is not.
  EXPECT_EQ(At(image, 150, 1050), QColor(Qt::white));
}

}  // namespace
