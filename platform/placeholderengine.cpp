/*
 * Finds and replaces placeholders in a QTextDocument without ever matching text the engine
 * inserted itself. Each search works on a Snapshot: the document's plain text, with a separator at
 * each block end so that snapshot indices equal document positions, plus a flag per character read
 * from the inserted-value property. FindIn matches without regard to case and skips any match that
 * touches a flagged character. ReplaceRange writes a value carrying that property, so later finds
 * pass over it. ReplaceAll and ReplaceBlock find everything on one snapshot before editing; Find
 * and IsInsertedValue take a fresh snapshot on every call.
 */
#include "platform/placeholderengine.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <vector>

namespace {

// The document's characters by position (a block ends in U+2029) and, for
// each, whether the engine inserted it.
struct Snapshot {
  QString text;
  std::vector<bool> inserted;
};

Snapshot Take(const QTextDocument& document) {
  Snapshot s;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const int base = block.position();
    // Pads the text to the block's document position, so that index p in the snapshot is document
    // position p for every block.
    s.text.resize(base, QChar(QChar::ParagraphSeparator));  // keeps positions aligned
    s.inserted.resize(base, false);
    s.text += block.text();
    s.inserted.resize(s.text.size(), false);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      // Fragment positions are document positions, which match snapshot indices because of the
      // padding above; the bounds check keeps a stray position from writing past the flags.
      if (!f.charFormat().boolProperty(CPlaceholderEngine::kInsertedValueProperty)) continue;
      for (int p = f.position(); p < f.position() + f.length(); ++p) {
        if (p >= 0 && p < static_cast<int>(s.inserted.size())) s.inserted[p] = true;
      }
    }
    // The block's end takes one document position; the separator keeps the next block's positions
    // aligned.
    s.text += QChar(QChar::ParagraphSeparator);
    s.inserted.push_back(false);
  }
  return s;
}

int FindIn(const Snapshot& s, const QString& needle, int from) {
  if (needle.isEmpty()) return -1;
  qsizetype at = s.text.indexOf(needle, qMax(from, 0), Qt::CaseInsensitive);
  while (at >= 0) {
    bool clean = true;
    for (qsizetype p = at; p < at + needle.size(); ++p) {
      // One inserted character anywhere in the match rejects it; the search then resumes at the
      // next index, so an overlapping occurrence can still be found.
      if (s.inserted[p]) {
        clean = false;
        break;
      }
    }
    if (clean) return static_cast<int>(at);
    at = s.text.indexOf(needle, at + 1, Qt::CaseInsensitive);
  }
  return -1;
}

}  // namespace

CPlaceholderEngine::CPlaceholderEngine(QTextDocument* document) : m_document(document) {
  m_format.setFontWeight(QFont::Bold);
  m_format.setFontUnderline(false);
  m_format.setForeground(QColor(Qt::black));
}

QString CPlaceholderEngine::Normalise(const QString& value) const {
  if (value.isEmpty() || value == QLatin1String("0") || value == QLatin1String("0.00") ||
      value == m_noneText) {
    return QStringLiteral(" ? ");
  }
  // KeepBlock relies on this: "?" turns into an empty value, so the marker is simply deleted.
  if (value == QLatin1String("?")) return QString();
  return value;
}

int CPlaceholderEngine::Find(const QString& text, int from) const {
  return FindIn(Take(*m_document), text, from);
}

bool CPlaceholderEngine::IsInsertedValue(int position) const {
  const Snapshot s = Take(*m_document);
  return position >= 0 && position < static_cast<int>(s.inserted.size()) && s.inserted[position];
}

void CPlaceholderEngine::ReplaceRange(int start, int end, const QString& value) {
  QTextCursor cursor(m_document);
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  // The format of the replaced text's first character, with the
  // replacement attributes over it.
  QTextCursor first(m_document);
  // A cursor reports the format of the character before it, so the cursor at start + 1 gives the
  // format of the first replaced character.
  first.setPosition(start + 1);
  QTextCharFormat format = first.charFormat();
  format.merge(m_format);
  format.setProperty(kInsertedValueProperty, true);
  cursor.mergeCharFormat(format);
  // Replaces the selection; an empty value deletes the range and inserts nothing that carries the
  // property.
  cursor.insertText(value, format);
}

int CPlaceholderEngine::ReplaceFirst(const QString& placeholder, const QString& value) {
  const int at = Find(placeholder);
  if (at < 0) return 0;
  ReplaceRange(at, at + static_cast<int>(placeholder.size()), Normalise(value));
  // One is added so that a match at position 0 returns 1 and cannot be mistaken for "not found".
  return at + 1;
}

int CPlaceholderEngine::ReplaceAll(const QString& placeholder, const QString& value) {
  // One pass: every occurrence in the text as it stands, then the
  // replacements from the last to the first, so that the positions found
  // before each stay where they were. Text joined around a removed
  // placeholder is not searched again.
  const Snapshot s = Take(*m_document);
  const int size = static_cast<int>(placeholder.size());
  std::vector<int> found;
  // Each search resumes after the whole match, so matches never overlap: "AA" in "AAA" is found
  // only at 0.
  for (int at = FindIn(s, placeholder, 0); at >= 0; at = FindIn(s, placeholder, at + size))
    found.push_back(at);
  if (found.empty()) return 0;
  const QString normalised = Normalise(value);
  QTextCursor batch(m_document);
  batch.beginEditBlock();
  // Last to first: replacing at 20 leaves a match at 5 where it was, whatever the value's length.
  for (auto it = found.rbegin(); it != found.rend(); ++it)
    ReplaceRange(*it, *it + size, normalised);
  batch.endEditBlock();
  return static_cast<int>(found.size());
}

bool CPlaceholderEngine::ReplaceBlock(const QString& beginMarker, const QString& endMarker,
                                      const QString& value) {
  const Snapshot s = Take(*m_document);
  const int begin = FindIn(s, beginMarker, 0);
  if (begin < 0) return false;
  // The end marker is searched only after the begin marker ends, so identical marker texts cannot
  // match the same spot.
  const int end = FindIn(s, endMarker, begin + static_cast<int>(beginMarker.size()));
  if (end < 0) return false;
  ReplaceRange(begin, end + static_cast<int>(endMarker.size()), value);
  return true;
}

void CPlaceholderEngine::KeepBlock(const QString& beginMarker, const QString& endMarker) {
  // The end marker is searched from the document's start, not from after the begin marker.
  ReplaceFirst(beginMarker, QStringLiteral("?"));
  ReplaceFirst(endMarker, QStringLiteral("?"));
}
