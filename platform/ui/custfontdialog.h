#pragma once
// The font dialog with the style list and the size list each optionally
// disabled (shown greyed): a disabled list keeps the style or the size of
// the font passed in.

#include <QFontDialog>

class CCustFontDialog : public QFontDialog {
  Q_OBJECT
 public:
  CCustFontDialog(bool styleEnabled, bool sizeEnabled, const QFont& initial,
                  QWidget* parent = nullptr);

  // The chosen font with the disabled parts taken from the initial font.
  QFont ChosenFont() const;
  bool IsStyleEnabled() const { return m_styleEnabled; }
  bool IsSizeEnabled() const { return m_sizeEnabled; }

 private:
  void DisableLists();

  bool m_sizeEnabled;
  bool m_styleEnabled;
  QFont m_initial;
};
