/*
 * Draws a small flag into a 32 by 16 image for a numeric icon id, using shared helpers for
 * three-stripe flags and five-pointed stars. DrawFlag picks the drawing by id in one switch, and
 * ids it does not list get a grey field with the words NOT KNOWN. Each case paints over a light
 * grey fill. After the switch, every image gets a one-pixel black frame drawn without
 * antialiasing.
 */
#include "results/guidespecflags.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace guidespec {
namespace {

// All hard-coded pixel coordinates in DrawFlag assume this 32 by 16 size, so changing it means
// moving them too.
constexpr int kW = 32;
constexpr int kH = 16;

void Vertical(QPainter& p, QColor a, QColor b, QColor c) {
  p.fillRect(QRectF(0, 0, kW / 3.0, kH), a);
  p.fillRect(QRectF(kW / 3.0, 0, kW / 3.0, kH), b);
  // The last stripe is one pixel wider and runs to 33, past the right edge, so no column at the
  // right stays grey however the fractional start at 21.33 is rounded.
  p.fillRect(QRectF(2 * kW / 3.0, 0, kW / 3.0 + 1, kH), c);
}

void Horizontal(QPainter& p, QColor a, QColor b, QColor c) {
  p.fillRect(QRectF(0, 0, kW, kH / 3.0), a);
  p.fillRect(QRectF(0, kH / 3.0, kW, kH / 3.0), b);
  p.fillRect(QRectF(0, 2 * kH / 3.0, kW, kH / 3.0 + 1), c);
}

// Ten points alternate between the outer radius and 0.4 of it, 36 degrees apart. Starting at minus
// 90 degrees puts the first tip straight above the centre, since y grows downwards.
void Star(QPainter& p, QPointF centre, double outer, QColor colour) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : outer * 0.4;
    const double a = -M_PI / 2 + i * M_PI / 5;
    star << centre + QPointF(r * std::cos(a), r * std::sin(a));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(star);
}

const QColor kRed(206, 17, 38);
const QColor kBlue(0, 56, 147);
const QColor kWhite(Qt::white);
const QColor kGreen(0, 146, 70);
const QColor kYellow(252, 209, 22);
const QColor kBlack(Qt::black);

}  // namespace

