#pragma once
// The "Ceiling Items" sheet: one page per element of a ceiling system, built
// by CItemsSheetModel. OK writes every page that was shown; Cancel changes
// nothing.

#include <memory>

#include "platform/ui/propertysheet.h"

class CGridSystem;
class CItemsSheetModel;
class CQuantoraDoc;

class CSelectPropertySheet : public CPropertySheet {
  Q_OBJECT
 public:
  // The model must have been opened; the sheet takes it over.
  CSelectPropertySheet(std::unique_ptr<CItemsSheetModel> model, int startPage,
                       QWidget* parent = nullptr);
  ~CSelectPropertySheet() override;

  // Builds, runs and ends the sheet for `system`: 1 confirmed, 2 cancelled or
  // not shown.
  static int Run(CQuantoraDoc& document, CGridSystem& system, const QString& panelFilter,
                 int startPage, QWidget* parent);

 private:
  std::unique_ptr<CItemsSheetModel> m_model;
};
