#pragma once
// The main window's placement as the profile keeps it: "Settings"/"WindowPos"
// = "flags,show,minX,minY,maxX,maxY,left,top,right,bottom" (the rectangle's
// right and bottom exclusive).

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

struct CWindowPlacement {
  static constexpr unsigned kShowNormal = 1;
  static constexpr unsigned kShowMaximized = 3;
  static constexpr unsigned kShowMinimized = 6;

  unsigned flags = 0;
  unsigned showCmd = kShowNormal;
  QPoint minPosition{-1, -1};
  QPoint maxPosition{-1, -1};
  QRect normal;

  // Exactly ten numbers separated by commas (blanks allowed around them);
  // anything else gives no placement.
  static std::optional<CWindowPlacement> Parse(const QString& text);
  QString Format() const;

  // The rectangle moved and shrunk so that it lies on one of the available
  // screen areas: it stays where it is when at least `visible` pixels of
  // both sides show on a screen, else it goes to the first screen.
  static QRect ClampToScreens(const QRect& rect, const QList<QRect>& screens, int visible = 64);
};
