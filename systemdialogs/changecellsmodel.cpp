/*
 * Keeps working copies of a panel product and a light for the selected cells. The constructor
 * counts placed lights and seeds the copies. Apply turns the copies into a service code, retypes
 * the selection, rebuilds placed items, syncs the light count and records a checkpoint.
 */
#include "systemdialogs/changecellsmodel.h"

#include "ceiling/cell.h"
#include "ceiling/cells.h"
#include "ceiling/cellselection.h"
#include "ceiling/gridsystem.h"
#include "ceiling/panelcount.h"
#include "ceiling/placeditems.h"
#include "ceiling/service.h"
#include "ceiling/services.h"
#include "document/projectspace.h"
#include "document/quantoradoc.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"

QUANTORA_STRINGS(
    changecellsmodel,
    {{17685, "There are more cells with this ID. Do you want to change only the active cell?"},
     {18486,
      "You placed lights in the grid layout graphically. The number of lights does not match the "
      "value entered before in the Grid Edit dialog box. It will be synchronized with the graphic "
      "layout."}})

namespace {
const QString kLightClass = QStringLiteral("CLight");
const QString kPanelsClass = QStringLiteral("CPanels");

// The area of one full module, against which the selected cells are judged full.
double ModuleArea(const CGridSystem& system) {
  return system.GetSettings().GetModuleWidth() * system.GetSettings().GetModuleLength();
}
}  // namespace

CChangeCellsModel::CChangeCellsModel(CQuantoraDoc& document, CGridSystem& system)
    : m_doc(document), m_system(system) {
  CServices* services = &document.GetActiveSpace()->GetServices();
  CCells& cells = system.GetCells();
  m_lightsBefore = CountPlacedItemsOfClass(cells, kLightClass, services);
  bool panelsFound = false;
  // With mixed types the copies stay default-constructed. With one type whose service has no panel
  // element, the system's panels are copied.
  if (SelectionHasSingleType(cells)) {
    if (CCell* first = GetFirstSelected(cells)) {
      if (CService* service = services->FindByType(first->GetType())) {
        if (auto* p = dynamic_cast<CPanels*>(service->FindElementOfClass(kPanelsClass))) {
          m_panels = *p;
          panelsFound = true;
        }
        if (auto* l = dynamic_cast<CLight*>(service->FindElementOfClass(kLightClass))) m_light = *l;
      }
    }
    if (!panelsFound) m_panels = system.GetPanels();
  }
}

bool CChangeCellsModel::CanRun(CQuantoraDoc& document) {
  CGridSystem* system = document.GetActiveGridSystem();
  return system && GetFirstSelected(system->GetCells()) != nullptr;
}

bool CChangeCellsModel::ModularLightFits() const {
  return AreSelectedCellsFull(m_system.GetCells(), ModuleArea(m_system));
}

bool CChangeCellsModel::Apply() {
  CServices* services = &m_doc.GetActiveSpace()->GetServices();
  CCells& cells = m_system.GetCells();
  CCell* first = GetFirstSelected(cells);
  if (!first) return false;
  // A panel is passed only when it differs from the system's own and the light is not modular. A
  // light is passed only when it has an item number.
  const CPanels* panels =
      !m_panels.IsSamePanel(&m_system.GetPanels()) && m_light.GetLightKind() != CLight::ModularLight
          ? &m_panels
          : nullptr;
  const CLight* light = m_light.GetItemNumber().isEmpty() ? nullptr : &m_light;
  CUserMessages refused;
  const uint8_t code = services->FindOrAdd(panels, light, &refused);
  ShowMessages(refused);
  const std::size_t selected = cells.GetSelection().size();
  // The same code on a single cell changes nothing but still marks the document modified. No
  // checkpoint is taken.
  if (code == first->GetType() && selected < 2) {
    m_doc.SetModifiedAndUpdate();
    return false;
  }
  // When the one selected cell shares its type with others, answering No extends the selection to
  // every cell of that type.
  if (selected == 1 && first->GetType() != 0 && !IsOnlyCellOfItsType(cells, first) &&
      ShowMessage(17685, IUserInterface::YesNo) != IUserInterface::IdYes)
    SelectCellsOfType(cells, first->GetType());
  AssignTypeToSelection(cells, services, code);
  SetSelectionType(cells, code);
  // Placed items are removed before services are merged and pruned, then remapped and placed again
  // using the full module area.
  RemovePlacedItems(cells, &m_system.GetPanels(), services, 1);
  MergeDuplicateServices(cells, services);
  services->RemoveUnused();
  RemapPlacedItemTypes(cells, services);
  PlaceItems(cells, ModuleArea(m_system), services);

  const int lightsAfter = CountPlacedItemsOfClass(cells, kLightClass, services);
  CGridSettings& settings = m_system.GetSettings();
  // The user is told only when a light count was set, no lights were placed before, and the placed
  // count now differs. The count then follows placement: 12 entered and 8 placed becomes 8.
  if (m_lightsBefore == 0 && settings.GetLightCount() > 0 &&
      lightsAfter != settings.GetLightCount())
    ShowMessage(18486);
  if (m_lightsBefore > 0 || lightsAfter > 0)
    settings.SetLightCount(static_cast<uint16_t>(lightsAfter));
  services->Sort();
  m_doc.CheckPoint();
  m_doc.SetModifiedAndUpdate();
  return true;
}
