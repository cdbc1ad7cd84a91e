#pragma once
// The "Ceiling Items" sheet: one page per element of a ceiling system, built
// by CSelectPropertySheetModel. OK writes every page that was shown; Cancel changes
// nothing.

#include <map>
#include <memory>
#include <vector>

#include "platform/ui/propertysheet.h"

class CElementPropPage;
class CGridSystem;
class CSelectPropertySheetModel;
class CQuantoraDoc;

class CSelectPropertySheet : public CPropertySheet {
  Q_OBJECT
 public:
  // The model must have been opened; the sheet takes it over.
  CSelectPropertySheet(std::unique_ptr<CSelectPropertySheetModel> model, int startPage,
                       QWidget* parent = nullptr);
  ~CSelectPropertySheet() override;

  // Builds, runs and ends the sheet for `system`: 1 confirmed, 2 cancelled or
  // not shown.
  static int Run(CQuantoraDoc& document, CGridSystem& system, const QString& panelFilter,
                 int startPage, QWidget* parent);

  CSelectPropertySheetModel& Model() { return *m_model; }

 private:
  void ShowPage(int index);
  void HidePage(int index);
  void VisitPage(CPropertyPage* page);

  std::unique_ptr<CSelectPropertySheetModel> m_model;
  // Every page by its place in the plan, also while it is out of the sheet.
  std::vector<CElementPropPage*> m_pages;
  std::map<int, std::unique_ptr<CPropertyPage>> m_outOfSheet;
};
