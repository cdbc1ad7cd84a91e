#include "pdftounicode.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QSaveFile>
#include <vector>

namespace pdftounicode {
namespace {

bool IsRadical(uint code) { return code >= 0x2E80 && code <= 0x2FDF; }

// The ideograph each radical stands for: the unified ideograph (U+4E00..U+9FFF,
// then extension A) the face draws with the radical's glyph.
class CRadicalMap {
 public:
  CRadicalMap()
      : m_font(QRawFont::fromFont(QFont(QStringLiteral("Noto Sans CJK SC")),
                                  QFontDatabase::SimplifiedChinese)) {}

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
  quint32 Glyph(char16_t c) const {
    quint32 glyph = 0;
    int count = 1;
    const QChar ch(c);
    if (!m_font.glyphIndexesForChars(&ch, 1, &glyph, &count) || count != 1) return 0;
    return glyph;
  }

  // The ideographs by glyph, made on first use.
  uint FromGlyph(uint code) {
    if (!m_font.isValid()) return 0;
    if (m_byGlyph.isEmpty()) {
      for (const auto& [first, last] : {std::pair{0x4E00, 0x9FFF}, std::pair{0x3400, 0x4DBF}}) {
        QString chars;
        for (int c = first; c <= last; ++c) chars += QChar(static_cast<char16_t>(c));
        std::vector<quint32> glyphs(static_cast<size_t>(chars.size()));
        int count = static_cast<int>(glyphs.size());
        if (!m_font.glyphIndexesForChars(chars.constData(), static_cast<int>(chars.size()),
                                         glyphs.data(), &count))
          continue;
        for (int i = 0; i < count; ++i)
          if (glyphs[static_cast<size_t>(i)] != 0 &&
              !m_byGlyph.contains(glyphs[static_cast<size_t>(i)]))
            m_byGlyph.insert(glyphs[static_cast<size_t>(i)], static_cast<uint>(first + i));
      }
    }
    const quint32 glyph = Glyph(static_cast<char16_t>(code));
    return glyph == 0 ? 0 : m_byGlyph.value(glyph, 0);
  }

  QRawFont m_font;
  QHash<quint32, uint> m_byGlyph;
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

int MendRadicals(QByteArray& pdf) {
  CRadicalMap radicals;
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

bool MendRadicalsInFile(const QString& path) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QByteArray pdf = in.readAll();
  in.close();
  if (MendRadicals(pdf) == 0) return true;
  QSaveFile out(path);
  return out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size() && out.commit();
}

}  // namespace pdftounicode
