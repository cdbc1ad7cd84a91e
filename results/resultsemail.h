#pragma once
// The message body and the attachment name of results sent by e-mail. The
// body comes from a text template in the program language whose
// placeholders are filled with the supplier's and the customer's details.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

class CResultsEmail {
 public:
  static constexpr int kPlaceholderCount = 15;
  // The placeholders in the order of their values.
  static const std::array<const char*, kPlaceholderCount>& Placeholders();

  // The template for `language` (a program language code such as "ENG")
  // in `folder`: "email_<code>.txt" in lower case when the code is one of
  // the program's languages and that file exists, else "email_usa.txt".
  static QString TemplatePath(const QString& folder, const QString& language);
  // The template's text: UTF-16 little-endian; a byte-order mark at the
  // start is skipped. Empty when the file cannot be read.
  static QString ReadTemplate(const QString& path);
  // Every placeholder of `text` replaced by its value (`values` in the
  // order of Placeholders(); missing values are empty). One pass over the
  // template: text that a value brings in is never read as a placeholder.
  static QString FillPlaceholders(const QString& text, const QStringList& values);
  // "results_" + the date as "%d_%m_%Y" + ".html".
  static QString AttachmentName(const QDate& date);
};
