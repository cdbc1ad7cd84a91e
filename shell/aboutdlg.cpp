/*
 * Holds the scrolling credits of the About box and the timing behind them. Each credit line ends
 * in a marker character: KindOf reads the marker, StyleOf gives the kind's height and look, and
 * TextOf strips the marker. Start resets the scroll. Each Tick either advances a counter or enters
 * the next line. Painted then sets the line height, which is the number of ticks until the
 * following line.
 */
#include "shell/aboutdlg.h"

#include "quantoraversion.h"

const QStringList& CAboutDlg::Credits() {
  // \t group title, \n top title, \r top group, \f normal text, \b picture.
  static const QStringList credits = {
      QStringLiteral("Ceiling Quantora\t"),
      QStringLiteral("Version %1\t").arg(QLatin1String(quantoraversion::kRelease)),
      QString(),
      QStringLiteral("Copyright \u00a9 Quantora\f"),
      QStringLiteral("All rights reserved.\f"),
      QStringLiteral("Suspended ceiling planning and take-off\f"),
      QString(),
      QStringLiteral("Programmed by \t"),
      QStringLiteral("The Quantora developers\f"),
      QString(),
      QStringLiteral("Built with the Qt toolkit\f"),
      QStringLiteral("Copyright \u00a9 The Qt Company Ltd.\f"),
      QStringLiteral("and other contributors\f"),
      QString(),
      QStringLiteral("SQLite is in the public domain\f"),
      QString(),
      QString(),
      QStringLiteral("Thanks to \t"),
      QString(),
      QStringLiteral("The ceiling systems division\f"),
      QString(),
      QStringLiteral("everyone who tested and reported\f"),
      QString(),
      QStringLiteral("our planners\f"),
      QStringLiteral("our installers\f"),
      QStringLiteral("our customers\f"),
      QString(),
      QString(),
      QString(),
      QString(),
      QString(),
  };
  return credits;
}

// The markers are the control characters of the escapes in Credits: 8 is \b, 9 is \t, 10 is \n and
// 13 is \r. Any other last character, including \f, counts as normal text, and so does an empty
// line.
CAboutDlg::Kind CAboutDlg::KindOf(const QString& line) {
  if (line.isEmpty()) return Normal;
  switch (line.back().unicode()) {
    case 8:
      return Picture;
    case 9:
      return GroupTitle;
    case 10:
      return TopTitle;
    case 13:
      return TopGroup;
    default:
      return Normal;
  }
}

// The first field is the height that Painted uses as the tick count for the line. Titles are
// larger and heavier; the top title is 21 and normal text is 15.
CAboutDlg::Style CAboutDlg::StyleOf(Kind kind) {
  switch (kind) {
    case GroupTitle:
      return {17, 700, false, Qt::white};
    case TopTitle:
      return {21, 700, true, Qt::white};
    case TopGroup:
      return {19, 700, false, QColor(255, 255, 0)};
    case Picture:
    case Normal:
      break;
  }
  return {15, 100, false, Qt::white};
}

// Drops the last character, the marker, from any non-empty line. A line without a marker would
// lose its last real character.
QString CAboutDlg::TextOf(const QString& line) { return line.isEmpty() ? line : line.chopped(1); }

// Each listed placeholder is replaced by `year`, and the version text is replaced by
// quantoraversion::kRelease.
QString CAboutDlg::ExpandTitle(const QString& text, int year) {
  QString title = text;
  const QString y = QString::number(year);
  for (const char* placeholder : {"XXXX", "2005", "2006", "2007"})
    title.replace(QLatin1String(placeholder), y);
  title.replace(QLatin1String("3.1"), QLatin1String(quantoraversion::kRelease));
  return title;
}

QString CAboutDlg::BuildId(const QString& productVersion) {
  return QStringLiteral("Build ID: ") + productVersion;
}

void CAboutDlg::Start() {
  m_pictureMode = false;
  m_nextIndex = 0;
  m_tickCounter = 1;
  m_scrolled = 0;
  m_firstPaint = true;
  m_newLine = false;
  // 15 matches the normal text height, so the first line enters after the same wait as a normal
  // line.
  m_lineHeight = 15;
  m_currentLine.clear();
}

bool CAboutDlg::Tick() {
  bool entered = false;
  if (!m_pictureMode) {
    // The counter starts at 1 and climbs by one per tick. With a height of 15, the 15th tick finds
    // 15 % 15 == 0 and enters a line. In picture mode no line is entered.
    if (m_lineHeight > 0 && m_tickCounter % m_lineHeight == 0) {
      // value() returns an empty string for an index past the list, which is treated as an empty
      // Normal line.
      m_currentLine = Credits().value(m_nextIndex);
      m_tickCounter = 1;
      // The index wraps to 0 after kCreditCount lines, so the credits repeat.
      m_nextIndex = (m_nextIndex + 1) % kCreditCount;
      m_scrolled = 0;
      m_newLine = true;
      entered = true;
    } else {
      ++m_tickCounter;
    }
  }
  // Counts the ticks since the current line entered. It is reset to 0 on entry, so it reads 1
  // after that tick, and it keeps counting in picture mode.
  ++m_scrolled;
  return entered;
}

void CAboutDlg::Painted() {
  // An empty line or a picture keeps the previous height. After a top title (21), the next line
  // enters 21 ticks later.
  if (!m_currentLine.isEmpty() && KindOf(m_currentLine) != Picture)
    m_lineHeight = StyleOf(KindOf(m_currentLine)).height;
  m_firstPaint = false;
  m_newLine = false;
}
