/*
 * A QPainter opened on this device gets the nested Engine from paintEngine(), which holds a
 * pointer back to the device. drawTextItem appends each text to the device's list, and every other
 * drawing call is dropped. metric() describes a fixed page, so layout code that measures the
 * device gets stable sizes.
 */
#pragma once
// A paint device that keeps the texts painted on it, in painting order, so
// a test can read what a page says.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QStringList>
#include <QTextItem>

class CTextRecorder : public QPaintDevice {
 public:
  CTextRecorder() : m_engine(this) {}
  // paintEngine() is const but must hand out a mutable engine, hence the const_cast on the member.
  QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&m_engine); }
  const QStringList& Texts() const { return m_texts; }
  void Clear() { m_texts.clear(); }

 protected:
  // The sizes agree with each other: 2100 x 2970 dots at 254 dpi is 2100 / 254 * 25.4 = 210 mm by
  // 297 mm.
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return 2100;
      case PdmHeight:
        return 2970;
      case PdmWidthMM:
        return 210;
      case PdmHeightMM:
        return 297;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 254;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 1 << 24;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    explicit Engine(CTextRecorder* device) : QPaintEngine(AllFeatures), m_device(device) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Lines, rectangles and fills end here; only the texts are kept.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    // Only the item's text is kept, appended in painting order; its position and font are dropped.
    void drawTextItem(const QPointF&, const QTextItem& item) override {
      m_device->m_texts << item.text();
    }
    Type type() const override { return User; }

   private:
    CTextRecorder* m_device;
  };

  // m_engine only stores the device pointer in its constructor, so building it from `this` in the
  // initializer is enough.
  Engine m_engine;
  QStringList m_texts;
};
