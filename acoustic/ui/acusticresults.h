#pragma once
// The Detailed Results page: the report of the current room as rich text,
// printed with a page header, copied, saved, set in another font and shown
// in the long or the short form.

#include <QWidget>

#include "acoustic/acousticsheetmodel.h"
#include "acoustic/acusticresultsmodel.h"
#include "platform/ui/propertypage.h"

class QCheckBox;
class QPrinter;
class QTextEdit;

class CAcusticResults : public CPropertyPage {
  Q_OBJECT
 public:
  explicit CAcusticResults(CAcousticSheetModel& model);
  bool OnSetActive() override;
  QTextEdit* View() const { return m_text; }
  CAcusticResultsModel& Model() { return m_report; }

  // The buttons' work, callable from tests.
  void BuildReport();
  void OnPrint();
  void OnCopy();
  void OnChangeFont();
  void OnSaveAs();
  void OnShort();

 protected:
  // Asks for the printer; true to print.
  virtual bool ChoosePrinter(QPrinter& printer);
  // Asks for a fixed-pitch font starting at `font`; true when chosen.
  virtual bool ChooseFont(QFont& font);

 private:
  CAcousticSheetModel& m_model;
  CAcusticResultsModel m_report;
  QTextEdit* m_text = nullptr;
  QCheckBox* m_short = nullptr;
};
