/*
 * Keeps a process-wide map from ids to English texts, filled by Add, and a map from context names
 * to lookup functions for other tables; one mutex guards both maps. Load prefers the loaded
 * language pack's translation and falls back to the English text. SourceOf sends the
 * "CStringTable" context to this table and any other context to its registered lookup.
 */
#include "platform/stringtable.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <mutex>

namespace {

QHash<int, QString>& table() {
  static QHash<int, QString> t;
  return t;
}

std::mutex& tableMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

void CStringTable::Add(std::initializer_list<Entry> entries) {
  std::lock_guard<std::mutex> lock(tableMutex());
  // insert replaces, so a later Add of the same id overwrites the earlier text.
  for (const Entry& e : entries) table().insert(e.id, QString::fromUtf8(e.text));
}

QString CStringTable::Load(int id) {
  // A loaded language pack carries its texts in the context "CStringTable",
  // keyed by the id in decimal; QCoreApplication::translate hands back the key
  // itself when no pack has the text.
  const QByteArray key = QByteArray::number(id);
  const QString translated = QCoreApplication::translate("CStringTable", key.constData());
  // A result equal to the decimal key counts as no translation. For example, id 18458 with no pack
  // gets "18458" back from translate and falls through to Source.
  if (translated != QLatin1String(key)) return translated;
  return Source(id);
}

QString CStringTable::Source(int id) {
  std::lock_guard<std::mutex> lock(tableMutex());
  return table().value(id);
}

namespace {

QHash<QByteArray, CStringTable::SourceLookup>& otherTables() {
  static QHash<QByteArray, CStringTable::SourceLookup> t;
  return t;
}

}  // namespace

void CStringTable::RegisterTable(const char* context, SourceLookup lookup) {
  std::lock_guard<std::mutex> lock(tableMutex());
  otherTables().insert(QByteArray(context), lookup);
}

QString CStringTable::SourceOf(const char* context, int id) {
  if (QByteArray(context) == "CStringTable") return Source(id);
  SourceLookup lookup = nullptr;
  {
    std::lock_guard<std::mutex> lock(tableMutex());
    lookup = otherTables().value(QByteArray(context));
  }
  // An unregistered context gives an empty string.
  return lookup ? lookup(id) : QString();
}

bool CStringTable::Has(int id) {
  std::lock_guard<std::mutex> lock(tableMutex());
  return table().contains(id);
}
