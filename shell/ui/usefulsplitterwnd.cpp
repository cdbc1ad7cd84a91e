/*
 * Makes a vertical two-row splitter that can keep its rows' proportion across resizes.
 * SaveRowSizes turns saving on; after that, each finished drag stores the new heights through
 * splitterMoved. Each resize queues RestoreRowSizes, which uses RestoredHeight to give row 0 its
 * saved share of the current total. SetLocked disables the handle and stops restoring.
 */
#include "shell/ui/usefulsplitterwnd.h"

#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

CUsefulSplitterWnd::CUsefulSplitterWnd(QWidget* parent) : QSplitter(Qt::Vertical, parent) {
  setObjectName(QStringLiteral("projectSplitter"));
  setChildrenCollapsible(true);
  // A finished drag gives the new heights to keep.
  connect(this, &QSplitter::splitterMoved, this, [this] {
    // Drags before SaveRowSizes are not stored.
    if (!m_saved) return;
    const QList<int> s = sizes();
    if (s.size() == 2) {
      m_saved0 = s[0];
      m_saved1 = s[1];
    }
  });
}

int CUsefulSplitterWnd::RowHeight(int row) const {
  const QList<int> s = sizes();
  return row >= 0 && row < s.size() ? s[row] : 0;
}

int CUsefulSplitterWnd::SetRowHeight(int row, int height) {
  QList<int> s = sizes();
  // Only for exactly two rows and a row of 0 or 1; otherwise 0 is returned and nothing changes.
  if (s.size() != 2 || row < 0 || row > 1) return 0;
  const int before = s[row];
  const int total = s[0] + s[1];
  // With a total of 500, a height of 600 becomes 500 and the other row gets 0.
  s[row] = std::clamp(height, 0, std::max(total, 0));
  s[1 - row] = total - s[row];
  setSizes(s);
  return before;
}

void CUsefulSplitterWnd::SaveRowSizes() {
  const int h0 = RowHeight(0);
  const int h1 = RowHeight(1);
  // A collapsed row keeps the heights saved before, but saving is still switched on.
  if (h0 >= 1 && h1 >= 1) {
    m_saved0 = h0;
    m_saved1 = h1;
  }
  m_saved = true;
}

void CUsefulSplitterWnd::SetLocked(bool locked) {
  m_locked = locked;
  // A locked bar takes no mouse and shows no resize cursor.
  if (count() > 1 && handle(1)) handle(1)->setEnabled(!locked);
}

int CUsefulSplitterWnd::RestoredHeight(int h0, int h1, int s0, int s1) {
  if (s0 == 0 || s1 == 0) return -1;
  // Row 0 gets the total times s0 / (s0 + s1); rows of 300 and 300 with a saved 200 : 100 give 600
  // / 100 * 66.67 = 400.
  const double height = (h0 + h1) / 100.0 * (s0 / ((s0 + s1) / 100.0));
  return std::max(0, static_cast<int>(height));
}

void CUsefulSplitterWnd::RestoreRowSizes() {
  if (!m_saved || m_locked) return;
  const int height = RestoredHeight(RowHeight(0), RowHeight(1), m_saved0, m_saved1);
  if (height >= 0) SetRowHeight(0, height);
}

void CUsefulSplitterWnd::resizeEvent(QResizeEvent* event) {
  QSplitter::resizeEvent(event);
  // After the splitter's own layout, as a queued command.
  if (m_saved && !window()->isMinimized())
    QTimer::singleShot(0, this, &CUsefulSplitterWnd::RestoreRowSizes);
}
