#pragma once
// Reads Rich Text Format into a QTextDocument, the rich-text model of the
// guide specification and of the reports.
//
// What is kept: the default tab width; paragraphs with alignment, left, right and first-line
// indents and the space before and after; bold, italic, underline, strike,
// text colour, font face and size; tabs, line breaks and the common special
// characters. Pictures, objects, headers, footers, footnotes and every
// destination marked \* that is not understood are dropped; table cells
// become tab-separated and each table row a paragraph; a field shows its
// result.
//
// Bytes of text (8-bit runs and \'hh) are decoded in the code page of the
// current font's \fcharset, else of \ansicpg (1252 by default); \uN takes
// the \ucN bytes after it as its fallback and skips them.
//
// The reader trusts nothing: input above kMaxInputSize is refused, groups
// nested deeper than kMaxGroupDepth are skipped, control words and numbers
// are cut to their limits, \bin never reads past the end. No input makes it
// crash or loop. Text that does not start with "{\rtf" is read as UTF-8 text.

#include <QByteArray>
#include <QString>

class QTextDocument;

class CRtfReader {
 public:
  static constexpr qsizetype kMaxInputSize = 16 * 1024 * 1024;
  static constexpr int kMaxGroupDepth = 512;
  static constexpr int kMaxWordLength = 32;
  static constexpr int kMaxNumberDigits = 10;

  enum class Result {
    Ok,         // read to its end
    PlainText,  // not RTF: read as UTF-8 text
    Damaged,    // RTF with faults (unbalanced braces, cut escapes, too deep);
                // what could be read is in the document
    TooLarge,   // refused: the document is left empty
  };

  // Replaces the content of `document` with `data`. `warning` receives a
  // short description when the result is Damaged or TooLarge.
  static Result Read(const QByteArray& data, QTextDocument* document, QString* warning = nullptr);

  // True when `data` starts like an RTF file.
  static bool LooksLikeRtf(const QByteArray& data);
};
