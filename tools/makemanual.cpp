// Turns the user manual of one language (docs/manual/<Language>/*.md, in
// the order of their names, with the screenshots they show from its images/
// folder) into a PDF file,
// with Qt's own Markdown reader and PDF writer.
//
//   quantora_make_manual <language folder> <output.pdf>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <cstdio>

#include "platform/pdftounicode.h"

namespace {

// Screenshots are shown at most this wide, in the layout's units (pixels at
// 96 dpi; a page of A4 with its margins holds about 640).
constexpr double kMaxImageWidth = 560.0;

int Fail(const QString& text) {
  std::fprintf(stderr, "quantora_make_manual: %s\n", qPrintable(text));
  return 1;
}

// Loads every image the text shows from the language folder (else from the
// English one) and fits it to the page; FALSE (naming it) when one is missing.
bool PlaceImages(QTextDocument& document, const QDir& folder, QString* missing) {
  struct Found {
    int position;
    int length;
    QTextImageFormat format;
  };
  std::vector<Found> images;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().isImageFormat())
        images.push_back(
            {fragment.position(), fragment.length(), fragment.charFormat().toImageFormat()});
    }
  for (Found& found : images) {
    const QString name = found.format.name();
    QImage image(folder.filePath(name));
    if (image.isNull()) {
      // A language whose screenshots are not made yet shows the English ones.
      image.load(folder.filePath(QStringLiteral("../English/") + name));
      if (!image.isNull())
        std::fprintf(stderr, "quantora_make_manual: %s: %s from the English manual\n",
                     qPrintable(folder.dirName()), qPrintable(name));
    }
    if (image.isNull()) {
      *missing = name;
      return false;
    }
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    const double scale = std::min(1.0, kMaxImageWidth / image.width());
    found.format.setWidth(image.width() * scale);
    found.format.setHeight(image.height() * scale);
    QTextCursor cursor(&document);
    cursor.setPosition(found.position);
    cursor.setPosition(found.position + found.length, QTextCursor::KeepAnchor);
    cursor.setCharFormat(found.format);
  }
  return true;
}

// Each chapter (a heading of level 1) after the first starts a new page.
void BreakBeforeChapters(QTextDocument& document) {
  bool first = true;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() != 1) continue;
    if (first) {
      first = false;
      continue;
    }
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
  }
}

// The faces the text is set in: DejaVu Sans, and for Chinese text the
// Simplified Chinese face of Noto Sans CJK. Left to the system's fallback, Han
// characters come from the Japanese face, whose shared glyphs a PDF reader
// maps back to Kangxi radicals, so the text could not be searched or copied.
const QString kChineseFace = QStringLiteral("Noto Sans CJK SC");

QStringList FontFamilies(const QString& language) {
  QStringList families{QStringLiteral("DejaVu Sans")};
  if (language == QLatin1String("Chinese")) families << kChineseFace;
  return families;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 3) return Fail(QStringLiteral("usage: <language folder> <output.pdf>"));
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QString output = QString::fromLocal8Bit(argv[2]);

  QString markdown;
  const QFileInfoList pages =
      folder.entryInfoList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
  if (pages.isEmpty()) return Fail(QStringLiteral("no pages in ") + folder.path());
  for (const QFileInfo& page : pages) {
    QFile file(page.filePath());
    if (!file.open(QIODevice::ReadOnly)) return Fail(page.filePath() + ": " + file.errorString());
    markdown += QString::fromUtf8(file.readAll()) + QStringLiteral("\n\n");
  }

  QTextDocument document;
  QFont font;
  font.setFamilies(FontFamilies(folder.dirName()));
  font.setPointSizeF(10);
  // No ligatures: the PDF would give a reader "ﬁ" for "fi", and a search for
  // "Perfilería" or "Profil" would fail.
  font.setStyleStrategy(QFont::PreferNoShaping);
  document.setDefaultFont(font);
  document.setBaseUrl(QUrl::fromLocalFile(folder.absolutePath() + u'/'));
  document.setMarkdown(markdown);
  BreakBeforeChapters(document);
  QString missing;
  if (!PlaceImages(document, folder, &missing)) return Fail(QStringLiteral("no image ") + missing);

  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setTitle(document.toPlainText().section(u'\n', 0, 0));
    writer.setCreator(QStringLiteral("Quantora"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
    document.print(&writer);
  }
  QByteArray bytes = pdf.data();
  pdftounicode::MendRadicals(bytes);

  QDir().mkpath(QFileInfo(output).path());
  QSaveFile file(output);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    return Fail(output + ": " + file.errorString());
  return 0;
}
