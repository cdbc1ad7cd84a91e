#pragma once
// Window titles that say what a window is and show whole: the checks every
// window's title must pass, and a filter that widens a window whose title
// bar would cut its title.

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace windowtitle {

// The width a window needs for its title bar to show `title` whole beside
// the window's icon and buttons, in the application's font made bold as
// window managers draw titles.
int WidthFor(const QString& title);
// A width that surely holds the title bar of `title`, told without the bold
// font (which a window as wide need not load): no character of a text font
// is wider than two of its ems. At least WidthFor(title).
int SurelyEnoughFor(const QString& title);

// What is wrong with the title of `window` at its present size: empty, a
// placeholder ("Dialog", "Form"), mnemonic escapes ("&&", "&x"), a field
// label (ending in ':'), or wider than the window. Empty when all is well.
QStringList Problems(const QWidget& window);

}  // namespace windowtitle

// Widens each top-level window, as it is shown, to the width its title
// needs (the windows keep the size the user gives them afterwards). The
// program installs one on the application.
class CWindowTitleFitter : public QObject {
 public:
  using QObject::QObject;
  // Installs a fitter on the application, once; it goes with `parent`.
  static CWindowTitleFitter* Install(QObject* parent);
  // Widens `window` when its title needs it.
  static void Fit(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
