#include "dxfimport/dxftext.h"

#include <QStringDecoder>
#include <charconv>

namespace {

// Windows-1252 at 0x80..0x9F; the rest of the page is Latin-1. The five
// unassigned bytes keep their C1 code points.
constexpr char16_t k1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsHex(QChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

}  // namespace

void CDxfText::setVersion(std::string_view acadVersion) {
  // Release names are "AC1009" ... "AC1032": same length, so text order is release order.
  utf8_ = acadVersion.size() == 6 && acadVersion >= "AC1021";
}

void CDxfText::setCodePage(std::string_view dwgCodePage) {
  QByteArray page = QByteArray(dwgCodePage.data(), qsizetype(dwgCodePage.size())).toUpper();
  codec_.clear();
  QByteArray name;
  if (page.startsWith("ANSI_")) {
    const QByteArray number = page.mid(5);
    if (number == "932")
      name = "Shift_JIS";
    else if (number == "936")
      name = "GBK";
    else if (number == "949")
      name = "windows-949";
    else if (number == "950")
      name = "Big5";
    else if (number != "1252")
      name = "windows-" + number;
  } else if (page.startsWith("DOS")) {
    name = "IBM" + page.mid(3);
  }
  // A page this Qt cannot decode falls back to Windows-1252.
  if (!name.isEmpty() && QStringDecoder(name.constData()).isValid()) codec_ = name;
}

QString CDxfText::FromWindows1252(std::string_view raw) {
  QString text;
  text.reserve(qsizetype(raw.size()));
  for (char c : raw) {
    const auto byte = static_cast<unsigned char>(c);
    text.append(byte >= 0x80 && byte < 0xA0 ? QChar(k1252High[byte - 0x80]) : QChar(byte));
  }
  return text;
}

QString CDxfText::ReplaceUnicodeEscapes(const QString& text) {
  if (!text.contains(u"\\U+", Qt::CaseInsensitive)) return text;
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\\' && i + 6 < text.size() && (text[i + 1] == u'U' || text[i + 1] == u'u') &&
        text[i + 2] == u'+' && IsHex(text[i + 3]) && IsHex(text[i + 4]) && IsHex(text[i + 5]) &&
        IsHex(text[i + 6])) {
      out.append(QChar(char16_t(text.mid(i + 3, 4).toUShort(nullptr, 16))));
      i += 6;
    } else {
      out.append(text[i]);
    }
  }
  return out;
}

QString CDxfText::decode(std::string_view raw) const {
  QString text;
  if (utf8_) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    text = utf8(QByteArrayView(raw.data(), qsizetype(raw.size())));
    if (utf8.hasError()) {
      // Text that is not UTF-8 after all is most likely Windows-1252; the
      // bytes that page leaves unassigned show as replacement characters,
      // one each, rather than as invisible control characters.
      text = FromWindows1252(raw);
      for (QChar& c : text)
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0) c = QChar::ReplacementCharacter;
    }
  } else if (!codec_.isEmpty()) {
    QStringDecoder decoder(codec_.constData());
    text = decoder(QByteArrayView(raw.data(), qsizetype(raw.size())));
  } else {
    text = FromWindows1252(raw);
  }
  return ReplaceUnicodeEscapes(text);
}
