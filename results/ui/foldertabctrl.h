#pragma once
// The page tabs below the results grid. The chosen tab's text is written a
// little larger than the others; both sizes follow the height of the
// desktop's horizontal scroll bar, the face is the program language's.

#include <QFont>
#include <QHash>
#include <QTabBar>

class CFolderTabCtrl : public QTabBar {
  Q_OBJECT
 public:
  explicit CFolderTabCtrl(QWidget* parent = nullptr);

  // The fonts again from the style and the program language.
  void UpdateFonts();
  const QFont& NormalFont() const { return m_normal; }
  const QFont& SelectedFont() const { return m_selected; }

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QFont m_normal;
  QFont m_selected;
  // The size of a tab by its text and the bar's shape: the bar asks for it
  // at every layout, and measuring text shapes it. The tabs carry text
  // only; a change of the fonts or the style forgets the sizes.
  mutable QHash<QString, QSize> m_sizes;
};
