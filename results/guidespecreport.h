#pragma once
// The guide-specification text of a ceiling system: the chosen template
// loaded into a document, its placeholders filled and the report font laid
// over it. The dialog shows the document; tests drive this class directly.

#include <QString>

#include "results/guidespecfiller.h"

class QTextDocument;

class CGuideSpecReport {
 public:
  // The document is not owned (the dialog's preview holds it).
  explicit CGuideSpecReport(QTextDocument* document);

  QString GetTemplateFolder() const { return m_folder; }
  void SetTemplateFolder(const QString& folder) { m_folder = folder; }
  QString GetTemplateName() const { return m_name; }
  void SetTemplateName(const QString& name) { m_name = name; }

  // Reloads the template and fills it, discarding edits. A template that
  // cannot be read leaves the document empty (false), without a message and
  // without the report font.
  bool Generate(const CGuideSpecData& data);
  // Set when the last template read was damaged or refused.
  QString GetLastWarning() const { return m_warning; }

  // The report font of the profile (section REPORT_FONT): FONT_NAME, by
  // default the program language's face, and FONT_HEIGHT in half-points,
  // by default 20 (10 points).
  static QString ReportFontFace();
  static double ReportFontPoints();
  // Face and size over the whole text; bold and colours stay.
  void ApplyFont(const QString& face, double points);
  // The user's choice: applied and remembered for the next generation.
  void ChangeFont(const QString& face, double points);

 private:
  QTextDocument* m_document;
  QString m_folder;
  QString m_name;
  QString m_warning;
};
