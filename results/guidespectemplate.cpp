/*
 * Finds the RTF templates in a folder and maps each template name to a flag icon id by tag
 * substrings. Reads one template into a QTextDocument through CRtfReader, and writes text out as
 * RTF, plain text or clipboard data through CRtfWriter. Every name passes IsPlainFileName before a
 * path is built, so LoadTemplate only opens files directly inside the folder.
 */
#include "results/guidespectemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

#include "platform/rtfreader.h"
#include "platform/rtfwriter.h"

namespace guidespec {
namespace {

// Order matters here, because FlagIconOf keeps the last tag that matches.
const FlagTag kFlagTags[] = {
    {"fra", 183}, {"eng", 182}, {"ger", 184}, {"ita", 185}, {"pol", 186},
    {"svk", 187}, {"blg", 188}, {"rus", 220}, {"uni", 225}, {"spa", 226},
    {"rom", 221}, {"hol", 223}, {"czk", 228}, {"slv", 230}, {"srb", 231},
    {"bul", 232}, {"hun", 233}, {"cro", 234}, {"usa", 239}, {"_ch_", 257},
};

}  // namespace

const FlagTag* FlagTags(int* count) {
  *count = static_cast<int>(std::size(kFlagTags));
  return kFlagTags;
}

QStringList ListTemplates(const QString& folder) {
  QStringList names;
  if (folder.isEmpty()) return names;
  const QDir dir(folder);
  const QFileInfoList entries =
      dir.entryInfoList(QDir::Files | QDir::Readable | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QFileInfo& info : entries) {
    if (info.suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0) {
      names << info.fileName();
    }
  }
  // Names are compared without case first. Names equal apart from case fall back to case-sensitive
  // UTF-16 order, so "A.rtf" comes before "a.rtf" and the result does not depend on the listing
  // order.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  return names;
}

int FlagIconOf(const QString& templateName) {
  int icon = kUnknownFlag;
  for (const FlagTag& t : kFlagTags) {
    // There is no early exit. For "eng_usa.rtf", both "eng" (182) and "usa" (239) match, and 239
    // is returned.
    if (templateName.contains(QLatin1String(t.tag), Qt::CaseSensitive)) icon = t.icon;
  }
  return icon;
}

bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && !name.contains('/') && !name.contains('\\') &&
         !name.contains(QLatin1String("..")) && !name.contains(QChar(0)) && name != ".";
}

QString TemplatePath(const QString& folder, const QString& name) {
  if (!IsPlainFileName(name)) return QString();
  return folder + "/" + name;
}

bool LoadTemplate(const QString& folder, const QString& name, QTextDocument* document,
                  QString* warning) {
  // Cleared before any check, so every false return leaves the document empty.
  document->clear();
  const QString path = TemplatePath(folder, name);
  if (path.isEmpty()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Read at most one byte past the limit: the reader refuses what is larger.
  const QByteArray data = file.read(CRtfReader::kMaxInputSize + 1);
  const CRtfReader::Result result = CRtfReader::Read(data, document, warning);
  // A damaged file still counts as loaded, with the reader's message in `warning`. Only a file
  // over the reader's limit fails here.
  return result != CRtfReader::Result::TooLarge;
}

bool ExportDocument(const QTextDocument& document, const QString& path, QString* error) {
  const bool text =
      QFileInfo(path).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
  const QByteArray data = text ? document.toPlainText().toUtf8() : CRtfWriter::Write(document);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  if (file.write(data) != data.size()) {
    if (error) *error = file.errorString();
    // cancelWriting discards the temporary file, so the target keeps its previous content. The
    // error text is taken before cancelling.
    file.cancelWriting();
    return false;
  }
  // commit replaces the target only after all bytes were written.
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

QMimeData* MakeClipboardData(const QTextDocumentFragment& fragment) {
  QTextDocument piece;
  // The fragment is copied into a scratch document because the RTF writer takes a whole document.
  QTextCursor(&piece).insertFragment(fragment);
  // The object is allocated here and not freed, so ownership passes to the caller.
  auto* data = new QMimeData;
  const QByteArray rtf = CRtfWriter::Write(piece);
  data->setData(QStringLiteral("text/rtf"), rtf);
  data->setData(QStringLiteral("application/rtf"), rtf);
  data->setHtml(piece.toHtml());
  data->setText(piece.toPlainText());
  return data;
}

}  // namespace guidespec
