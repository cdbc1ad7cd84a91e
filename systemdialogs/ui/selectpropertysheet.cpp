#include "systemdialogs/ui/selectpropertysheet.h"

#include <QGuiApplication>

#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "systemdialogs/itemssheetmodel.h"
#include "systemdialogs/panelrows.h"
#include "systemdialogs/ui/elementproppage.h"
#include "systemdialogs/ui/itemssheetpages.h"

QUANTORA_STRINGS(selectpropertysheet,
                 {{145,
                   "Anti-Corrosive Grid should be used - select grid with resistance 100%RH\""}})

CSelectPropertySheet::CSelectPropertySheet(std::unique_ptr<CItemsSheetModel> model, int startPage,
                                           QWidget* parent)
    : CPropertySheet(model->Caption(), parent), m_model(std::move(model)) {
  setObjectName(QStringLiteral("itemsSheet"));
  SetApplyButtonShown(false);
  SetHelpButtonShown(false);
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<CElementPropPage*> pages;
  for (auto& pageModel : m_model->CreatePages()) {
    pages.push_back(NewItemsSheetPage(std::move(pageModel)));
    AddPage(pages.back());
  }
  QGuiApplication::restoreOverrideCursor();
  // A panel for 100 % humidity asks whether the chosen grid takes it.
  std::vector<CElementPropPage*> gridPages;
  CElementPropPage* panels = nullptr;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const ItemsSheetPage::Kind kind = m_model->Plan().pages[i].kind;
    if (kind == ItemsSheetPage::Grid) gridPages.push_back(pages[i]);
    if (kind == ItemsSheetPage::Panels) panels = pages[i];
  }
  if (panels) {
    connect(panels, &CElementPropPage::choiceChanged, this, [panels, gridPages] {
      std::vector<QString> humidities;
      for (CElementPropPage* g : gridPages) humidities.push_back(g->Model().Humidity());
      if (GridRefusesHumidity(panels->Model().Humidity(), humidities))
        ShowMessage(145, IUserInterface::Ok, IUserInterface::Exclamation);
    });
  }
  SetActivePage(m_model->Plan().StartIndex(startPage));
}

CSelectPropertySheet::~CSelectPropertySheet() = default;

int CSelectPropertySheet::Run(CQuantoraDoc& document, CGridSystem& system,
                              const QString& panelFilter, int startPage, QWidget* parent) {
  auto model = std::make_unique<CItemsSheetModel>(document, system);
  if (!model->Open()) return 2;
  model->SetPanelFilter(panelFilter);
  CItemsSheetModel* raw = model.get();
  CSelectPropertySheet sheet(std::move(model), startPage, parent);
  const int result = sheet.exec() == QDialog::Accepted ? 1 : 2;
  if (result == 1) raw->Confirmed();
  return result;
}
