#include "systemdialogs/predefinedsystemmaker.h"

#include <QStringList>
#include <functional>
#include <memory>

#include "ceiling/gridsystem.h"
#include "ceiling/gridsystemfile.h"
#include "core/quantoraapp.h"
#include "document/projectspace.h"
#include "document/quantoradoc.h"
#include "systemdialogs/dlggridmodel.h"
#include "systemdialogs/selectpropertysheetmodel.h"

namespace {

// The sheet's start-page code of a page (see ItemsSheetPlan::StartIndex).
int StartCode(const ItemsSheetPage& page) {
  switch (page.kind) {
    case ItemsSheetPage::Grid:
      return page.elementKind;  // 1 main runner, 2 channel, 3 long, 4 short cross tee
    case ItemsSheetPage::Panels:
      return 5;
    case ItemsSheetPage::Hangers:
      return 6;
    case ItemsSheetPage::Perimeter:
      return 7;
    default:
      return 0;
  }
}

bool Fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

QStringList Texts(const std::vector<CDlgGridModel::ListItem>& list) {
  QStringList texts;
  for (const auto& item : list) texts << item.text;
  return texts;
}

// Chooses the entry of a "Grid & Panels" list whose text is `text`, as the
// user would; FALSE when the list has none.
bool Select(const std::vector<CDlgGridModel::ListItem>& list, const QString& text,
            const std::function<void(int)>& choose) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].text == text) {
      choose(static_cast<int>(i));
      return true;
    }
  return false;
}

}  // namespace

bool CPredefinedSystemMaker::Make(const PredefinedSystemSpec& spec, const QString& folder,
                                  QString* error) {
  // A room of 6 m x 4.8 m, active, for the layout.
  auto room = std::make_unique<CGridSystem>();
  auto& corners = room->GetRoofShape().GetPointList();
  for (auto [x, y] : {std::pair{0.0, 4800.0}, {6000.0, 4800.0}, {6000.0, 0.0}, {0.0, 0.0}})
    corners.AddTail(std::make_unique<CDPoint>(x, y, 1));
  CGridSystem* system = m_doc.GetActiveSpace()->GetGridSystems().AddTail(std::move(room));
  m_doc.SetActiveGridSystem(system);

  CDlgGridModel grid(&m_doc, 0);
  if (!grid.Initialise()) return Fail(error, QStringLiteral("the market offers no system"));
  if (spec.planks) grid.OnPlanks();
  if (spec.imperial) grid.OnImperial();
  if (!Select(grid.m_typeList, spec.systemType, [&](int i) { grid.OnSelChangeSystemType(i); }))
    return Fail(error,
                QStringLiteral("no type \"%1\" among: %2")
                    .arg(spec.systemType, Texts(grid.m_typeList).join(QStringLiteral(", "))));
  if (!Select(grid.m_moduleList, spec.module, [&](int i) { grid.OnSelChangeModuleSize(i); }))
    return Fail(error, QStringLiteral("no module \"%1\" among: %2")
                           .arg(spec.module, Texts(grid.m_moduleList).join(QStringLiteral(", "))));
  if (!grid.ApplyToGridSystem()) return Fail(error, QStringLiteral("the layout was refused"));

  // Catalogue prices: no global discount on panels or other items, and the
  // pages show them per metre and square metre as the catalogue has them (a
  // display per foot keeps a price only to the cent per foot).
  m_doc.GetSettings().SetDiscount(0.0);
  m_doc.GetSettings().SetDiscount2(0.0);
  CQuantoraApp& app = CQuantoraApp::Instance();
  const int units = app.GetUnits();
  app.SetUnits(0);
  const bool chosen = ChooseProducts(spec, *system, error);
  app.SetUnits(units);
  if (!chosen) return false;

  // The file holds the system without the room, as "Select Ceiling System"
  // saves a copy of the working system.
  CGridSystem predefined;
  predefined = *system;
  QString writeError;
  if (!CGridSystemFile::Save(folder + u'/' + spec.name + QLatin1String(CGridSystemFile::kExtension),
                             predefined, &writeError))
    return Fail(error, writeError);
  return true;
}

bool CPredefinedSystemMaker::ChooseProducts(const PredefinedSystemSpec& spec, CGridSystem& room,
                                            QString* error) {
  CSelectPropertySheetModel sheet(m_doc, room);
  if (!sheet.Open()) return Fail(error, QStringLiteral("the product database cannot be opened"));
  std::vector<std::unique_ptr<CElementPropPageModel>> pages = sheet.CreatePages();
  CItemsSheetLinks* links = sheet.Links();
  if (!links) return Fail(error, QStringLiteral("the sheet has no pages"));
  links->Open();
  // Products in the order of the sheet's pages, as the user goes through them.
  std::map<int, QString> wanted = spec.items;
  std::map<int, QString> wantedAccessories = spec.accessories;
  const std::vector<int> order = links->SheetOrder();
  for (int page : order) {
    const ItemsSheetPage& plan = links->Plan(page);
    std::map<int, QString>& from =
        plan.kind == ItemsSheetPage::Accessory ? wantedAccessories : wanted;
    const auto it =
        from.find(plan.kind == ItemsSheetPage::Accessory ? plan.accessoryType : StartCode(plan));
    if (it == from.end()) continue;
    links->Activate(page);
    CElementPropPageModel& model = *links->Model(page);
    QStringList listed;
    int index = -1;
    for (std::size_t r = 0; r < model.Rows().size(); ++r) {
      listed << model.Rows()[r].itemNr;
      if (model.Rows()[r].itemNr == it->second) index = static_cast<int>(r) + 1;
    }
    if (index < 0)
      return Fail(error, QStringLiteral("%1 is not listed on \"%2\": %3")
                             .arg(it->second, model.Caption(), listed.join(QStringLiteral(", "))));
    model.Choose(index);
    from.erase(it);
  }
  if (!wanted.empty())
    return Fail(error, QStringLiteral("the sheet has no page %1 for %2")
                           .arg(wanted.begin()->first)
                           .arg(wanted.begin()->second));
  if (!wantedAccessories.empty())
    return Fail(error, QStringLiteral("the sheet has no accessory page of type %1 for %2")
                           .arg(wantedAccessories.begin()->first)
                           .arg(wantedAccessories.begin()->second));
  // OK of the sheet: every page in it confirms, then the automatic accessories.
  const std::vector<int> confirmed = links->SheetOrder();
  for (int page : confirmed) links->Model(page)->Confirm();
  sheet.Finished();
  return true;
}
