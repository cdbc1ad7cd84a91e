#include "document/projectdetails.h"

// No factory is registered: the record is never read as an object.
const char* CProjectDetails::GetClassName() const { return "CProjectDetails"; }

void CProjectDetails::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << projectName << date;
    return;
  }
  QString name = ar.ReadString();
  QString when = ar.ReadString();
  projectName = name;
  date = when;
}
