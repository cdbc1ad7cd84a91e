#pragma once
// What the About box shows and how its credits scroll: the title with its
// years, the build id, the credit lines with their kinds, and the animation
// state that the timer advances. The widget paints what this says.

#include <QColor>
#include <QString>
#include <QStringList>

class CAboutDlgModel {
 public:
  // Kinds of credit lines, by their last character.
  enum Kind { Picture, GroupTitle, TopTitle, TopGroup, Normal };
  struct Style {
    int height;  // pixels
    int weight;  // 100 .. 900
    bool underline;
    QColor colour;
  };

  static constexpr int kTimerMs = 60;
  static constexpr int kCreditCount = 31;

  // The credit lines, each non-empty one ending in its format character.
  static const QStringList& Credits();
  static Kind KindOf(const QString& line);
  static Style StyleOf(Kind kind);
  // The line without its format character.
  static QString TextOf(const QString& line);

  // The title with "XXXX", "2005", "2006" and "2007" replaced by `year` and
  // "3.1" by the program's release (quantoraversion.h).
  static QString ExpandTitle(const QString& text, int year);
  // "Build ID: " and the program's build version ("3.0.2.2").
  static QString BuildId(const QString& productVersion);

  // Starts the animation (the dialog's initialisation).
  void Start();
  // One timer tick: a new line enters every line-height ticks; the area
  // scrolls up by a pixel. TRUE when a new line entered.
  bool Tick();
  // A paint of the current line: its height becomes the line height.
  void Painted();

  int m_nextIndex = 0;
  int m_tickCounter = 1;
  QString m_currentLine;
  bool m_firstPaint = true;
  bool m_newLine = false;
  int m_scrolled = 0;
  int m_lineHeight = 15;
  bool m_pictureMode = false;
};
