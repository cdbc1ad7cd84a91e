/*
 * The Legend property page shows the legend's current font face and lets the user choose another
 * one in the standard font dialog. Each time the page is initialised, the model is loaded with the
 * primary screen's vertical resolution. The model keeps heights as negative pixel counts, and
 * point sizes are turned into pixels of that screen. OK saves the model. RunLegendProperties shows
 * this page alone in a sheet that has no Apply button.
 */
#include "view/ui/legendprop.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "platform/stringtable.h"
#include "platform/ui/propertysheet.h"

namespace {

// The primary screen's vertical resolution in whole dots per inch; it falls back to 96 when there
// is no primary screen or it reports zero or less.
int ScreenDpiY() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int dpi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 0;
  return dpi > 0 ? dpi : 96;
}

}  // namespace

CLegendProp::CLegendProp(QWidget* parent) : CPropertyPage(tr("Legend"), parent) {
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(tr("Current font:"), this), 0, 0);
  m_faceLabel = new QLabel(this);
  m_faceLabel->setObjectName(QStringLiteral("legendFont"));
  m_faceLabel->setTextFormat(Qt::PlainText);
  layout->addWidget(m_faceLabel, 0, 1);
  m_change = new QPushButton(tr("Change &Font ..."), this);
  m_change->setToolTip(tr("Choose the font of the legend text"));
  layout->addWidget(m_change, 1, 0, 1, 2, Qt::AlignLeft);
  layout->setRowStretch(2, 1);
  connect(m_change, &QPushButton::clicked, this, &CLegendProp::ChangeFont);
}

void CLegendProp::OnInitPage() {
  // The face label is filled only after Load, so it shows the model's font as it was just read.
  m_form.Load(ScreenDpiY());
  m_faceLabel->setText(m_form.Face());
}

void CLegendProp::OnOK() { m_form.Save(); }

void CLegendProp::TakeFont(const QFont& font) {
  // A pixel size is the character height (negative); a point size is
  // turned into pixels of this screen.
  int pixels = font.pixelSize();
  // Example: a 12 pt font on a 96 dpi screen gives 12 * 96 / 72 = 16 pixels, stored as -16.
  if (pixels <= 0) pixels = static_cast<int>(std::lround(font.pointSizeF() * ScreenDpiY() / 72));
  // The floor of 1 keeps the stored height at -1 or less even when the font reports no usable
  // size.
  m_form.SetFont(font.family(), -std::max(1, pixels));
  m_faceLabel->setText(m_form.Face());
}

void CLegendProp::ChangeFont() {
  QFont current(m_form.Face());
  // The model's height is negative, so its absolute value is the pixel size; a height of 0 still
  // opens the dialog at 1 pixel.
  current.setPixelSize(std::max(1, std::abs(m_form.Height())));
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, current, this, tr("Legend Font"));
  // Cancelling the dialog leaves the model and the label unchanged.
  if (ok) TakeFont(font);
}

bool RunLegendProperties(QWidget* parent) {
  CPropertySheet sheet(CStringTable::Load(CLegendPropModel::kSheetTitle), parent);
  sheet.SetApplyButtonShown(false);
  sheet.AddPage(new CLegendProp);
  return sheet.exec() == QDialog::Accepted;
}
