#include "platform/rtfreader.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/codepages.h"

namespace {

// Where text bytes go: into the document, nowhere, into font names, or into colour table entries.
enum class Dest { Text, Skip, FontTable, ColourTable };

// Sizes are kept in half points as RTF's \fs gives them; the default 24 is 12 pt.
struct CharState {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int font = -1;  // number in the font table; -1: the default font
  int halfPoints = 24;
  int colour = 0;  // index in the colour table; 0: automatic
};

// All distances are in twips; ApplyBlockFormat divides them by 20 to get points.
struct ParaState {
  Qt::Alignment alignment = Qt::AlignLeft;
  int leftIndent = 0;  // twips
  int rightIndent = 0;
  int firstIndent = 0;
  int spaceBefore = 0;
  int spaceAfter = 0;
  std::vector<int> tabStops;  // twips
};

// The whole state is copied onto the stack at '{' and restored at '}', so any change made inside a
// group ends with that group.
struct GroupState {
  CharState chr;
  ParaState para;
  Dest dest = Dest::Text;
  int unicodeSkip = 1;  // \uc
  // Each \f word inside the font table sets this; text bytes before it are not part of any font
  // name.
  int fontEntry = -1;   // inside the font table: the entry being read
};

struct FontEntry {
  QString name;
  // A code page of 0 makes CodePage() fall back to the document's m_codePage.
  int codePage = 0;  // 0: the document's code page
  bool complete = false;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Returns -1 for a non-hex character, which callers treat as a damaged \' escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Destinations whose content is never shown.
bool IsSkippedDestination(const QByteArray& word) {
  // A name found in this list turns the rest of its group, nested groups included, into
  // Dest::Skip; the list is searched linearly for every destination check.
  static const char* const kSkipped[] = {"stylesheet",   "info",
                                         "pict",         "object",
                                         "header",       "headerl",
                                         "headerr",      "headerf",
                                         "footer",       "footerl",
                                         "footerr",      "footerf",
                                         "footnote",     "fldinst",
                                         "listtable",    "listoverridetable",
                                         "revtbl",       "rsidtbl",
                                         "generator",    "xmlnstbl",
                                         "themedata",    "colorschememapping",
                                         "datastore",    "latentstyles",
                                         "filetbl",      "shp",
                                         "shpinst",      "nonshppict",
                                         "bkmkstart",    "bkmkend",
                                         "author",       "operator",
                                         "title",        "subject",
                                         "comment",      "doccomm",
                                         "keywords",     "company",
                                         "annotation",   "atnid",
                                         "atnauthor",    "template",
                                         "userprops",    "txfieldtext",
                                         "private",      "xe",
                                         "tc",           "objdata",
                                         "result",       "shpgrp",
                                         "do",           "mmathPr",
                                         "pgdsctbl",     "protusertbl",
                                         "passwordhash", "wgrffmtfilter"};
  for (const char* s : kSkipped) {
    if (word == s) return true;
  }
  return false;
}

// Every listed underline style becomes the same plain underline.
bool IsUnderlineWord(const QByteArray& w) {
  return w == "ul" || w == "uld" || w == "uldash" || w == "uldashd" || w == "uldashdd" ||
         w == "uldb" || w == "ulhwave" || w == "ulldash" || w == "ulth" || w == "ulthd" ||
         w == "ulthdash" || w == "ulthdashd" || w == "ulthdashdd" || w == "ulthldash" ||
         w == "ululdbwave" || w == "ulw" || w == "ulwave";
}

// Holds a reference to the input, which must outlive the parser; the cursor writes into the
// document from its start.
class Parser {
 public:
  Parser(const QByteArray& in, QTextDocument* doc) : m_in(in), m_cursor(doc) {}

  // Every branch advances m_pos or reaches the end of the input, so the loop always ends; after
  // the outer group closes, any remaining bytes are not read.
  bool Run() {
    m_pos = 0;
    while (m_pos < m_in.size() && !m_finished) {
      const char c = m_in[m_pos];
      if (c == '{') {
        ++m_pos;
        OpenGroup();
      } else if (c == '}') {
        ++m_pos;
        CloseGroup();
      } else if (c == '\\') {
        ++m_pos;
        ControlSequence();
      } else if (c == '\r' || c == '\n') {
        ++m_pos;
      } else {
        ++m_pos;
        if (ConsumeSkip()) continue;
        TextByte(c);
      }
    }
    // Text still pending at the end of the input is kept, with its paragraph format, and the
    // result is reported as damaged.
    if (!m_finished) {  // the outer group never closed
      m_damaged = true;
      FlushRun();
      ApplyBlockFormat();
    }
    return !m_damaged;
  }

