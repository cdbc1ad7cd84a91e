#pragma once
// A small drawing widget for the annotation journeys: it paints the active
// space's shapes of a document at one logical unit per pixel, with the
// model origin 50 pixels in from the top-left corner, and hands mouse events
// to the annotation tools as the drawing view does.

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "annotations/annotationtools.h"
#include "annotations/paintmanager.h"
#include "annotations/ui/annotationmenu.h"
#include "annotations/ui/widgetpaintview.h"
#include "document/quantoradoc.h"
#include "geometry/drawcontext.h"

class SketchView : public QWidget {
 public:
  explicit SketchView(CQuantoraDoc& doc) : m_doc(doc), m_view(this, [] { return Mapping(); }) {
    resize(400, 300);
    m_doc.GetActiveSpace()->GetTransfer().SetZoom(500);  // a millimetre per logical unit
  }

  static QTransform Mapping() { return CDrawContext::LogicalTransform(1.0, QPointF(-50, 50)); }
  CPaintManager& Manager() { return *m_doc.GetActiveSpace()->GetPaintManager(); }
  IPaintView& PaintView() { return m_view; }
  // The pixel of a model point.
  static QPoint Pixel(double x, double y) { return Mapping().map(QPoint(int(x), int(y))); }
  int menusShown = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setTransform(Mapping());
    CDrawContext dc(painter, false);
    Manager().DrawAll(dc, m_doc.GetActiveSpace()->GetTransfer());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) CAnnotationTools::LeftButtonDown(Manager(), m_view);
    if (e->button() == Qt::RightButton &&
        CAnnotationTools::RightButtonDown(Manager()) == CAnnotationTools::RightPress::kShowMenu) {
      ++menusShown;
      CAnnotationMenu::Run(Manager(), m_view, mapToGlobal(e->position().toPoint()), this);
    }
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) CAnnotationTools::LeftButtonUp(Manager(), m_view, Model(e));
    if (e->button() == Qt::RightButton)
      CAnnotationTools::RightButtonUp(Manager(), m_view, Model(e));
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    CAnnotationTools::MouseMove(Manager(), m_view, Model(e));
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) CAnnotationTools::DoubleClick(Manager(), m_view, Model(e));
  }

 private:
  CDPoint Model(QMouseEvent* e) const {
    const QPoint logical = Mapping().inverted().map(e->position().toPoint());
    return m_doc.GetActiveSpace()->GetTransfer().LogicalToWorld(logical.x(), logical.y());
  }

  CQuantoraDoc& m_doc;
  CWidgetPaintView m_view;
};
