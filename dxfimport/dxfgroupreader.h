#pragma once
// Reads an ASCII DXF file as a stream of (group code, value) pairs.

#include <QFile>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>

// Every pair is two text lines: the group code, then its value. Lines may end
// in CR LF, LF or CR and may be of any length. The file is read in blocks, so
// memory stays small whatever the size of the drawing.
class CDxfGroupReader {
 public:
  enum class Result { Pair, End, Error };

  CDxfGroupReader();
  ~CDxfGroupReader();
  CDxfGroupReader(const CDxfGroupReader&) = delete;
  CDxfGroupReader& operator=(const CDxfGroupReader&) = delete;

  // Opens the file and refuses what is plainly not ASCII DXF (an empty file,
  // a binary DXF). False with error() set on failure.
  bool open(const QString& path);

  // Goes on reading at byte `offset` of the file, the start of a group-code
  // line found before at line `line` (1-based). Pairs are then read from
  // there as anywhere else; what lies between is not read at all when it
  // is not in memory already. False with error() set when the file cannot
  // be read there.
  bool seek(qint64 offset, qint64 line);
  // Where the current pair's group-code line starts in the file.
  qint64 pairOffset() const { return codeOffset_; }

  // Reads the next pair. End when the file ends cleanly before a group code;
  // Error (with error() set) on a malformed pair or a read failure.
  Result next();

  int code() const { return code_; }
  // The value line as it stands (blanks kept); valid until the next call.
  std::string_view value() const { return value_; }
  // The value without leading and trailing blanks and tabs.
  std::string_view trimmedValue() const;
  // Line number (1-based) of the current group code.
  qint64 line() const { return codeLine_; }
  // The value as a finite number in the C locale; nullopt when it is none.
  std::optional<double> number() const;
  std::optional<long long> integer() const;

  QString error() const { return error_; }
  // Marks the current value as damaged: it should have been a number.
  void failNotANumber();
  // True after an Error that is the end of the file inside a pair.
  bool cutOff() const { return cutOff_; }
  // True when not one pair was read before the end of the file.
  bool nothingRead() const { return pairs_ == 0; }

  static std::string_view Trim(std::string_view text);

 private:
  // False at the end of the file, or with error_ set when the line would be
  // longer than `limit` bytes.
  bool readLine(std::string_view* line, qsizetype limit);
  bool refill();
  // Reads a pair whose code is plain digits and whose lines both end well
  // inside the bytes read; false, having read nothing, for any other.
  bool nextPlain();
  // Parses a plain decimal number exactly; false for any other text.
  static bool PlainNumber(std::string_view text, double* value);

  QFile file_;
  QString name_;
  std::unique_ptr<char[]> buffer_;  // with a line break after the bytes read
  qsizetype capacity_ = 0;
  qsizetype begin_ = 0;      // start of the line being read
  qsizetype scan_ = 0;       // where the search for its end goes on
  qsizetype end_ = 0;        // end of the bytes read so far
  qint64 bufferOffset_ = 0;  // where buffer_[0] lies in the file
  qint64 codeOffset_ = 0;
  bool eof_ = false;
  bool readFailed_ = false;
  bool tooLong_ = false;
  bool cutOff_ = false;
  qint64 lineNumber_ = 0;
  qint64 codeLine_ = 0;
  qint64 pairs_ = 0;
  int code_ = 0;
  std::string_view value_;
  QString error_;
};