 private:
  // ---- groups -------------------------------------------------------------
  void OpenGroup() {
    m_unicodePending = 0;
    // A group beyond kMaxGroupDepth is skipped whole, text included, so the stack never grows past
    // the limit.
    if (m_stack.size() >= static_cast<size_t>(CRtfReader::kMaxGroupDepth)) {
      m_damaged = true;
      SkipGroupBody();
      return;
    }
    // The text read so far takes the outer group's format before the inner group can change it.
    FlushRun();
    m_stack.push_back(m_state);
  }

  void CloseGroup() {
    m_unicodePending = 0;
    if (m_stack.empty()) {  // a brace after the document's end
      m_damaged = true;
      m_finished = true;
      return;
    }
    FlushRun();
    // The last paragraph takes the formatting in force where the document ends.
    if (m_stack.size() == 1) ApplyBlockFormat();
    // The closing state is copied before it is overwritten, so its destination can still be
    // checked after the restore.
    const GroupState closing = m_state;
    m_state = m_stack.back();
    m_stack.pop_back();
    if (closing.dest == Dest::FontTable && m_state.dest != Dest::FontTable) m_fontTableDone = true;
    if (m_stack.empty()) m_finished = true;
  }

  // Skips the rest of a group nested too deep, braces counted, escapes
  // stepped over, \bin data jumped; the closing brace is consumed.
  void SkipGroupBody() {
    // The opening brace has already been consumed; the scan stops after the matching '}' or at the
    // end of the input.
    int depth = 1;
    while (m_pos < m_in.size() && depth > 0) {
      const char c = m_in[m_pos++];
      if (c == '{') {
        ++depth;
      } else if (c == '}') {
        --depth;
      } else if (c == '\\' && m_pos < m_in.size()) {
        if (IsLetter(m_in[m_pos])) {
          QByteArray word;
          int param = 0;
          bool hasParam = false;
          ReadWord(word, param, hasParam);
          // \bin data can hold brace bytes, so it is skipped by its count and never scanned.
          if (word == "bin" && hasParam) SkipBinary(param);
        } else {
          // A control symbol's character is stepped over, so an escaped \{ or \} does not change
          // the depth.
          ++m_pos;
        }
      }
    }
  }

  // ---- control words and symbols --------------------------------------------
  void ReadWord(QByteArray& word, int& param, bool& hasParam) {
    while (m_pos < m_in.size() && IsLetter(m_in[m_pos])) {
      // Letters past kMaxWordLength are consumed but dropped, and the word is marked as overlong
      // so that its cut-down prefix is never acted on.
      if (word.size() < CRtfReader::kMaxWordLength) {
        word += m_in[m_pos];
      } else {
        m_overlongWord = true;
      }
      ++m_pos;
    }
    hasParam = false;
    param = 0;
    bool negative = false;
    // A '-' counts only when a digit follows it; otherwise it is left to be read as text.
    if (m_pos + 1 < m_in.size() && m_in[m_pos] == '-' && IsDigit(m_in[m_pos + 1])) {
      negative = true;
      ++m_pos;
    }
    int64_t value = 0;
    int digits = 0;
    while (m_pos < m_in.size() && IsDigit(m_in[m_pos])) {
      // Digits past kMaxNumberDigits are consumed without changing the value, and the value is
      // then clamped to INT_MAX, so it cannot overflow int.
      if (digits < CRtfReader::kMaxNumberDigits) value = value * 10 + (m_in[m_pos] - '0');
      ++digits;
      ++m_pos;
    }
    if (digits > 0) {
      hasParam = true;
      value = std::min<int64_t>(value, INT_MAX);
      param = static_cast<int>(negative ? -value : value);
    }
    // A single space after a control word is its delimiter and is consumed; a second space is
    // text.
    if (m_pos < m_in.size() && m_in[m_pos] == ' ') ++m_pos;  // the delimiter
  }

