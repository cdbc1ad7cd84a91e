/*
 * A tab bar that draws the current tab's text in a larger pixel size than the others, both sizes
 * taken from CResultsPane::TabFonts for the style's scroll-bar extent. UpdateFonts builds the two
 * fonts and empties the size cache. tabSizeHint measures each tab once per shape and text and
 * widens it by the gap between the two fonts, so no tab moves when the selection changes.
 * paintEvent draws the current tab last, and changeEvent keeps the cache and the fonts in step
 * with font and style changes.
 */
#include "results/ui/foldertabctrl.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>

#include "core/quantoraapp.h"
#include "results/resultspane.h"

CFolderTabCtrl::CFolderTabCtrl(QWidget* parent) : QTabBar(parent) {
  // With no eliding the text is never shortened; the size hint already leaves room for the larger
  // font.
  setElideMode(Qt::ElideNone);
  UpdateFonts();
}

void CFolderTabCtrl::UpdateFonts() {
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const CResultsPane::TabFontHeights heights = CResultsPane::TabFonts(scrollBar);
  QFont font(CQuantoraApp::Instance().GetLanguageFontFace());
  font.setWeight(QFont::Normal);
  m_selected = font;
  m_selected.setPixelSize(heights.selected);
  m_normal = font;
  m_normal.setPixelSize(heights.normal);
  // Cached sizes were measured with the old fonts. setFont below also sends a FontChange, which
  // clears the cache again.
  m_sizes.clear();
  // The widget's own font is the normal one; the sizes follow it.
  setFont(m_normal);
  updateGeometry();
  update();
}

QSize CFolderTabCtrl::tabSizeHint(int index) const {
  // Every tab has room for its text in the larger font, so the tabs keep
  // their places whichever is chosen.
  const QString text = tabText(index);
  // The base hint depends on the bar's orientation, so the shape is part of the key, e.g.
  // "0|Sheet".
  const QString key = QString::number(shape()) + u'|' + text;
  if (const auto found = m_sizes.constFind(key); found != m_sizes.constEnd()) return *found;
  QSize size = QTabBar::tabSizeHint(index);
  const QFontMetrics normal(m_normal);
  const QFontMetrics selected(m_selected);
  // E.g. text 60 px wide in the selected font and 52 px in the normal one adds 8; a narrower
  // selected width adds nothing.
  size.rwidth() += std::max(0, selected.horizontalAdvance(text) - normal.horizontalAdvance(text));
  size.rheight() += std::max(0, selected.height() - normal.height());
  m_sizes.insert(key, size);
  return size;
}

QSize CFolderTabCtrl::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

void CFolderTabCtrl::paintEvent(QPaintEvent* event) {
  (void)event;
  QStylePainter painter(this);
  const int current = currentIndex();
  // The chosen tab last: it overlaps its neighbours.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < count(); ++i) {
      // Pass 0 draws every tab but the current one, pass 1 only the current one; with no current
      // tab (-1) pass 1 draws nothing.
      if ((i == current) != (pass == 1)) continue;
      QStyleOptionTab option;
      initStyleOption(&option, i);
      painter.setFont(i == current ? m_selected : m_normal);
      painter.drawControl(QStyle::CE_TabBarTab, option);
    }
  }
}

void CFolderTabCtrl::changeEvent(QEvent* event) {
  QTabBar::changeEvent(event);
  // A FontChange only clears the cache; calling UpdateFonts here would call setFont and raise
  // FontChange again.
  if (event->type() == QEvent::FontChange) m_sizes.clear();
  // A new style may report another scroll-bar extent, so both fonts are rebuilt.
  if (event->type() == QEvent::StyleChange) UpdateFonts();
}
