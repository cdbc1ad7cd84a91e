#pragma once
// Reads a language pack's source, translations/quantora_<file>.ts, as the
// tests of the packs see it: one message per translated text.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

namespace tsreader {

struct Message {
  QString context, english, translation;
  bool finished = false;
};

// The messages of the pack; the English of a table keyed by ids is the
// translator's comment. A text with a count holds one <numerusform> per
// plural form of the language; each form comes as a message of its own.
inline std::vector<Message> Read(const QString& file) {
  QFile f(QStringLiteral(QUANTORA_SOURCE_DIR "/translations/quantora_") + file + ".ts");
  if (!f.open(QIODevice::ReadOnly)) return {};
  std::vector<Message> messages;
  QXmlStreamReader xml(&f);
  QString context;
  Message m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == u"name") {
      context = xml.readElementText();
    } else if (name == u"message") {
      m = Message{context, {}, {}, false};
    } else if (name == u"source" || name == u"extracomment") {
      m.english = xml.readElementText();
    } else if (name == u"translation") {
      m.finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
      bool forms = false;
      while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"numerusform") {
          forms = true;
          Message form = m;
          form.translation = xml.readElementText();
          messages.push_back(form);
        } else if (xml.isCharacters() && !forms) {
          m.translation += xml.text();
        } else if (xml.isEndElement() && xml.name() == u"translation") {
          break;
        }
      }
      if (!forms) messages.push_back(m);
    }
  }
  EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

}  // namespace tsreader
