#pragma once
// A language pack for tests: every text the program asks a pack for comes
// back wrapped in "⟦…⟧" and about 30 % longer, its placeholders outside. A
// window that shows a text without the wrapping shows one that never went
// through the packs; a widget too small for the longer text would cut a
// real translation too.

#include <QRegularExpression>
#include <QString>
#include <QTranslator>

#include "platform/stringtable.h"

class CPseudoTranslator : public QTranslator {
 public:
  static QString Wrap(const QString& text) {
    if (text.isEmpty()) return text;
    const qsizetype extra = (text.size() * 3 + 9) / 10;
    QString wrapped =
        QStringLiteral("\u27e6") + text + QString(extra, u'~') + QStringLiteral("\u27e7");
    // What fills a placeholder comes from elsewhere: the wrapping stops
    // around it, so that a value that never went through the packs stands
    // outside ("Save changes to %1?" with an English "Untitled").
    static const QRegularExpression placeholder(QStringLiteral("(%(?:L?[0-9]{1,2}|n))"));
    wrapped.replace(placeholder, QStringLiteral("\u27e7\\1\u27e6"));
    return wrapped;
  }

  static bool IsWrapped(const QString& text) {
    return text.contains(QStringLiteral("\u27e6")) && text.contains(QStringLiteral("\u27e7"));
  }

  // The English inside the wrappings of a text.
  static QString Unwrap(QString text) {
    static const QRegularExpression wrapped(QStringLiteral("\u27e6(.*?)~*\u27e7"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return text.replace(wrapped, QStringLiteral("\\1"));
  }

  // Whether every word of a text went through the packs: none is left
  // outside the wrappings once the patterns of file types ("*.txt") are
  // taken out.
  static bool AllWrapped(QString text) {
    static const QRegularExpression wrapped(QStringLiteral("\u27e6.*?\u27e7"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.\\w+)?"));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2}"));
    text.remove(wrapped);
    text.remove(pattern);
    return !word.match(text).hasMatch();
  }

  // The test main installs one when QUANTORA_PSEUDO_PACK is set: the window
  // checks then also look at every text shown.
  static bool& Installed() {
    static bool installed = false;
    return installed;
  }

  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    const QByteArray ctx(context);
    // The pack's version is no text of the program.
    if (ctx == "VersionInfo" || ctx == "StringFileInfo") return QString();
    bool isId = false;
    const int id = QByteArray(sourceText).toInt(&isId);
    // Tables keyed by ids: the pack holds the id's text.
    if (isId) {
      const QString english = CStringTable::SourceOf(context, id);
      if (!english.isEmpty()) return Wrap(english);
    }
    return Wrap(QString::fromUtf8(sourceText));
  }
};
