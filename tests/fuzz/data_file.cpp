// Walks any bytes as a sectioned data file, as the update and the usage
// history do: sections, records, columns, filters and searches.
#include <list>
#include <string>

#include "datafile/quantorabase.h"
#include "fuzzsupport.h"

// Writes the fuzz bytes to a file and opens each section that the file lists, plus the main-data
// section, with a reader. It walks each section's records unfiltered, then filtered, and finally
// runs a trimmed search from a second reader built with a position.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.txt"));
  std::list<std::string> sections;
  CQuantoraBase::GetSections(path, sections);
  // Appended so that the main-data section is read even when GetSections lists nothing.
  sections.push_back("#MAIN_DATA_BEGIN");
  for (const std::string& section : sections) {
    CQuantoraBase reader(path, section);
    if (!reader.Ready()) continue;
    reader.GetColumnCount();
    // Either the move's result or IsEOF ends the walk.
    for (int more = reader.MoveFirst(); more && !reader.IsEOF(); more = reader.MoveNext()) {
      reader.GetColumn(0);
      reader.GetColumn(3, ' ');
    }
    reader.AddToFilter(0, "a", 0);
    reader.AddToFilter(1, "abc", 1);
    for (int more = reader.MoveFirst(); more && !reader.IsEOF(); more = reader.MoveNext()) {
      reader.GetColumn(1);
    }
    reader.ResetFilter();
    // The position-taking constructor gets a zero start for every section.
    qint64 position = 0;
    CQuantoraBase again(path, section, &position);
    again.FindTrim(0, "AB");
  }
  return 0;
}