  void SkipBinary(int count) {
    if (count <= 0) return;
    // Comparing with the remaining length avoids overflow in m_pos + count; with 10 bytes left,
    // \bin20 jumps to the end and marks the input damaged.
    if (count > m_in.size() - m_pos) {
      m_damaged = true;
      m_pos = m_in.size();
      return;
    }
    m_pos += count;
  }

  void ControlSequence() {
    if (m_pos >= m_in.size()) {  // a backslash at the very end
      m_damaged = true;
      return;
    }
    const char c = m_in[m_pos];
    if (IsLetter(c)) {
      QByteArray word;
      int param = 0;
      bool hasParam = false;
      // ReadWord only ever sets the flag, so it has to be cleared before each word.
      m_overlongWord = false;
      ReadWord(word, param, hasParam);
      // \bin counts as one fallback token and its data is always skipped; without a number,
      // nothing is skipped.
      if (word == "bin") {  // binary data is skipped whatever the state
        if (m_unicodePending > 0) --m_unicodePending;
        SkipBinary(hasParam ? param : 0);
        return;
      }
      // A control word that is a fallback token is dropped before its meaning is looked at.
      if (ConsumeSkip()) return;
      if (m_overlongWord) return;  // not a word of the language: ignored
      ControlWord(word, param, hasParam);
      return;
    }
    ++m_pos;
    // \'4a gives hi 4 and lo 10, so byte 74; the byte is decoded later with the code page in
    // force.
    if (c == '\'') {
      // Fewer than two bytes are left after the quote.
      const bool cut = m_pos + 2 > m_in.size();
      const int hi = cut ? -1 : HexValue(m_in[m_pos]);
      const int lo = cut ? -1 : HexValue(m_in[m_pos + 1]);
      if (hi < 0 || lo < 0) {
        m_damaged = true;
        // Step over the one hex digit there is, never over a brace.
        if (m_pos < m_in.size() && HexValue(m_in[m_pos]) >= 0) ++m_pos;
        return;
      }
      m_pos += 2;
      // The whole \'hh escape counts as one fallback token.
      if (ConsumeSkip()) return;
      TextByte(static_cast<char>(hi * 16 + lo));
      return;
    }
    if (ConsumeSkip()) return;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        TextByte(c);
        break;
      case '~':
        TextChar(QChar(0x00A0));
        break;
      case '_':
        TextChar(QChar(0x2011));
        break;
      case '-':  // optional hyphen
        break;
      // \* starts a destination the reader may not know; its contents are skipped unless a
      // destination word that comes next sets another destination.
      case '*':
        FlushRun();
        m_state.dest = Dest::Skip;
        break;
      // A backslash before a line break is a paragraph break.
      case '\r':
      case '\n':
        Paragraph();
        break;
      case '\t':
        TextChar(QChar('\t'));
        break;
      default:  // \| \: and unknown symbols
        break;
    }
  }

  // Takes one token for the fallback of a \u character; true when taken.
  bool ConsumeSkip() {
    if (m_unicodePending <= 0) return false;
    --m_unicodePending;
    return true;
  }

  void ControlWord(const QByteArray& w, int param, bool hasParam) {
    if (DestinationWord(w, param, hasParam)) return;
    switch (m_state.dest) {
      case Dest::Skip:
        return;
      case Dest::FontTable:
        FontTableWord(w, param, hasParam);
        return;
      case Dest::ColourTable:
        ColourTableWord(w, param);
        return;
      case Dest::Text:
        break;
    }
    if (DocumentWord(w, param)) return;
    // A cell becomes a tab; the flag lets a \row that follows directly drop it. For example,
    // "a\cell b\cell\row" gives "a", a tab and "b" on one paragraph.
    if (w == "cell" || w == "nestcell") {
      TextChar(QChar('\t'));
      m_runFromCell = true;
      return;
    }
    // Any other word of the text, known or not, ends a run that came from a cell.
    if (!CharacterWord(w, param, hasParam) && !ParagraphWord(w, param)) BreakOrSpecialWord(w);
    m_runFromCell = false;
  }

