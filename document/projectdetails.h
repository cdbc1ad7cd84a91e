#pragma once
// Name and date of a project. The document writes this record directly;
// it never appears in a file as an object of its own.

#include <QDate>
#include <QString>

#include "platform/archive.h"

class CExtensionBlock;

class CProjectDetails : public CObject {
 public:
  const char* GetClassName() const override;
  void Serialize(CArchive& ar) override;

  // The day `date` names as the program that wrote the text knew it; not
  // valid when not known (a file without it). It counts only while `date`
  // is still the text it was set with.
  QDate KnownDay() const;
  // `day` becomes the day of the present date text.
  void SetKnownDay(QDate day);

  // The known day is kept in the project file's extension block, beside the
  // record's text, which older readers still read: as ISO 8601 with the text
  // it names, so a text changed without it is never given a day not its own.
  void WriteExtension(CExtensionBlock& block) const;
  // Takes the day from the block when it names the present date text; a
  // value that cannot be read is left aside, and the text read as it is.
  void ReadExtension(const CExtensionBlock& block);

  QString projectName;
  QString date;  // the text the details page's date control shows

 private:
  QDate m_day;
  QString m_dayText;
};
