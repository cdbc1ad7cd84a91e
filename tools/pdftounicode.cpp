#include "pdftounicode.h"

#include <QHash>
#include <QRawFont>
#include <QSet>

namespace pdftounicode {
namespace {

bool IsRadical(uint code) { return code >= 0x2E80 && code <= 0x2FDF; }

// The ideograph each radical in TEXT's neighbourhood stands for: the character
// of TEXT that FACE draws with the radical's glyph.
class CRadicalMap {
 public:
  CRadicalMap(const QString& text, const QFont& face) : m_font(QRawFont::fromFont(face)) {
    QSet<char32_t> seen;
    for (const char32_t c : text.toUcs4())
      if (c >= 0x3400 && c <= 0xFFFF && !seen.contains(c)) {
        seen.insert(c);
        m_text.push_back(c);
      }
  }

  // 0 when no ideograph is known for CODE.
  uint IdeographFor(uint code) {
    const auto found = m_known.constFind(code);
    if (found != m_known.constEnd()) return *found;
    uint ideograph = FromGlyph(code);
    if (ideograph == 0) {
      const QString decomposed = QChar(static_cast<char16_t>(code)).decomposition();
      if (decomposed.size() == 1 && !IsRadical(decomposed.at(0).unicode()))
        ideograph = decomposed.at(0).unicode();
    }
    m_known.insert(code, ideograph);
    return ideograph;
  }

 private:
  quint32 Glyph(char32_t c) const {
    if (!m_font.isValid()) return 0;
    const QString s = QString::fromUcs4(&c, 1);
    quint32 glyph = 0;
    int count = 1;
    if (!m_font.glyphIndexesForChars(s.constData(), s.size(), &glyph, &count) || count != 1)
      return 0;
    return glyph;
  }

  uint FromGlyph(uint code) const {
    const quint32 glyph = Glyph(code);
    if (glyph == 0) return 0;
    for (const char32_t c : m_text)
      if (Glyph(c) == glyph) return c;
    return 0;
  }

  QRawFont m_font;
  std::vector<char32_t> m_text;
  QHash<uint, uint> m_known;
};

// Reads "<hhhh>" at POS; -1 when there is none.
int HexCode(const QByteArray& pdf, qsizetype pos) {
  if (pos + 6 > pdf.size() || pdf.at(pos) != '<' || pdf.at(pos + 5) != '>') return -1;
  bool ok = false;
  const int code = pdf.mid(pos + 1, 4).toInt(&ok, 16);
  return ok ? code : -1;
}

// Rewrites the destination codes of one bfchar or bfrange section
// [BEGIN, END) of a character map.
int MendSection(QByteArray& pdf, qsizetype begin, qsizetype end, bool ranges,
                CRadicalMap& radicals) {
  int mended = 0;
  auto mend = [&](qsizetype at) {
    const int code = HexCode(pdf, at);
    if (code < 0 || !IsRadical(static_cast<uint>(code))) return;
    const uint ideograph = radicals.IdeographFor(static_cast<uint>(code));
    if (ideograph == 0) return;
    pdf.replace(at + 1, 4, QByteArray::number(ideograph, 16).toUpper().rightJustified(4, '0'));
    ++mended;
  };
  // Tokens: "<hhhh>" codes, '[' and ']'. A bfchar entry is <source> <code>;
  // a bfrange entry is <first> <last> <code> or <first> <last> [<code> ...].
  std::vector<qsizetype> entry;  // positions of the entry's codes read so far
  bool inList = false;
  for (qsizetype pos = begin; pos < end; ++pos) {
    const char c = pdf.at(pos);
    if (c == '[') {
      inList = true;
    } else if (c == ']') {
      inList = false;
      entry.clear();
    } else if (c == '<') {
      if (inList) {
        mend(pos);
      } else {
        entry.push_back(pos);
        if (!ranges && entry.size() == 2) {
          mend(entry[1]);
          entry.clear();
        } else if (ranges && entry.size() == 3) {
          // A run of codes that count up from this one: only a run of one is
          // a single character that can be rewritten.
          if (HexCode(pdf, entry[0]) == HexCode(pdf, entry[1])) mend(entry[2]);
          entry.clear();
        }
      }
      pos += 5;
    }
  }
  return mended;
}

}  // namespace

int MendRadicals(QByteArray& pdf, const QString& text, const QFont& face) {
  CRadicalMap radicals(text, face);
  int mended = 0;
  qsizetype from = 0;
  while ((from = pdf.indexOf("begincmap", from)) >= 0) {
    const qsizetype cmapEnd = pdf.indexOf("endcmap", from);
    if (cmapEnd < 0) break;
    for (const bool ranges : {false, true}) {
      const QByteArray open = ranges ? "beginbfrange" : "beginbfchar";
      const QByteArray close = ranges ? "endbfrange" : "endbfchar";
      qsizetype at = from;
      while ((at = pdf.indexOf(open, at)) >= 0 && at < cmapEnd) {
        const qsizetype sectionEnd = pdf.indexOf(close, at);
        if (sectionEnd < 0 || sectionEnd > cmapEnd) break;
        mended += MendSection(pdf, at + open.size(), sectionEnd, ranges, radicals);
        at = sectionEnd;
      }
    }
    from = cmapEnd;
  }
  return mended;
}

}  // namespace pdftounicode
