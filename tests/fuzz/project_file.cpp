// Opens any bytes as a project file, as the program does: the record, the
// layout of every ceiling system, then the results. A project that opens is
// saved and opened again, and must come back as it was opened: its name,
// its date's text and the day kept with it the same, and a second save the
// same bytes as the first. Anything else stops the run with what differs.
#include <cstdio>
#include <cstdlib>

#include "document/documentresults.h"
#include "document/projectdetails.h"
#include "document/quantoradoc.h"
#include "fuzzsupport.h"

namespace {

QByteArray Quoted(const QString& text) { return '"' + text.toUtf8() + '"'; }

QByteArray DayText(const QDate& day) {
  return day.isValid() ? day.toString(Qt::ISODate).toUtf8() : QByteArrayLiteral("no day");
}

[[noreturn]] void Fail(const char* what, const QByteArray& opened, const QByteArray& readBack) {
  std::fprintf(stderr, "\nproject_file: %s\n  opened:    %s\n  read back: %s\n", what,
               opened.constData(), readBack.constData());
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
