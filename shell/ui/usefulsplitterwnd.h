#pragma once
// The splitter of a project window: two rows (the drawing view above the
// results pane) that can remember their heights, keep that proportion when
// the window is resized, and be locked against dragging.

#include <QSplitter>

class CUsefulSplitterWnd : public QSplitter {
  Q_OBJECT
 public:
  explicit CUsefulSplitterWnd(QWidget* parent = nullptr);

  // Remembers the heights of the rows when both are at least 1; marks them
  // saved in any case.
  void SaveRowSizes();
  bool IsSaved() const { return m_saved; }
  int SavedHeight(int row) const { return row == 0 ? m_saved0 : m_saved1; }
  void SetLocked(bool locked);
  bool IsLocked() const { return m_locked; }

  int RowHeight(int row) const;
  // Sets the row's height (at least 0); the other row takes the rest.
  // Returns the height before.
  int SetRowHeight(int row, int height);

  // Puts the saved proportion back (after a resize). Nothing happens while
  // locked, unsaved or with a saved height of 0.
  void RestoreRowSizes();
  // The height of row 0 that restores the saved proportion s0 : s1 for rows
  // now h0 and h1 high; -1 when there is nothing to restore.
  static int RestoredHeight(int h0, int h1, int s0, int s1);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int m_saved0 = 0;
  int m_saved1 = 0;
  bool m_locked = false;
  bool m_saved = false;
};
