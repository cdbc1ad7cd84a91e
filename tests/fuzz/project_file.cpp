// Opens any bytes as a project file, as the program does: the record, the
// layout of every ceiling system, then the results. A project that opens
// must know the day its file keeps for its date text: the target reads the
// value after the records itself (the day in ISO 8601 and the text it
// names), and where that value is whole and names the date text read, the
// opened project must know that day; where no value names it, no day. It is
// then saved and opened again, and must come back as it was opened: its
// name, its date's text and the day kept with it the same, and a second save
// the same bytes as the first. Anything else stops the run with what
// differs.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "document/documentresults.h"
#include "document/projectdetails.h"
#include "document/quantoradoc.h"
#include "fuzzsupport.h"
#include "settings/extensionblock.h"

namespace {

QByteArray Quoted(const QString& text) { return '"' + text.toUtf8() + '"'; }

QByteArray DayText(const QDate& day) {
  return day.isValid() ? day.toString(Qt::ISODate).toUtf8() : QByteArrayLiteral("no day");
}

[[noreturn]] void Fail(const char* what, const QByteArray& opened, const QByteArray& readBack,
                       const char* first = "opened:   ", const char* second = "read back:") {
  std::fprintf(stderr, "\nproject_file: %s\n  %s %s\n  %s %s\n", what, first, opened.constData(),
               second, readBack.constData());
  std::fflush(stderr);
  std::abort();
}

// The first byte where two saves part, with a few bytes of each from there.
[[noreturn]] void FailSaves(const QByteArray& first, const QByteArray& second) {
  qsizetype at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
  const auto from = [at](const QByteArray& bytes) {
    return QByteArray::number(bytes.size()) + " bytes, from byte " + QByteArray::number(at) + ": " +
           bytes.mid(at, 24).toHex(' ');
  };
  Fail("a second save differs from the first", from(first), from(second));
}

// The day the file keeps for the date text `date`, read here from the bytes
// after the records: the day, not valid when the file keeps none for that
// text; nothing when its value is not whole (a value the reader may take
// in part), so that no day can be asked of the project.
std::optional<QDate> KeptDay(const QByteArray& input, const QString& date) {
  CQuantoraDoc records;
  CExtensionBlock block;
  try {
    CArchive ar(input);
    records.Serialize(ar);
    if (!block.Read(ar)) return QDate();
  } catch (const CArchiveException&) {
    // A damaged block: the project opens without its values.
    return QDate();
  }
  if (!block.Has(CExtensionBlock::kTagProjectDay)) return QDate();
  QString iso, text;
  try {
    CArchive ar(block.GetBytes(CExtensionBlock::kTagProjectDay));
    iso = ar.ReadString();
    text = ar.ReadString();
    if (!ar.AtEnd()) return std::nullopt;
  } catch (const CArchiveException&) {
    return QDate();
  }
  if (date.isEmpty() || text != date) return QDate();
  // A day written otherwise than as ISO 8601 is not a day.
  return QDate::fromString(iso, Qt::ISODate);
}

QString Save(CQuantoraDoc& doc, const char* name) {
  const QByteArray bytes = doc.SaveToBytes();
  return fuzzsupport::WriteInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                 static_cast<size_t>(bytes.size()), QString::fromLatin1(name));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.quantora"));
  CQuantoraDoc doc;
  if (!doc.OnOpenDocument(path)) return 0;
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString& date = doc.GetProjectDetails().date;
  if (const std::optional<QDate> kept = KeptDay(input, date);
      kept && *kept != doc.GetProjectDetails().KnownDay())
    Fail("the day the file keeps for the project's date", DayText(*kept) + " of " + Quoted(date),
         DayText(doc.GetProjectDetails().KnownDay()), "in the file:", "opened:     ");
  CDocumentResults::UpdateResults(doc);

  const QByteArray first = doc.SaveToBytes();
  CQuantoraDoc copy;
  if (!copy.OnOpenDocument(Save(doc, "saved.quantora")))
    Fail("the saved project does not open", QByteArray::number(first.size()) + " bytes saved",
         QByteArray());
  const CProjectDetails& opened = doc.GetProjectDetails();
  const CProjectDetails& readBack = copy.GetProjectDetails();
  if (readBack.projectName != opened.projectName)
    Fail("the project's name", Quoted(opened.projectName), Quoted(readBack.projectName));
  if (readBack.date != opened.date)
    Fail("the project's date", Quoted(opened.date), Quoted(readBack.date));
  if (readBack.KnownDay() != opened.KnownDay())
    Fail("the day of the project's date", DayText(opened.KnownDay()) + " of " + Quoted(opened.date),
         DayText(readBack.KnownDay()) + " of " + Quoted(readBack.date));
  CDocumentResults::UpdateResults(copy);
  if (const QByteArray second = copy.SaveToBytes(); second != first) FailSaves(first, second);
  return 0;
}
