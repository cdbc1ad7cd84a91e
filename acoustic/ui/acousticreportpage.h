#pragma once
// The Detailed Results page: the report as rich text with save.

#include <QWidget>

#include "acoustic/acousticsheetmodel.h"
#include "platform/ui/propertypage.h"

class QTextEdit;

class CAcousticReportPage : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CAcousticReportPage(CAcousticSheetModel& model);
  bool OnSetActive() override;
  QTextEdit* View() const { return m_text; }

 private:
  void Save();
  CAcousticSheetModel& m_model;
  QTextEdit* m_text = nullptr;
  QByteArray m_rtf;
};