  // Words that open a destination or deal with \u characters; true when `w`
  // was one of them.
  bool DestinationWord(const QByteArray& w, int param, bool hasParam) {
    if (w == "fonttbl") {
      FlushRun();
      m_state.dest = Dest::FontTable;
      return true;
    }
    if (w == "colortbl") {
      FlushRun();
      m_state.dest = Dest::ColourTable;
      return true;
    }
    if (IsSkippedDestination(w)) {
      FlushRun();
      m_state.dest = Dest::Skip;
      return true;
    }
    if (w == "uc") {
      m_state.unicodeSkip = std::clamp(param, 0, 16);
      return true;
    }
    if (w == "u") {
      if (!hasParam) return true;
      int code = param;
      if (code < 0) code += 65536;
      if (code >= 0 && code <= 0xFFFF) TextChar(QChar(static_cast<char16_t>(code)));
      m_unicodePending = m_state.unicodeSkip;
      return true;
    }
    return false;
  }

  void ColourTableWord(const QByteArray& w, int param) {
    // Each component is clamped to 0..255. An entry with no component words, such as a bare ';',
    // becomes an invalid QColor, which CharFormat ignores.
    if (w == "red") m_red = std::clamp(param, 0, 255);
    if (w == "green") m_green = std::clamp(param, 0, 255);
    if (w == "blue") m_blue = std::clamp(param, 0, 255);
    if (w == "red" || w == "green" || w == "blue") m_colourSet = true;
  }

  // The code page and the default font; true when `w` was one of them.
  bool DocumentWord(const QByteArray& w, int param) {
    if (w == "ansicpg") {
      // Zero or negative values leave the code page as it was (1252 at the start).
      if (param > 0) m_codePage = param;
      return true;
    }
    if (w == "deff") {
      m_defaultFont = param;
      // The default font is applied to the current state only when no \f has set a font yet.
      if (m_state.chr.font < 0) m_state.chr.font = param;
      return true;
    }
    return false;
  }

  // Character formatting; true when `w` was a character word.
  bool CharacterWord(const QByteArray& w, int param, bool hasParam) {
    // A toggle word without a number switches the formatting on; \b0 switches it off.
    const bool on = (hasParam ? param : 1) != 0;
    CharState& ch = m_state.chr;
    if (w == "plain") {
      FlushRun();
      ch = CharState();
      ch.font = m_defaultFont;
    } else if (w == "b") {
      FlushRun();
      ch.bold = on;
    } else if (w == "i") {
      FlushRun();
      ch.italic = on;
    } else if (IsUnderlineWord(w)) {
      FlushRun();
      ch.underline = on;
    } else if (w == "ulnone") {
      FlushRun();
      ch.underline = false;
    } else if (w == "strike" || w == "striked") {
      FlushRun();
      ch.strike = on;
    } else if (w == "f") {
      FlushRun();
      ch.font = param;
    } else if (w == "fs") {
      FlushRun();
      // \fs20 gives 10 pt. Zero, negative or missing values give 12 pt, and values above 3276 are
      // capped at 3276 (1638 pt).
      ch.halfPoints = hasParam && param > 0 ? std::min(param, 3276) : 24;
    } else if (w == "cf") {
      FlushRun();
      // Negative colour indexes fall back to 0, which is automatic.
      ch.colour = std::max(param, 0);
    } else {
      return false;
    }
    return true;
  }

  // Paragraph formatting; true when `w` was a paragraph word.
  bool ParagraphWord(const QByteArray& w, int param) {
    ParaState& para = m_state.para;
    if (w == "pard") {
      // \pard also clears the tab stops, which otherwise keep building up with each \tx.
      para = ParaState();
    } else if (w == "ql") {
      para.alignment = Qt::AlignLeft;
    } else if (w == "qc") {
      para.alignment = Qt::AlignHCenter;
    } else if (w == "qr") {
      para.alignment = Qt::AlignRight;
    } else if (w == "qj") {
      para.alignment = Qt::AlignJustify;
    } else if (w == "li") {
      para.leftIndent = param;
    } else if (w == "ri") {
      para.rightIndent = param;
    } else if (w == "fi") {
      para.firstIndent = param;
    } else if (w == "sb") {
      para.spaceBefore = param;
    } else if (w == "sa") {
      para.spaceAfter = param;
    } else if (w == "deftab") {
      // The document's default tab width.
      if (param > 0) {
        QTextOption option = m_cursor.document()->defaultTextOption();
        // This applies to the whole document, not to the group: \deftab720 gives 36.
        option.setTabStopDistance(param / 20.0);
        m_cursor.document()->setDefaultTextOption(option);
      }
    } else if (w == "tx") {
      // Non-positive positions are ignored, and a paragraph state keeps at most 64 tab stops.
      if (param > 0 && para.tabStops.size() < 64) para.tabStops.push_back(param);
    } else {
      return false;
    }
    return true;
  }

