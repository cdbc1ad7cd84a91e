/*
 * Holds the About box's credit text and the timing of its scroll. Each credit line carries its
 * kind as one trailing control character: KindOf reads it, StyleOf turns the kind into a font, and
 * TextOf strips it. Start resets the animation, Tick runs on each timer tick, and Painted runs
 * after each paint; the painted line's height sets how many ticks pass before the next line
 * enters.
 */
#include "shell/aboutdlgmodel.h"

#include <QCoreApplication>

#include "quantoraversion.h"

namespace {

// A credit line in the program language, with its kind mark.
QString Line(const char* text, QChar kind) {
  // The text is translated first and the kind appended afterwards, so translators see only the
  // sentence and the format character survives any translation.
  return QCoreApplication::translate("CAboutDlgModel", text) + kind;
}

}  // namespace

const QStringList& CAboutDlgModel::Credits() {
  // \t group title, \n top title, \r top group, \f normal text, \b picture.
  static const QStringList credits = {
      QStringLiteral("Ceiling Quantora\t"),
      QCoreApplication::translate("CAboutDlgModel", "Version %1")
              .arg(QLatin1String(quantoraversion::kRelease)) +
          u'\t',
      QString(),
      QStringLiteral("Copyright \u00a9 Quantora\f"),
      Line(QT_TRANSLATE_NOOP("CAboutDlgModel", "All rights reserved."), u'\f'),
      Line(QT_TRANSLATE_NOOP("CAboutDlgModel", "Suspended ceiling planning and take-off"), u'\f'),
      QString(),
      Line(QT_TRANSLATE_NOOP("CAboutDlgModel", "Programmed by "), u'\t'),
      Line(QT_TRANSLATE_NOOP("CAboutDlgModel", "The Quantora developers"), u'\f'),
      QString(),
      Line(QT_TRANSLATE_NOOP("CAboutDlgModel", "Built with the Qt toolkit"), u'\f'),
      QStringLiteral("Copyright \u00a9 The Qt Company Ltd.\f"),
      Line(QT_TRANSLATE_NOOP("CAboutDlgModel", "and other contributors"), u'\f'),
      QString(),
      Line(QT_TRANSLATE_NOOP("CAboutDlgModel", "SQLite is in the public domain"), u'\f'),
      QString(),
      QString(),
      Line(QT_TRANSLATE_NOOP("CAboutDlgModel", "Thanks to "), u'\t'),
      QString(),
      Line(QT_TRANSLATE_NOOP("CAboutDlgModel", "The ceiling systems division"), u'\f'),
      QString(),
      Line(QT_TRANSLATE_NOOP("CAboutDlgModel", "everyone who tested and reported"), u'\f'),
      QString(),
      Line(QT_TRANSLATE_NOOP("CAboutDlgModel", "our planners"), u'\f'),
      Line(QT_TRANSLATE_NOOP("CAboutDlgModel", "our installers"), u'\f'),
      Line(QT_TRANSLATE_NOOP("CAboutDlgModel", "our customers"), u'\f'),
      QString(),
      QString(),
      QString(),
      QString(),
      QString(),
  };
  // The list is built on the first call and has 31 entries, matching kCreditCount, so Tick wraps
  // back to the first line.
  return credits;
}

CAboutDlgModel::Kind CAboutDlgModel::KindOf(const QString& line) {
  if (line.isEmpty()) return Normal;
  // These are the control characters listed in Credits(): 8 backspace, 9 tab, 10 newline and 13
  // carriage return. A form feed (12) falls to Normal.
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

CAboutDlgModel::Style CAboutDlgModel::StyleOf(Kind kind) {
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
  // Picture and Normal lines use this 15-pixel, weight-100 style.
  return {15, 100, false, Qt::white};
}

QString CAboutDlgModel::TextOf(const QString& line) {
  return line.isEmpty() ? line : line.chopped(1);
}

QString CAboutDlgModel::ExpandTitle(const QString& text, int year) {
  QString title = text;
  const QString y = QString::number(year);
  for (const char* placeholder : {"XXXX", "2005", "2006", "2007"})
    title.replace(QLatin1String(placeholder), y);
  // Years are replaced before the release because a year has no dot and so can never form "3.1".
  // With year 2024, "2005-2007" becomes "2024-2024".
  title.replace(QLatin1String("3.1"), QLatin1String(quantoraversion::kRelease));
  return title;
}

QString CAboutDlgModel::BuildId(const QString& productVersion) {
  return QCoreApplication::translate("CAboutDlgModel", "Build ID: %1").arg(productVersion);
}

void CAboutDlgModel::Start() {
  m_pictureMode = false;
  m_nextIndex = 0;
  m_tickCounter = 1;
  m_scrolled = 0;
  m_firstPaint = true;
  m_newLine = false;
  m_lineHeight = 15;
  m_currentLine.clear();
}

bool CAboutDlgModel::Tick() {
  bool entered = false;
  if (!m_pictureMode) {
    // The counter restarts at 1, so with a height of 15 the next line enters on the 15th tick;
    // after a 21-pixel top title, it enters on the 21st. A height of 0 would stop lines entering
    // instead of dividing by zero.
    if (m_lineHeight > 0 && m_tickCounter % m_lineHeight == 0) {
      // The modulo keeps the index inside the list, so the credits repeat.
      m_currentLine = Credits().value(m_nextIndex);
      m_tickCounter = 1;
      m_nextIndex = (m_nextIndex + 1) % kCreditCount;
      m_scrolled = 0;
      m_newLine = true;
      entered = true;
    } else {
      ++m_tickCounter;
    }
  }
  // The scroll counts up in picture mode too, and it stands at 1 after the tick on which a line
  // entered.
  ++m_scrolled;
  return entered;
}

void CAboutDlgModel::Painted() {
  // Empty and picture lines keep the previous height, so the gap after them matches the line
  // before them.
  if (!m_currentLine.isEmpty() && KindOf(m_currentLine) != Picture)
    m_lineHeight = StyleOf(KindOf(m_currentLine)).height;
  m_firstPaint = false;
  m_newLine = false;
}