QImage DrawFlag(int icon) {
  // Covers the whole image before drawing, so any pixel a case leaves unpainted shows grey.
  QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::lightGray);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  switch (icon) {
    case 183:
      Vertical(p, kBlue, kWhite, kRed);
      break;  // France
    case 184:
      Horizontal(p, kBlack, kRed, kYellow);
      break;  // Germany
    case 185:
      Vertical(p, kGreen, kWhite, kRed);
      break;   // Italy
    case 186:  // Poland
      p.fillRect(0, 0, kW, kH / 2, kWhite);
      p.fillRect(0, kH / 2, kW, kH / 2, kRed);
      break;
    case 187:  // Slovakia
      Horizontal(p, kWhite, kBlue, kRed);
      p.fillRect(7, 3, 8, 10, kRed);
      p.fillRect(10, 5, 2, 6, kWhite);
      break;
    case 188:
      Vertical(p, kBlack, kYellow, kRed);
      break;  // Belgium
    case 220:
      Horizontal(p, kWhite, kBlue, kRed);
      break;  // Russia
    case 221:
      Vertical(p, kBlue, kYellow, kRed);
      break;  // Romania
    case 223:
      Horizontal(p, kRed, kWhite, kBlue);
      break;   // Netherlands
    case 226:  // Spain
      p.fillRect(0, 0, kW, kH, kRed);
      p.fillRect(0, 4, kW, 8, kYellow);
      break;
    case 228:  // Czech Republic
      p.fillRect(0, 0, kW, kH / 2, kWhite);
      p.fillRect(0, kH / 2, kW, kH / 2, kRed);
      p.setPen(Qt::NoPen);
      p.setBrush(kBlue);
      p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(14, kH / 2.0), QPointF(0, kH)}));
      break;
    case 230:  // Slovenia
      Horizontal(p, kWhite, kBlue, kRed);
      p.fillRect(6, 2, 7, 7, kBlue);
      break;
    case 231:  // Serbia
      Horizontal(p, kRed, kBlue, kWhite);
      p.fillRect(7, 3, 7, 9, kRed);
      break;
    case 232:
      Horizontal(p, kWhite, kGreen, kRed);
      break;  // Bulgaria
    case 233:
      Horizontal(p, kRed, kWhite, kGreen);
      break;   // Hungary
    case 234:  // Croatia
      Horizontal(p, kRed, kWhite, kBlue);
      // Checks fall on rows 4, 6, 8 and 10 and columns 13, 15 and 17. The term (y / 2) % 2 is 0
      // for rows 4 and 8 and 1 for rows 6 and 10, so alternate rows shift one pixel right and form
      // a checkerboard.
      for (int y = 4; y < 11; y += 2) {
        for (int x = 13; x < 19; x += 2) p.fillRect(x + (y / 2) % 2, y, 1, 1, kRed);
      }
      break;
    case 182: {  // United Kingdom
      p.fillRect(0, 0, kW, kH, kBlue);
      // White diagonals 3 pixels wide come first, then 1-pixel red ones over them, so the red
      // keeps a white edge. The crosses follow the same order: white 6 wide, centred on column 16
      // and row 8, then red 4 wide.
      p.setPen(QPen(kWhite, 3));
      p.drawLine(0, 0, kW, kH);
      p.drawLine(0, kH, kW, 0);
      p.setPen(QPen(kRed, 1));
      p.drawLine(0, 0, kW, kH);
      p.drawLine(0, kH, kW, 0);
      p.fillRect(13, 0, 6, kH, kWhite);
      p.fillRect(0, 5, kW, 6, kWhite);
      p.fillRect(14, 0, 4, kH, kRed);
      p.fillRect(0, 6, kW, 4, kRed);
      break;
    }
    case 225: {  // European Union
      p.fillRect(0, 0, kW, kH, kBlue);
      // Antialiasing is turned on here because these stars, of outer radius 1.4 on a circle of
      // radius 5.5, would be lost as whole pixels.
      p.setRenderHint(QPainter::Antialiasing, true);
      for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        Star(p, QPointF(16 + 5.5 * std::cos(a), 8 + 5.5 * std::sin(a)), 1.4, kYellow);
      }
      break;
    }
    case 239: {  // United States
      // Thirteen stripes are squeezed into 16 rows. For example, y * 13 / 16 gives 0 for rows 0
      // and 1, 1 for row 2 and 2 for row 3, so red takes the even stripes, white the odd, and some
      // stripes get two rows.
      for (int y = 0; y < kH; ++y) p.fillRect(0, y, kW, 1, (y * 13 / kH) % 2 ? kWhite : kRed);
      p.fillRect(0, 0, 14, 9, kBlue);
      for (int y = 1; y < 9; y += 2) {
        for (int x = 1; x < 14; x += 2) p.fillRect(x, y, 1, 1, kWhite);
      }
      break;
    }
    case 257: {  // China
      p.fillRect(0, 0, kW, kH, kRed);
      p.setRenderHint(QPainter::Antialiasing, true);
      Star(p, QPointF(6, 5), 3.5, kYellow);
      Star(p, QPointF(11, 2), 1, kYellow);
      Star(p, QPointF(13, 5), 1, kYellow);
      Star(p, QPointF(13, 8), 1, kYellow);
      Star(p, QPointF(11, 10), 1, kYellow);
      break;
    }
    default: {  // NOT KNOWN
      p.fillRect(0, 0, kW, kH, QColor(160, 160, 160));
      QFont font(QStringLiteral("Sans"));
      font.setPixelSize(6);
      font.setBold(true);
      p.setFont(font);
      p.setPen(kBlack);
      p.drawText(QRect(0, 0, kW, kH), Qt::AlignCenter | Qt::TextWordWrap,
                 QStringLiteral("NOT KNOWN"));
      break;
    }
  }
  // Antialiasing is turned off again because the European Union and China cases leave it on, and
  // the frame would otherwise blur.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(kBlack, 1));
  p.setBrush(Qt::NoBrush);
  // With a one-pixel pen, a rectangle of kW - 1 by kH - 1 outlines exactly columns 0 to 31 and
  // rows 0 to 15.
  p.drawRect(0, 0, kW - 1, kH - 1);
  p.end();
  return image;
}

}  // namespace guidespec
