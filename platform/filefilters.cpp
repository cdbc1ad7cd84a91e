/*
 * Splits a file-type list into entries, each holding the text a dialog shows and that entry's
 * lower-case extensions, and from them decides what a save writes. Parse reads the '|' form
 * whenever the list holds any '|', and the ';;' form otherwise. ResolveSave parses the list again
 * on each call, then tries the typed name's suffix first and the chosen entry's text second.
 */
#include "platform/filefilters.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace filefilters {

namespace {

// "*.txt *.TXT" or "*.rtf;*.doc" -> {"txt", "rtf", ...}; "*" and "*.*" give nothing.
QStringList ExtensionsOf(const QString& patterns) {
  QStringList extensions;
  static const QRegularExpression separators(QStringLiteral("[\\s;]+"));
  for (const QString& pattern : patterns.split(separators, Qt::SkipEmptyParts)) {
    if (!pattern.startsWith(QLatin1String("*."))) continue;
    const QString extension = pattern.mid(2).toLower();
    // Patterns such as "*.t?t" or "*.*" name no single extension, so they add nothing.
    if (extension.isEmpty() || extension.contains(u'*') || extension.contains(u'?')) continue;
    if (!extensions.contains(extension)) extensions << extension;
  }
  return extensions;
}

// The patterns between the last parentheses of "Text File (*.txt)".
QString PatternsInText(const QString& text) {
  const qsizetype open = text.lastIndexOf(u'(');
  const qsizetype close = text.lastIndexOf(u')');
  // With no parentheses, or with ')' before '(', the entry gets no patterns and so no extensions.
  return open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : QString();
}

}  // namespace

std::vector<Entry> Parse(const QString& filters) {
  std::vector<Entry> entries;
  if (filters.contains(u'|')) {
    const QStringList parts = filters.split(u'|', Qt::SkipEmptyParts);
    // Parts pair up as text, then patterns. A trailing text without its patterns is dropped, and
    // SkipEmptyParts swallows the closing "||".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
      QString patterns = parts[i + 1];
      // replace below changes patterns in place, so this unchanged copy is what ExtensionsOf
      // reads.
      const QString shown = patterns;
      // A file dialog shows the text with its patterns, as the program's
      // widget user interface builds it.
      const QString text = parts[i].contains(u'(') ? parts[i]
                                                   : QStringLiteral("%1 (%2)").arg(
                                                         parts[i], patterns.replace(u';', u' '));
      entries.push_back({text, ExtensionsOf(shown)});
    }
    return entries;
  }
  for (const QString& part : filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
    const QString text = part.trimmed();
    entries.push_back({text, ExtensionsOf(PatternsInText(text))});
  }
  return entries;
}

SaveTarget ResolveSave(const QString& typed, const QString& filters, const QString& chosenFilter) {
  SaveTarget target{typed, 0};
  const std::vector<Entry> entries = Parse(filters);
  // With nothing typed or no entries, the name is kept as typed and format 0 stands.
  if (typed.isEmpty() || entries.empty()) return target;

  const QString suffix = QFileInfo(typed).suffix().toLower();
  // A listed suffix wins over the chosen entry: "report.html" with "Text File (*.txt)" chosen gets
  // the HTML entry's index and keeps its name.
  if (!suffix.isEmpty()) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].extensions.contains(suffix)) {
        target.format = static_cast<int>(i);
        return target;
      }
    }
  }
  const QString chosen = chosenFilter.trimmed();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].text == chosen) {
      target.format = static_cast<int>(i);
      break;
    }
  }
  // format is still 0 when no text matched, and entries is not empty here, so the index is in
  // range.
  const QStringList& extensions = entries[static_cast<std::size_t>(target.format)].extensions;
  if (extensions.isEmpty()) return target;
  QString stem = typed;
  while (stem.endsWith(u'.')) stem.chop(1);
  // Trailing dots go first, so "notes." becomes "notes.txt". "v1.2", whose suffix "2" is not
  // listed, becomes "v1.2.txt".
  target.path = stem + u'.' + extensions.front();
  return target;
}

}  // namespace filefilters
