#include "dxfimport/dxfgroupreader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr qsizetype kBlockSize = 1 << 16;
constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";
// A group code is a short number, perhaps padded: a longer line is no code,
// and reading stops there instead of taking in a whole binary file as a line.
constexpr qsizetype kCodeLineLimit = 1024;
constexpr qsizetype kNoLimit = std::numeric_limits<qsizetype>::max();

QString Tr(const char* text) { return QCoreApplication::translate("CDxfImport", text); }

}  // namespace

CDxfGroupReader::CDxfGroupReader() = default;
CDxfGroupReader::~CDxfGroupReader() = default;

std::string_view CDxfGroupReader::Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string_view CDxfGroupReader::trimmedValue() const { return Trim(value_); }

bool CDxfGroupReader::open(const QString& path) {
  name_ = QFileInfo(path).fileName();
  file_.setFileName(path);
  if (!file_.open(QIODevice::ReadOnly)) {
    error_ = Tr("The drawing %1 cannot be opened: %2.").arg(path, file_.errorString());
    return false;
  }
  capacity_ = kBlockSize;
  buffer_ = std::make_unique<char[]>(capacity_ + 1);
  begin_ = scan_ = end_ = 0;
  bufferOffset_ = 0;
  if (!refill()) return false;
  const std::string_view head(buffer_.get(), end_);
  const bool blank = head.find_first_not_of(" \t\r\n") == std::string_view::npos;
  if (blank && file_.size() == end_) {
    error_ = Tr("The drawing %1 is empty.").arg(name_);
    return false;
  }
  if (head.substr(0, kBinarySentinel.size()) == kBinarySentinel) {
    error_ = Tr("%1 is a binary DXF drawing. Only drawings saved as ASCII DXF can be imported; "
                "save it as ASCII DXF and import it again.")
                 .arg(name_);
    return false;
  }
  // A byte-order mark written by some editors is not part of the first line.
  if (head.substr(0, 3) == "\xEF\xBB\xBF") begin_ = scan_ = 3;
  return true;
}

bool CDxfGroupReader::seek(qint64 offset, qint64 line) {
  if (!error_.isEmpty()) return false;
  lineNumber_ = line - 1;
  if (offset >= bufferOffset_ + begin_ && offset <= bufferOffset_ + end_) {
    // In the bytes read already.
    begin_ = scan_ = static_cast<qsizetype>(offset - bufferOffset_);
    return true;
  }
  if (!file_.seek(offset)) {
    error_ = Tr("The drawing %1 cannot be read: %2.").arg(name_, file_.errorString());
    readFailed_ = true;
    return false;
  }
  bufferOffset_ = offset;
  begin_ = scan_ = end_ = 0;
  eof_ = false;
  return refill();
}

bool CDxfGroupReader::refill() {
  if (begin_ > 0) {
    bufferOffset_ += begin_;
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    scan_ -= begin_;
    begin_ = 0;
  }
  if (end_ == capacity_) {
    // One line fills the whole buffer: make room for the rest of it.
    auto larger = std::make_unique<char[]>(capacity_ * 2 + 1);
    std::memcpy(larger.get(), buffer_.get(), end_);
    buffer_ = std::move(larger);
    capacity_ *= 2;
  }
  const qint64 got = file_.read(buffer_.get() + end_, capacity_ - end_);
  if (got < 0) {
    readFailed_ = true;
    eof_ = true;
    error_ = Tr("The drawing %1 cannot be read: %2.").arg(name_, file_.errorString());
    return false;
  }
  if (got == 0) eof_ = true;
  end_ += got;
  buffer_[end_] = '\n';  // ends every search for a line break
  return true;
}

bool CDxfGroupReader::readLine(std::string_view* line, qsizetype limit) {
  for (;;) {
    const char* data = buffer_.get();
    qsizetype p = scan_;
    while (p < end_ && data[p] != '\n' && data[p] != '\r') ++p;
    if (p < end_) {
      // A CR at the end of the bytes read may be the first half of CR LF.
      if (data[p] == '\r' && p + 1 == end_ && !eof_) {
        scan_ = p;
        if (!refill()) return false;
        continue;
      }
      *line = std::string_view(data + begin_, p - begin_);
      qsizetype next = p + 1;
      if (data[p] == '\r' && next < end_ && data[next] == '\n') ++next;
      begin_ = scan_ = next;
      ++lineNumber_;
      return true;
    }
    if (eof_) {
      if (begin_ == end_) return false;
      // The last line of a file that does not end in a line break.
      *line = std::string_view(data + begin_, end_ - begin_);
      begin_ = scan_ = end_;
      ++lineNumber_;
      return true;
    }
    if (end_ - begin_ > limit) {
      tooLong_ = true;
      return false;
    }
    scan_ = end_;
    if (!refill()) return false;
  }
}

