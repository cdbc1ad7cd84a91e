#pragma once
// Name and date of a project. The document writes this record directly;
// it never appears in a file as an object of its own.

#include <QString>

#include "platform/archive.h"

class CProjectDetails : public CObject {
 public:
  const char* GetClassName() const override;
  void Serialize(CArchive& ar) override;

  QString projectName;
  QString date;  // the text the details page's date control shows
};
