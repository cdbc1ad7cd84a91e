#pragma once
// The two sheets of the program options: Tools > Options with all six pages,
// and the wizard of the first start after an installation.

#include <functional>
#include <memory>

class CAdress;
class CGeneralSettings;
class CPropertySheet;
class QWidget;

// Opens the product-data update dialog; the Regional Settings page offers it
// when a country's data file is missing. Unset, the offer is only shown.
void SetProductDataUpdateHandler(std::function<void()> open);

// The "Program Options" sheet on the document's settings and user address,
// not yet run: General, Tax Settings, Paths, Regional Settings, the ceiling
// cost defaults and the user's address, without Help and Apply.
std::unique_ptr<CPropertySheet> CreateOptionSheet(QWidget* parent, CGeneralSettings* settings,
                                                  CAdress* userAdress);
// Runs it modally; the dialog's result (QDialog::Accepted on OK).
int RunOptionSheet(QWidget* parent, CGeneralSettings* settings, CAdress* userAdress);

// The first-start wizard (Regional Settings, then the cost defaults), not
// yet run.
std::unique_ptr<CPropertySheet> CreateFirstStartWizard(QWidget* parent);
// The first start after an installation: the notice, then the wizard. The
// caller decides that an installation is pending and takes care of the
// language from the locale before, and of the unit for US English after.
void RunFirstStartSheet(QWidget* parent);
