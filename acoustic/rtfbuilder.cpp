#include "acoustic/rtfbuilder.h"

#include <cmath>
#include <cstdlib>

#include "core/quantoraapp.h"

CRtfBuilder::CRtfBuilder(int fontHeight, bool bold, const QString& faceName, Mode mode)
    : m_bold(bold), m_fontHeight(fontHeight), m_faceName(faceName), m_mode(mode) {}

CRtfBuilder::Mode CRtfBuilder::ModeFor(const QString& language, const QString& country) {
  if (language == QLatin1String("CHI") || country == QLatin1String("Chinese") ||
      country == QLatin1String("Hong Kong"))
    return ChineseCharset;
  return DefaultCharset;
}

CRtfBuilder CRtfBuilder::FromProfile(int fontHeight, bool bold, const QString& faceName) {
  auto& app = CQuantoraApp::Instance();
  const QString language = app.GetProfileString(profilekeys::kLanguageProgram);
  const QString country = app.GetProfileString(profilekeys::kCountry);
  return CRtfBuilder(fontHeight, bold, faceName, ModeFor(language, country));
}

QString CRtfBuilder::GetRtfHeader() const {
  const bool chinese = m_mode == ChineseCharset;
  QString s = QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab1000{\\fonttbl{\\f0\\fmodern\\fcharset");
  s += chinese ? QStringLiteral("134 ") : QStringLiteral("1 ");
  s += Escape(m_faceName);
  s += QStringLiteral(";}{\\f1\\froman\\fcharset2 Symbol;}");
  s += chinese ? QStringLiteral("{\\f2\\froman Times New Roman;}}")
               : QStringLiteral("{\\f2\\froman\\fcharset1 Times New Roman;}}");
  s += QStringLiteral(
      "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}"
      "\\deflang1033\\plain\\f0\\fs");
  // The size word is in half-points: a height of -16 gives 1.5 × 16 = 24, so "\fs24 ", and the
  // blank ends the control word.
  const long halfPoints = std::lround(1.5 * std::abs(static_cast<double>(m_fontHeight)));
  s += QString::number(halfPoints) + QLatin1Char(' ');
  if (m_bold) s += QStringLiteral("\\b");
  return s;
}

// The leading blank keeps the number apart from a control word before it. Any decimals above 1
// print two places, for example 5 and 3.14159 give " 3.14"; 0 or a negative count gives none, and
// NaN gives " 0".
QString CRtfBuilder::FormatNumber(int decimals, double value) {
  if (!std::isfinite(value)) value = 0.0;
  if (decimals == 1) return QString::asprintf(" %0.1f", value);
  if (decimals > 1) return QString::asprintf(" %0.2f", value);
  return QString::asprintf(" %0.0f", value);
}

QString CRtfBuilder::MakeBold(const QString& text) {
  // For example "12 dB" gives "{\b 12 dB}" and " dB" gives "{\b dB}"; an empty text gives "{\b}".
  const bool runsOn = !text.isEmpty() && (text.front().isLetterOrNumber() || text.front() == u'-');
  return (runsOn ? QStringLiteral("{\\b ") : QStringLiteral("{\\b")) + text + QLatin1Char('}');
}

QString CRtfBuilder::Escape(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    const ushort u = c.unicode();
    if (c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('\\')) {
      out += QLatin1Char('\\');
      out += c;
    } else if (u > 127) {
      out += QStringLiteral("\\u%1?").arg(static_cast<short>(u));
    } else {
      out += c;
    }
  }
  return out;
}

// Unlike Escape, braces and backslashes pass through unchanged, because the text is already RTF
// markup; only the bytes of characters above 127 change.
QByteArray CRtfBuilder::ToBytes(const QString& rtf) {
  QByteArray out;
  out.reserve(rtf.size());
  for (QChar c : rtf) {
    const ushort u = c.unicode();
    if (u > 127)
      out += "\\u" + QByteArray::number(static_cast<short>(u)) + '?';
    else
      out += static_cast<char>(u);
  }
  return out;
}
