#pragma once
// Guide-specification templates: the RTF files of the template folder, the
// flag each name shows, loading one into a document, and writing the text
// out (file export and clipboard).

#include <QString>
#include <QStringList>

class QMimeData;
class QTextDocument;
class QTextDocumentFragment;

namespace guidespec {

// File names (without folder) of the folder's "*.rtf" files, the suffix in
// any letter case, sorted without regard to case. The current directory is
// not changed.
QStringList ListTemplates(const QString& folder);

// Icon id of the flag a template name shows: the tags "fra", "eng", "ger",
// ... tested in order as case-sensitive substrings, the last match winning;
// kUnknownFlag when none matches.
constexpr int kUnknownFlag = 218;
int FlagIconOf(const QString& templateName);
// Every flag icon id with its tag, in test order.
struct FlagTag {
  const char* tag;
  int icon;
};
const FlagTag* FlagTags(int* count);

// A template name must be a plain file name: no folder separator, no "..".
bool IsPlainFileName(const QString& name);
// folder + "/" + name, or empty when the name is not a plain file name.
QString TemplatePath(const QString& folder, const QString& name);

// Reads the template into `document`. False, with the document empty, when
// the name is not plain or the file cannot be read; `warning` says when a
// read file was damaged or too large.
bool LoadTemplate(const QString& folder, const QString& name, QTextDocument* document,
                  QString* warning = nullptr);

// Writes the document through a temporary file: UTF-8 text when the last
// suffix of `path` is "txt" in any case, else RTF. On failure the previous
// file stays whole and `error` says why.
bool ExportDocument(const QTextDocument& document, const QString& path, QString* error);

// Clipboard data of a piece of text: RTF, HTML and plain text.
QMimeData* MakeClipboardData(const QTextDocumentFragment& fragment);

}  // namespace guidespec
