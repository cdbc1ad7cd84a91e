/*
 * Checks markuptext::Escape against a table of inputs, escaping each at two limits: 0xFF, as for
 * ISO-8859-1 XML, and 0x7F, as for HTML. Ampersand, angle brackets and double quote become
 * entities, and the single quote stays as it is. Characters above the limit become decimal
 * references. Control characters other than tab, CR and LF, unpaired surrogates and non-characters
 * become a reference to U+FFFD.
 */
#include "results/markuptext.h"

#include <gtest/gtest.h>

namespace {

struct EscapeCase {
  const char* what;
  QString text;
  QByteArray latin1;  // highest 0xFF (XML, ISO-8859-1)
  QByteArray ascii;   // highest 0x7F (HTML)
};

TEST(MarkupText, EscapesMarkupAndEncodesBeyondTheCodePage) {
  const EscapeCase cases[] = {
      {"plain", QStringLiteral("Main Runner 3600"), "Main Runner 3600", "Main Runner 3600"},
      {"empty", QString(), "", ""},
      {"markup characters", QStringLiteral("A&B <c> \"d\" 'e'"),
       "A&amp;B &lt;c&gt; &quot;d&quot; 'e'", "A&amp;B &lt;c&gt; &quot;d&quot; 'e'"},
      {"an entity is escaped again", QStringLiteral("&amp;"), "&amp;amp;", "&amp;amp;"},
      {"Latin-1 letter", QStringLiteral(u"D\u00e9cor"),
       "D\xe9"
       "cor",
       "D&#233;cor"},
      {"euro sign", QStringLiteral(u"12 \u20ac"), "12 &#8364;", "12 &#8364;"},
      {"character beyond the BMP", QString::fromUtf8("\xf0\x9f\x98\x80"), "&#128512;", "&#128512;"},
      {"tab and line breaks stay", QStringLiteral("a\tb\r\nc"), "a\tb\r\nc", "a\tb\r\nc"},
      {"control character",
       QStringLiteral("a\x01"
                      "b"),
       "a&#65533;b", "a&#65533;b"},
      {"unpaired surrogate", QString(QChar(0xD800)) + u'x', "&#65533;x", "&#65533;x"},
      {"non-character", QString(QChar(0xFFFF)), "&#65533;", "&#65533;"},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // At 0xFF the accented letter stays one Latin-1 byte; at 0x7F it becomes &#233;.
    EXPECT_EQ(markuptext::Escape(c.text, 0xFF), c.latin1);
    EXPECT_EQ(markuptext::Escape(c.text, 0x7F), c.ascii);
  }
}

}  // namespace