bool CDxfGroupReader::nextPlain() {
  const char* data = buffer_.get();
  qsizetype p = begin_;
  while (data[p] == ' ' || data[p] == '\t') ++p;
  const qsizetype digits = p;
  int code = 0;
  while (data[p] >= '0' && data[p] <= '9' && p - digits < 9) code = code * 10 + (data[p++] - '0');
  if (p == digits) return false;
  while (data[p] == ' ' || data[p] == '\t') ++p;
  if (data[p] != '\n' && data[p] != '\r') return false;
  if (p + 1 >= end_) return false;  // a CR there may be half of a CR LF
  qsizetype valueBegin = p + (data[p] == '\r' && data[p + 1] == '\n' ? 2 : 1);
  qsizetype q = valueBegin;
  while (data[q] != '\n' && data[q] != '\r') ++q;
  if (q + 1 >= end_) return false;
  codeOffset_ = bufferOffset_ + begin_;
  lineNumber_ += 2;
  codeLine_ = lineNumber_ - 1;
  code_ = code;
  value_ = std::string_view(data + valueBegin, q - valueBegin);
  begin_ = scan_ = q + (data[q] == '\r' && data[q + 1] == '\n' ? 2 : 1);
  ++pairs_;
  return true;
}

CDxfGroupReader::Result CDxfGroupReader::next() {
  if (!error_.isEmpty()) return Result::Error;
  if (nextPlain()) return Result::Pair;
  std::string_view codeText;
  codeOffset_ = bufferOffset_ + begin_;
  const bool gotCode = readLine(&codeText, kCodeLineLimit);
  codeLine_ = lineNumber_ + (gotCode ? 0 : 1);
  if (!gotCode && !tooLong_) return readFailed_ ? Result::Error : Result::End;
  codeText = Trim(codeText);
  if (codeText.empty() && eof_ && begin_ == end_) return Result::End;  // blank last line
  if (codeText.size() > 1 && codeText.front() == '+') codeText.remove_prefix(1);
  int code = 0;
  const auto [rest, ec] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
  if (!gotCode || ec != std::errc() || rest != codeText.data() + codeText.size()) {
    error_ = Tr("The drawing %1 is damaged: line %2 should hold a group code.")
                 .arg(name_)
                 .arg(codeLine_);
    return Result::Error;
  }
  // The code line may have moved when the value line was read: it is parsed already.
  std::string_view value;
  if (!readLine(&value, kNoLimit)) {
    if (!readFailed_) {
      error_ = Tr("The drawing %1 ends unexpectedly at line %2.").arg(name_).arg(codeLine_);
      cutOff_ = true;
    }
    return Result::Error;
  }
  code_ = code;
  value_ = value;
  ++pairs_;
  return Result::Pair;
}

bool CDxfGroupReader::PlainNumber(std::string_view text, double* value) {
  // Up to 15 digits, at most 22 after the point: the digits as a whole
  // number and the power of ten are exact doubles, and one division rounds
  // the quotient as the full conversion does.
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  uint64_t mantissa = 0;
  int digits = 0;
  int decimals = -1;  // digits after the point, -1 before it
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      mantissa = mantissa * 10 + uint64_t(c - '0');
      if (++digits > 15) return false;
      if (decimals >= 0) ++decimals;
    } else if (c == '.' && decimals < 0) {
      decimals = 0;
    } else {
      return false;
    }
  }
  if (digits == 0) return false;
  double result = static_cast<double>(mantissa);
  if (decimals > 0) result /= kPowers[decimals];
  *value = negative ? -result : result;
  return true;
}

std::optional<double> CDxfGroupReader::number() const {
  std::string_view text = trimmedValue();
  if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  if (PlainNumber(text, &value)) return value;
  const auto [rest, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || rest != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<long long> CDxfGroupReader::integer() const {
  std::string_view text = trimmedValue();
  if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [rest, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || rest != text.data() + text.size()) return std::nullopt;
  return value;
}

void CDxfGroupReader::failNotANumber() {
  if (!error_.isEmpty()) return;
  error_ =
      Tr("The drawing %1 is damaged: line %2 should hold a number.").arg(name_).arg(codeLine_ + 1);
}
