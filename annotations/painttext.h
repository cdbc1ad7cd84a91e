#pragma once
// A line of text at one model point, its top-left corner. Drawn in the
// application font at a fixed pixel size on an opaque white box, so it keeps
// its size at every zoom and is not erased by drawing it again.

#include <QRect>
#include <QSize>
#include <QString>

#include "annotations/paintbase.h"

class CPaintText : public CPaintBase {
 public:
  // Pixel size of the text's font on a 96-dpi device.
  static constexpr int kPixelSize = 13;

  CPaintText() : CPaintBase(kText) { m_mode = kModeFinished; }
  // Asks for the text (an annotation-text question of the user-interface
  // seam). On OK the shape takes the text and `created` is set TRUE;
  // otherwise the shape keeps no text and no point and `created` is FALSE.
  CPaintText(const CDPoint& point, bool* created);

  const QString& GetText() const { return m_text; }
  void SetText(const QString& text) { m_text = text; }

  void Draw(CDrawContext& dc, const CTransfer& transfer) override;
  void Offset(const CDPoint& delta) override;
  // Texts keep no bounds.
  void RecalcBounds() override {}
  double DistanceTo(const CDPoint& point, double pixelsPerLogical,
                    const CTransfer& transfer) override;

  // The text's size in pixels at `dpiScale` times 96 dpi.
  static QSize MeasurePixels(const QString& text, double dpiScale = 1.0);
  // The text's box in logical units: from the text point to the right and
  // downward (y up), measured at `pixelsPerLogical`.
  QRect GetTextRect(double pixelsPerLogical, const CTransfer& transfer) const;

 private:
  QString m_text;
};
