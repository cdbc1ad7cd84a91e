/*
 * Puts together the two options sheets: the full Program Options sheet with six pages, and the
 * two-page first-start wizard. Both use the Regional Settings page built by LanguagePage. Its
 * update-dialog hook reads a single file-wide handler that SetProductDataUpdateHandler can replace
 * at any time.
 */
#include "settings/ui/optionsheet.h"

#include "platform/stringtable.h"
#include "platform/ui/propertysheet.h"
#include "platform/uiseam.h"
#include "settings/generalsettings.h"
#include "settings/ui/adresspp.h"
#include "settings/ui/ceilingcostprop.h"
#include "settings/ui/currencyprop.h"
#include "settings/ui/generalprop.h"
#include "settings/ui/languageprop.h"
#include "settings/ui/reportprop.h"

QUANTORA_STRINGS(optionsheet, {
                                  {150, "Program Options"},
                                  {18516,
                                   "You are running Quantora for the first time. Please select the "
                                   "program language and the country of the database file."},
                              })

namespace {

// A function-local static: one handler shared by every sheet, empty until set.
std::function<void()>& UpdateHandler() {
  static std::function<void()> handler;
  return handler;
}

CLanguageProp* LanguagePage(CGeneralSettings* settings, bool firstStart) {
  auto* page = new CLanguageProp(settings);
  page->Model().SetFirstStartSheet(firstStart);
  // The handler is looked up when the page calls the hook, not when the page is built, so a
  // handler set later still applies. While it is empty, the call does nothing.
  page->Model().OpenUpdateDialog = [] {
    if (UpdateHandler()) UpdateHandler()();
  };
  return page;
}

}  // namespace

void SetProductDataUpdateHandler(std::function<void()> open) { UpdateHandler() = std::move(open); }

std::unique_ptr<CPropertySheet> CreateOptionSheet(QWidget* parent, CGeneralSettings* settings,
                                                  CAdress* userAdress) {
  auto sheet = std::make_unique<CPropertySheet>(CStringTable::Load(150), parent);
  sheet->setObjectName(QStringLiteral("optionSheet"));
  sheet->SetApplyButtonShown(false);
  sheet->SetHelpButtonShown(false);
  sheet->AddPage(new CGeneralProp(settings));
  sheet->AddPage(new CCurrencyProp(settings));
  sheet->AddPage(new CReportProp(settings));
  sheet->AddPage(LanguagePage(settings, false));
  // With no settings, the cost page gets a null cost block, as it does in the wizard.
  sheet->AddPage(new CCeilingCostProp(settings ? &settings->GetCosts() : nullptr));
  sheet->AddPage(new CAdressPP(userAdress, CStringTable::Load(140), true));
  return sheet;
}

int RunOptionSheet(QWidget* parent, CGeneralSettings* settings, CAdress* userAdress) {
  std::unique_ptr<CPropertySheet> sheet = CreateOptionSheet(parent, settings, userAdress);
  return sheet->exec();
}

std::unique_ptr<CPropertySheet> CreateFirstStartWizard(QWidget* parent) {
  auto sheet = std::make_unique<CPropertySheet>(CStringTable::Load(150), parent);
  sheet->setObjectName(QStringLiteral("firstStartWizard"));
  sheet->SetWizardMode(true);
  sheet->SetApplyButtonShown(false);
  sheet->SetHelpButtonShown(false);
  // The wizard pages get no settings object, so each model works without one.
  sheet->AddPage(LanguagePage(nullptr, true));
  sheet->AddPage(new CCeilingCostProp(nullptr));
  return sheet;
}

void RunFirstStartSheet(QWidget* parent) {
  ShowMessage(18516);
  // The temporary sheet is destroyed once exec returns, so the wizard's result is not kept.
  CreateFirstStartWizard(parent)->exec();
}
