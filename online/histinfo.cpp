/*
 * Builds the XML elements that carry usage-history items in an upload. EscapeXmlText turns each
 * text field into element text. Each item's GetXml places its escaped texts and its plain numbers
 * in a fixed element layout.
 */
#include "online/histinfo.h"

QString EscapeXmlText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    const char16_t u = c.unicode();
    if (u == u'&')
      out += QLatin1String("&amp;");
    else if (u == u'<')
      out += QLatin1String("&lt;");
    else if (u == u'>')
      out += QLatin1String("&gt;");
    else if (u == u'"')
      out += QLatin1String("&quot;");
    else if (u == u'\'')
      out += QLatin1String("&apos;");
    else if (u < 0x20 || u == 0x7F)
      out += u' ';
    else if (u <= 0xFF)
      out += c;
    else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      // A valid surrogate pair becomes one reference to its full code point, and the extra
      // increment skips the low half. For example, U+1F600 gives &#128512;.
      out += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(c, text.at(i + 1)));
      ++i;
    } else if (c.isSurrogate()) {
      // A half pair has no code point of its own to refer to, so it is replaced.
      out += u'?';
    } else {
      out += QStringLiteral("&#%1;").arg(u);
    }
  }
  return out;
}

QString CHistInfoSystem::GetXml() const {
  return QStringLiteral("<SYS><N>%1</N><T>%2</T><C>%3</C><D>%4</D></SYS>")
      .arg(EscapeXmlText(m_itemNr), EscapeXmlText(m_kind), QString::number(m_count),
           EscapeXmlText(m_date));
}

QString CHistInfoTime::GetXml() const {
  return QStringLiteral("<TIM><M>%1</M><N>%2</N><D>%3</D></TIM>")
      .arg(QString::number(m_minutes), QString::number(m_runs), EscapeXmlText(m_date));
}
