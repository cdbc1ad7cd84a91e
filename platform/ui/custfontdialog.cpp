/*
 * Forces Qt's own widget font dialog so that its family, style and size controls exist as child
 * widgets. It disables the style and size controls as the caller asked. ChosenFont then puts the
 * initial font's style and size back over whatever was picked for the disabled parts.
 */
#include "platform/ui/custfontdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>

CCustFontDialog::CCustFontDialog(bool styleEnabled, bool sizeEnabled, const QFont& initial,
                                 QWidget* parent)
    : QFontDialog(initial, parent),
      m_sizeEnabled(sizeEnabled),
      m_styleEnabled(styleEnabled),
      m_initial(initial) {
  // The lists of the dialog of our own are disabled by their place: family,
  // style, size, in that order.
  setOption(QFontDialog::DontUseNativeDialog);
  DisableLists();
}

void CCustFontDialog::DisableLists() {
  const QList<QListView*> lists = findChildren<QListView*>();
  const QList<QLineEdit*> edits = findChildren<QLineEdit*>();
  // Lists and line edits are taken by position, 1 for style and 2 for size. When fewer than three
  // are found, nothing is disabled.
  if (lists.size() >= 3) {
    lists[1]->setEnabled(m_styleEnabled);
    lists[2]->setEnabled(m_sizeEnabled);
  }
  if (edits.size() >= 3) {
    edits[1]->setEnabled(m_styleEnabled);
    edits[2]->setEnabled(m_sizeEnabled);
  }
}

QFont CCustFontDialog::ChosenFont() const {
  // An accepted dialog gives selectedFont; otherwise the font currently shown is used.
  QFont font = result() == QDialog::Accepted ? selectedFont() : currentFont();
  if (!m_styleEnabled) {
    font.setBold(m_initial.bold());
    // setWeight follows setBold so that the exact initial weight replaces the fixed weight setBold
    // applies.
    font.setWeight(m_initial.weight());
    font.setItalic(m_initial.italic());
    font.setStyleName(m_initial.styleName());
  }
  if (!m_sizeEnabled) {
    // The size is restored in points when the initial font had a point size, else in pixels. An
    // initial font with neither keeps the chosen size.
    if (m_initial.pointSizeF() > 0)
      font.setPointSizeF(m_initial.pointSizeF());
    else if (m_initial.pixelSize() > 0)
      font.setPixelSize(m_initial.pixelSize());
  }
  return font;
}
