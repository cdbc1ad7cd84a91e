#pragma once
// The file-type lists of file choices and what a save choice writes. A list
// comes in either of the forms the program writes:
//   "Text File (*.txt);;HTML Format (*.html)"
//   "Rich Text Format (*.rtf)|*.rtf|Text Files (*.txt)|*.txt||"

#include <QString>
#include <QStringList>
#include <vector>

namespace filefilters {

struct Entry {
  // The entry as a file dialog shows it and hands it back as the chosen one:
  // "Text File (*.txt)".
  QString text;
  // The extensions of its patterns, lower case and without the dot ("txt");
  // none for "*" or "*.*".
  QStringList extensions;
};

std::vector<Entry> Parse(const QString& filters);

// What a save choice writes: the file and the entry whose format it is in.
struct SaveTarget {
  QString path;
  int format = 0;
};

// The file the user chose to save as `typed` with the entry `chosenFilter` of
// `filters` selected. The chosen entry decides the format and adds its
// extension when the name has none of the listed extensions. A name that
// ends in the extension of another listed entry is written in that entry's
// format, so that a file's name and its contents always agree. An unknown
// chosen entry counts as the first.
SaveTarget ResolveSave(const QString& typed, const QString& filters, const QString& chosenFilter);

}  // namespace filefilters