  // Paragraph and row breaks and the special characters; other words are ignored.
  void BreakOrSpecialWord(const QByteArray& w) {
    // Page and section breaks become plain paragraph breaks.
    if (w == "par" || w == "page" || w == "sect") {
      Paragraph();
      return;
    }
    if (w == "row" || w == "nestrow") {
      // The trailing tab is removed only when it came directly from \cell, not a tab typed in the
      // text.
      if (m_run.endsWith(QChar('\t')) && m_runFromCell) m_run.chop(1);
      Paragraph();
      return;
    }
    static const std::pair<const char*, char16_t> kSpecial[] = {
        {"line", QChar::LineSeparator},
        {"tab", u'\t'},
        {"emdash", 0x2014},
        {"endash", 0x2013},
        {"bullet", 0x2022},
        {"lquote", 0x2018},
        {"rquote", 0x2019},
        {"ldblquote", 0x201C},
        {"rdblquote", 0x201D},
        {"emspace", 0x2003},
        {"enspace", 0x2002},
        {"qmspace", 0x2005},
    };
    for (const auto& [word, code] : kSpecial) {
      if (w == word) {
        TextChar(QChar(code));
        return;
      }
    }
  }

  void FontTableWord(const QByteArray& w, int param, bool hasParam) {
    // \f<n> starts entry n again, discarding any name or code page it had before.
    if (w == "f" && hasParam) {
      m_state.fontEntry = param;
      FontEntry& entry = m_fonts[param];
      entry = FontEntry();
    } else if (w == "fcharset" && m_state.fontEntry >= 0) {
      m_fonts[m_state.fontEntry].codePage = codepages::CodePageOfCharset(param);
    } else if (w == "cpg" && m_state.fontEntry >= 0 && param > 0) {
      // A positive \cpg overrides the code page from \fcharset; whichever comes later wins.
      m_fonts[m_state.fontEntry].codePage = param;
    }
  }

  // ---- text -------------------------------------------------------------------
  int CodePage() const {
    // A font number below 0 means the default font; a font with no code page of its own falls back
    // to the document's.
    const auto it = m_fonts.find(m_state.chr.font < 0 ? m_defaultFont : m_state.chr.font);
    if (it != m_fonts.end() && it->second.codePage > 0) return it->second.codePage;
    return m_codePage;
  }

  void TextByte(char c) {
    switch (m_state.dest) {
      case Dest::Skip:
        return;
      case Dest::FontTable: {
        // Font names are decoded with the document's code page, cut to 256 characters and ended by
        // ';'; bytes after the ';' are ignored until the next \f.
        if (m_state.fontEntry < 0) return;
        FontEntry& entry = m_fonts[m_state.fontEntry];
        if (entry.complete) return;
        if (c == ';') {
          entry.name = entry.name.trimmed();
          entry.complete = true;
        } else if (entry.name.size() < 256) {
          entry.name += codepages::Decode(QByteArray(1, c), m_codePage);
        }
        return;
      }
      case Dest::ColourTable:
        // Each ';' closes one colour entry and resets the components for the next one.
        if (c == ';') {
          m_colours.push_back(m_colourSet ? QColor(m_red, m_green, m_blue) : QColor());
          m_red = m_green = m_blue = 0;
          m_colourSet = false;
        }
        return;
      case Dest::Text:
        break;
    }
    const int cp = CodePage();
    // Bytes are decoded together while their code page stays the same, so a multibyte character
    // given as several \'hh escapes decodes as one; a change of page decodes what is pending
    // first.
    if (!m_bytes.isEmpty() && cp != m_bytesCodePage) DecodeBytes();
    m_bytesCodePage = cp;
    m_bytes += c;
    m_runFromCell = false;
  }

  void TextChar(QChar ch) {
    if (m_state.dest != Dest::Text) return;
    // Pending bytes are decoded first so that characters stay in the order they were read.
    DecodeBytes();
    m_run += ch;
    m_runFromCell = false;
  }

  void DecodeBytes() {
    if (m_bytes.isEmpty()) return;
    m_run += codepages::Decode(m_bytes, m_bytesCodePage);
    m_bytes.clear();
  }

