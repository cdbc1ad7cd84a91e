#include "document/projectspace.h"

#include "ceiling/listserialize.h"
#include "core/quantoraapp.h"
#include "document/legend.h"

QUANTORA_IMPLEMENT_SERIAL(CProjectSpace)

namespace {
CProjectSpace::PaintManagerFactory g_paintManagerFactory = nullptr;
CProjectSpace::AnnotationHooks g_annotationHooks;
void NoPaintManager(CPaintManager*) {}
}  // namespace

void CProjectSpace::SetPaintManagerFactory(PaintManagerFactory factory) {
  g_paintManagerFactory = factory;
}

void CProjectSpace::SetAnnotationHooks(const AnnotationHooks& hooks) { g_annotationHooks = hooks; }

const CProjectSpace::AnnotationHooks& CProjectSpace::GetAnnotationHooks() {
  return g_annotationHooks;
}

CProjectSpace::CProjectSpace() : CProjectSpace(nullptr) {}

CProjectSpace::CProjectSpace(CQuantoraDoc* document)
    : m_document(document),
      m_legend(std::make_unique<CLegend>()),
      m_paintManager(nullptr, &NoPaintManager) {
  // A space made for a document is a new one; spaces read from a file or a
  // snapshot have no document yet.
  if (document && g_annotationHooks.managersMade) g_annotationHooks.managersMade();
}

CProjectSpace::~CProjectSpace() {
  // The annotations and the systems go before the services their cells and
  // items refer to by code.
  m_paintManager.reset();
  m_gridSystems.RemoveAll();
  m_dimLines.RemoveAll();
  m_services.RemoveAll();
}

CPaintManager* CProjectSpace::GetPaintManager() {
  if (!m_paintManager && g_paintManagerFactory) m_paintManager = g_paintManagerFactory(m_document);
  return m_paintManager.get();
}

CProjectSpace::PaintManagerPtr CProjectSpace::TakePaintManager() {
  PaintManagerPtr taken(nullptr, &NoPaintManager);
  taken.swap(m_paintManager);
  return taken;
}

void CProjectSpace::SetPaintManager(PaintManagerPtr manager) {
  m_paintManager = std::move(manager);
  if (!m_paintManager) m_paintManager = PaintManagerPtr(nullptr, &NoPaintManager);
}

void CProjectSpace::SerializeAcoustic(CArchive& ar) {
  CAcousticData::SetDataFileVersion(ar.IsStoring() ? CQuantoraApp::kCurrentFileVersion
                                                   : ar.GetFileVersion());
  m_acoustic.Serialize(ar);
}

void CProjectSpace::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    WriteObjectList(ar, m_gridSystems);
    m_transfer.Serialize(ar);
    WriteObjectList(ar, m_dimLines);
    m_services.Serialize(ar);
    m_legend->Serialize(ar);
    SerializeAcoustic(ar);
    return;
  }
  // The members read straight into the space: a space is read only into a
  // new object, which the caller drops when reading fails.
  ReadObjectList(ar, m_gridSystems);
  m_transfer.Serialize(ar);
  ReadObjectList(ar, m_dimLines);
  m_services.Serialize(ar);
  m_legend->Serialize(ar);
  SerializeAcoustic(ar);
  // The stored corners stand as they were written; the legend only learns
  // what it lists.
  TakeLegendContent();
}

void CProjectSpace::TakeLegendContent() { m_legend->SetContent(&m_services, &m_gridSystems); }

void CProjectSpace::UpdateLegend() { m_legend->UpdateContent(&m_services, &m_gridSystems); }

std::vector<double>& CProjectSpace::FindOrAddWasteList(const QString& itemName, double a, double b,
                                                       double c) {
  for (auto& record : m_wasteLists) {
    if (record->itemName == itemName) return record->values;
  }
  return m_wasteLists.AddHead(std::make_unique<CWasteList>(itemName, a, b, c))->values;
}

double CProjectSpace::GetWasteTotal(const QString& itemName) const {
  for (const auto& record : m_wasteLists) {
    if (record->itemName != itemName) continue;
    double sum = 0.0;
    for (double v : record->values) sum += v;
    return sum;
  }
  return 0.0;
}
