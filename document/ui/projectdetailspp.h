#pragma once
// The "Project Details" sheet: the "Basic Info" page (project name and date)
// and the customer's address.

#include "document/projectdetailsppmodel.h"
#include "platform/ui/propertypage.h"

class CQuantoraDoc;
class QCheckBox;
class QDateEdit;
class QLineEdit;

class CProjectDetailsPP : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CProjectDetailsPP(CProjectDetails* details, QWidget* parent = nullptr);
  CProjectDetailsPPModel& Model() { return m_model; }
  // The text format of the date: the user's short date format.
  static QString DateFormat();

 protected:
  void OnInitPage() override;
  void OnOK() override;

 private:
  // A stored text that names no one day: the date control shows the text
  // and offers no day until the user asks to set a date (`set`), which
  // starts from today.
  void ShowStoredText(bool set);

  CProjectDetailsPPModel m_model;
  QLineEdit* m_name = nullptr;
  QDateEdit* m_date = nullptr;
  // Only beside a stored text that names no one day.
  QCheckBox* m_setDate = nullptr;
  bool m_dateChanged = false;
};

// Runs the sheet on the document's records; true when confirmed.
bool RunProjectDetailsSheet(CQuantoraDoc& document, QWidget* parent);