  // Unpaired surrogates become U+FFFD.
  static QString Sanitised(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar ch = text[i];
      if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        out += ch;
        out += text[++i];
      } else if (ch.isSurrogate()) {
        out += QChar(QChar::ReplacementCharacter);
      } else {
        out += ch;
      }
    }
    return out;
  }

  // Built from the state at flush time. An empty font name sets no family, and a colour index of
  // 0, past the table or invalid sets no foreground.
  QTextCharFormat CharFormat() const {
    const CharState& ch = m_state.chr;
    QTextCharFormat f;
    f.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(ch.italic);
    f.setFontUnderline(ch.underline);
    f.setFontStrikeOut(ch.strike);
    f.setFontPointSize(ch.halfPoints / 2.0);
    const auto it = m_fonts.find(ch.font < 0 ? m_defaultFont : ch.font);
    if (it != m_fonts.end() && !it->second.name.isEmpty()) {
      f.setFontFamilies(QStringList{it->second.name});
    }
    if (ch.colour > 0 && ch.colour < static_cast<int>(m_colours.size()) &&
        m_colours[ch.colour].isValid()) {
      f.setForeground(m_colours[ch.colour]);
    }
    return f;
  }

  void FlushRun() {
    DecodeBytes();
    if (m_run.isEmpty()) return;
    m_cursor.insertText(Sanitised(m_run), CharFormat());
    m_run.clear();
  }

  // Formats the block the cursor is in, which is the paragraph that is ending; twips are divided
  // by 20, so \li720 gives 36 pt.
  void ApplyBlockFormat() {
    const ParaState& p = m_state.para;
    QTextBlockFormat f;
    f.setAlignment(p.alignment);
    f.setLeftMargin(p.leftIndent / 20.0);
    f.setRightMargin(p.rightIndent / 20.0);
    f.setTextIndent(p.firstIndent / 20.0);
    f.setTopMargin(p.spaceBefore / 20.0);
    f.setBottomMargin(p.spaceAfter / 20.0);
    if (!p.tabStops.empty()) {
      QList<QTextOption::Tab> tabs;
      for (int t : p.tabStops) tabs << QTextOption::Tab(t / 20.0, QTextOption::LeftTab);
      f.setTabPositions(tabs);
    }
    m_cursor.setBlockFormat(f);
  }

  // Paragraph breaks inside a non-text destination are ignored. The new block starts with a
  // default block format; its own format is applied when it ends.
  void Paragraph() {
    if (m_state.dest != Dest::Text) return;
    FlushRun();
    ApplyBlockFormat();
    m_cursor.insertBlock(QTextBlockFormat(), CharFormat());
  }

  const QByteArray& m_in;
  qsizetype m_pos = 0;
  QTextCursor m_cursor;
  GroupState m_state;
  std::vector<GroupState> m_stack;
  std::map<int, FontEntry> m_fonts;
  std::vector<QColor> m_colours;
  // Components of the colour entry being read.
  int m_red = 0, m_green = 0, m_blue = 0;
  bool m_colourSet = false;
  bool m_fontTableDone = false;
  int m_codePage = 1252;
  int m_defaultFont = 0;
  int m_unicodePending = 0;
  QByteArray m_bytes;
  // The code page that the bytes in m_bytes are to be decoded with.
  int m_bytesCodePage = 1252;
  QString m_run;
  bool m_runFromCell = false;
  bool m_overlongWord = false;
  bool m_damaged = false;
  bool m_finished = false;
};

}  // namespace

// The comparison is case-sensitive and checks only the prefix.
bool CRtfReader::LooksLikeRtf(const QByteArray& data) { return data.startsWith("{\\rtf"); }

CRtfReader::Result CRtfReader::Read(const QByteArray& data, QTextDocument* document,
                                    QString* warning) {
  // The document is cleared before any return, so it is empty when the input is too large.
  document->clear();
  if (data.size() > kMaxInputSize) {
    if (warning) *warning = QStringLiteral("The file is larger than 16 MiB.");
    return Result::TooLarge;
  }
  if (!LooksLikeRtf(data)) {
    // Input without the RTF signature is shown as UTF-8 text.
    document->setPlainText(QString::fromUtf8(data));
    return Result::PlainText;
  }
  Parser parser(data, document);
  // A damaged result still leaves in the document everything that could be parsed.
  if (parser.Run()) return Result::Ok;
  if (warning) *warning = QStringLiteral("The file is damaged; what could be read is shown.");
  return Result::Damaged;
}
