#include "document/quantoradoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ceiling/layoutframe.h"
#include "ceiling/placeditems.h"
#include "core/costranges.h"
#include "core/quantoraapp.h"
#include "document/documentview.h"
#include "document/opendocuments.h"
#include "document/projectfile.h"
#include "platform/archive.h"
#include "platform/commandids.h"
#include "platform/files.h"
#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/sentences.h"
#include "platform/uiseam.h"
#include "platform/units.h"
#include "settings/extensionblock.h"
#include "settings/optionfield.h"

namespace {

// A cost value of the profile (`def` in place of the key's default when not
// null): outside `range` its nearest bound, a text that is no number the
// default (COptionField::ProfileCost), logged and noted in `changed`.
double CostValue(const CCostRange& range, const ProfileStringKey& key,
                 costranges::CProfileChanges& changed, const QString& def = QString()) {
  return COptionField::ProfileCost(key, range, &changed, def);
}

// Truncated toward zero and kept inside the range of int; not a number is 0.
int TruncToInt(double value) {
  if (!std::isfinite(value)) {
    if (std::isnan(value)) return 0;
    return value > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }
  const double t = std::trunc(value);
  if (t >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (t <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

}  // namespace

struct CQuantoraDoc::ContentsSetAside {
  SpaceList spaces;
  CGeneralSettings settings;
  CAdress customerAdress;
  CProjectDetails projectDetails;
  int textResultsMode = 0;
  int resultsDisplayCycle = 0;
  CStoredView storedView;
  bool areaOnly = false;
};

CQuantoraDoc::CQuantoraDoc()
    : CUndo(kUndoLevels, kSnapshotGrowSize),
      m_dataVersion(CQuantoraApp::Instance().GetCurrentFileVersion()) {
  m_results.SetDocument(this);
  TakeProfileDefaults();
  m_startUpMenuPending = CQuantoraApp::Instance().ShouldShowStartUpMenu() ? 1 : 0;
  SetActiveSpace(m_spaces.AddHead(std::make_unique<CProjectSpace>(this)));
  CheckPoint();
  // A new project starts unchanged; the first snapshot is its empty state.
  SetModifiedFlag(false);
  COpenDocuments::Add(this);
}

CQuantoraDoc::CQuantoraDoc(ReadBackOnly)
    : CUndo(kUndoLevels, kSnapshotGrowSize),
      m_dataVersion(CQuantoraApp::Instance().GetCurrentFileVersion()) {
  m_results.SetDocument(this);
}

CQuantoraDoc::~CQuantoraDoc() {
  COpenDocuments::Remove(this);
  m_activeGridSystem = nullptr;
  m_activeSpace = nullptr;
}

void CQuantoraDoc::TakeProfileDefaults() {
  using namespace profilekeys;
  CQuantoraApp& app = CQuantoraApp::Instance();

  // The user's own address.
  QString contact = app.GetProfileString(kUserName);
  if (contact.isEmpty()) contact = app.GetUserContactName();
  m_userAdress.Set(app.GetUserCompany(), contact, app.GetProfileString(kUserStreet),
                   app.GetProfileString(kUserStreet2), app.GetProfileString(kUserTown),
                   app.GetProfileString(kUserCountry), app.GetProfileString(kUserTelFax),
                   app.GetProfileString(kUserEmail));
  // Compared exactly: "yes" is not "YES".
  m_userAdress.SetShow(app.GetProfileString(kUserShow) == QLatin1String("YES") ? 1 : 0);

  // Cost settings. A value outside its range is brought to its nearest
  // bound, and the user is told.
  namespace r = costranges;
  CCostBlock& costs = m_settings.GetCosts();
  costranges::CProfileChanges changed;
  // The project takes a missing discount as 1, the options page as 0.
  const QString one = QStringLiteral("1");
  m_settings.SetDiscount(CostValue(r::kDiscount, kDiscount, changed, one));
  m_settings.SetDiscount2(CostValue(r::kDiscount, kDiscount2, changed, one));
  m_settings.SetCurrency(app.GetProfileString(kCurrency));
  costs.waste = TruncToInt(CostValue(r::kWaste, kWaste, changed));
  costs.taxOther = CostValue(r::kTax, kTaxOther, changed);
  costs.taxOnPanels = CostValue(r::kTax, kTaxOnPanels, changed);
  costs.overheadOnLabour = TruncToInt(CostValue(r::kOverhead, kOverheadOnLabour, changed));
  costs.overheadOnMaterial = TruncToInt(CostValue(r::kOverhead, kOverheadOnMaterial, changed));
  costs.profit = TruncToInt(CostValue(r::kProfit, kProfit, changed));
  costs.taxOnLabour = TruncToInt(CostValue(r::kTax, kTaxOnLabour, changed));
  costs.foremanRate = CostValue(r::kLabourRate, kLabourCostForeman, changed);
  costs.carpenterRate = CostValue(r::kLabourRate, kLabourCostCarpenter, changed);
  costs.nonSkilledRate = CostValue(r::kLabourRate, kLabourCostNonSkilled, changed);
  costs.atticStock = TruncToInt(CostValue(r::kAtticStock, kAtticStock, changed));
  costranges::ReportProfileChanges(changed);
  m_settings.SetDefaultCurrency(app.GetProfileString(kDefaultCurrency));
  m_settings.SetFlag(1);
  m_settings.SetAutoDimension(app.GetProfileString(kAutoDimLines) == QLatin1String("Yes") ? 1 : 0);
  m_settings.SetFaxText(app.GetProfileString(kFaxText));
  m_settings.SetOrderFormTitle(app.GetProfileString(kOrderFormTitle));

  // Drawing step, stored in hundredths of a millimetre as "x,y".
  const QString step = app.GetUnits() == units::kInches ? app.GetProfileString(kDrawingStepImperial)
                                                        : app.GetProfileString(kDrawingStep);
  const qsizetype comma = step.indexOf(QLatin1Char(','));
  const double stepX = numbers::ParseLeadingDouble(comma < 0 ? step : step.left(comma)) / 100.0;
  const double stepY = comma < 0 ? 0.0 : numbers::ParseLeadingDouble(step.mid(comma + 1)) / 100.0;
  m_settings.SetDrawingStep(static_cast<float>(stepX), static_cast<float>(stepY));

  // Fonts of the address tables, and the customer's country.
  const QString face = app.GetLanguageFontFace();
  m_userAdress.SetFontName(app.GetProfileString(kUserFontName, face));
  m_customerAdress.SetFontName(app.GetProfileString(kCustomerFontName, face));
  m_customerAdress.SetCountry(app.GetProfileString(kCountryLocalized));
}

// ---- document ---------------------------------------------------------------

void CQuantoraDoc::Serialize(CArchive& ar) {
  // A store writes the current version; a load takes the file's own.
  ar.SetFileVersion(ar.IsStoring() ? CProjectFile::kCurrentVersion : m_dataVersion);
  if (ar.IsStoring()) {
    // Without a drawing view the file keeps the project's kind of mode.
    m_storedView.editMode = m_areaOnly ? EditMode::kAreaOnly : EditMode::kIdle;
    for (CDocumentView* view : m_views) view->OnBeforeStore(m_storedView);
    CProjectFile::Store(*this, ar);
    return;
  }
  m_loadRefused = false;
  m_loadMessages = CUserMessages();
  CProjectFile::LoadResult result = CProjectFile::LoadResult::Loaded;
  try {
    result = CProjectFile::Load(*this, ar, m_loadMessages);
  } catch (...) {
    ResetAfterLoad();
    throw;
  }
  m_loadRefused = result != CProjectFile::LoadResult::Loaded;
  ResetAfterLoad();
}

void CQuantoraDoc::ResetAfterLoad() {
  // Nothing of the previous content is left to point at.
  m_activeGridSystem = nullptr;
  // Every other mode belongs to a tool or a selection that no file holds.
  int& mode = m_storedView.editMode;
  if (mode != EditMode::kIdle && mode != EditMode::kAreaOnly) mode = EditMode::kIdle;
  m_areaOnly = mode == EditMode::kAreaOnly;
  for (auto& space : m_spaces) space->SetDocument(this);
  m_activeSpace = m_spaces.GetHead();
  NotifyViews(&CDocumentView::OnContentReplaced);
}

void CQuantoraDoc::DeleteContents() {
  m_activeGridSystem = nullptr;
  // Each space takes its systems, dimension lines and services with it.
  while (!m_spaces.IsEmpty()) {
    m_activeSpace = m_spaces.GetHead();
    m_spaces.RemoveHead();
  }
  m_activeSpace = nullptr;
  NotifyViews(&CDocumentView::OnContentDeleted);
}

void CQuantoraDoc::SetModifiedFlag(bool modified) { m_modified = modified; }

void CQuantoraDoc::OnSnapshotLoadFailed(const QString& reason, CUserMessages& messages) {
  messages.Add(QCoreApplication::translate(
                   "CQuantoraDoc", "The previous state of the project could not be restored: %1")
                   .arg(reason));
}

void CQuantoraDoc::OnBeforeSnapshotLoad() {
  // Managers still set aside come from a load that failed; the spaces now
  // are not theirs.
  if (!m_keptManagers.empty()) return;
  for (auto& space : m_spaces) m_keptManagers.push_back(space->TakePaintManager());
}

void CQuantoraDoc::OnSnapshotLoaded() {
  size_t index = 0;
  for (auto& space : m_spaces) {
    if (index >= m_keptManagers.size()) break;
    if (m_keptManagers[index]) space->SetPaintManager(std::move(m_keptManagers[index]));
    ++index;
  }
  m_keptManagers.clear();
}

void CQuantoraDoc::SetContentsAside() {
  auto aside = std::make_unique<ContentsSetAside>();
  aside->spaces = std::move(m_spaces);
  m_spaces = SpaceList();
  aside->settings = m_settings;
  aside->customerAdress = m_customerAdress;
  aside->projectDetails = m_projectDetails;
  aside->textResultsMode = m_textResultsMode;
  aside->resultsDisplayCycle = m_resultsDisplayCycle;
  aside->storedView = m_storedView;
  aside->areaOnly = m_areaOnly;
  m_setAside = std::move(aside);
  m_activeGridSystem = nullptr;
  m_activeSpace = nullptr;
  // To the views the contents are gone, as after DeleteContents.
  NotifyViews(&CDocumentView::OnContentDeleted);
}

void CQuantoraDoc::DropContentsSetAside() {
  // The spaces set aside take their systems, dimension lines and services.
  m_setAside.reset();
}

void CQuantoraDoc::RestoreContentsSetAside() {
  if (!m_setAside) return;
  std::unique_ptr<ContentsSetAside> aside = std::move(m_setAside);
  m_spaces = std::move(aside->spaces);
  m_settings = aside->settings;
  m_customerAdress = aside->customerAdress;
  m_projectDetails = aside->projectDetails;
  m_textResultsMode = aside->textResultsMode;
  m_resultsDisplayCycle = aside->resultsDisplayCycle;
  m_storedView = aside->storedView;
  m_areaOnly = aside->areaOnly;
  m_activeGridSystem = nullptr;
  m_activeSpace = m_spaces.GetHead();
  NotifyViews(&CDocumentView::OnContentReplaced);
}

bool CQuantoraDoc::OnOpenDocument(const QString& path, CUserMessages* reported) {
  CUserMessages dropped;
  CUserMessages& messages = reported ? *reported : dropped;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    messages.Add(
        QCoreApplication::translate("CQuantoraDoc", "The project \"%1\" cannot be opened: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
  }
  const QByteArray bytes = file.readAll();
  file.close();

  // What the document holds now comes back when the file is refused.
  QByteArray before;
  {
    CArchive ar(&before);
    Serialize(ar);
  }
  const CGeneralSettings settingsBefore = m_settings;
  OnBeforeSnapshotLoad();

  DeleteContents();
  QString failure;
  bool loaded = false;
  bool extensionDamaged = false;
  QStringList changedValues;
  try {
    CArchive ar(bytes);
    Serialize(ar);
    changedValues = ar.GetChangedValues();
    messages.Append(m_loadMessages);
    if (!m_loadRefused) {
      // Values the records do not hold: zero unless the file keeps them.
      CCostBlock& costs = m_settings.GetCosts();
      costs.foremanHours = costs.nonSkilledHours = costs.extraCost1 = costs.extraCost2 = 0.0;
      CExtensionBlock block;
      m_projectDetails.SetKnownDay(QDate());
      try {
        if (block.Read(ar)) {
          m_projectDetails.ReadExtension(block);
          m_settings.ReadExtension(block);
        }
        const CProjectSpace::AnnotationHooks& hooks = CProjectSpace::GetAnnotationHooks();
        if (hooks.load && block.Has(CExtensionBlock::kTagAnnotations))
          hooks.load(*this, block.GetBytes(CExtensionBlock::kTagAnnotations));
      } catch (const CExtensionBlock::Damaged&) {
        // Every record before the block is whole: the project opens
        // without the values the block kept.
        extensionDamaged = true;
      }
      loaded = true;
    }
  } catch (const CArchiveException& e) {
    failure = e.Reason();
  }

  if (!loaded) {
    DeleteContents();
    try {
      CArchive ar(before);
      Serialize(ar);
    } catch (const CArchiveException&) {
      // Our own snapshot; nothing better to go back to.
    }
    m_settings = settingsBefore;
    OnSnapshotLoaded();
    if (!failure.isEmpty()) {
      messages.Add(
          QCoreApplication::translate("CQuantoraDoc",
                                      "The project \"%1\" cannot be read: the file is damaged or "
                                      "incomplete (%2).")
              .arg(QDir::toNativeSeparators(path), failure));
    }
    return false;
  }

  // The spaces read from the file have managers of their own.
  m_keptManagers.clear();
  if (CProjectSpace::GetAnnotationHooks().managersMade)
    CProjectSpace::GetAnnotationHooks().managersMade();
  if (extensionDamaged) {
    messages.Add(
        QCoreApplication::translate("CQuantoraDoc",
                                    "The saved hours and extraordinary costs of the project \"%1\" "
                                    "could not be read; they are set to 0.")
            .arg(QDir::toNativeSeparators(path)));
  }
  if (!changedValues.isEmpty()) {
    messages.Add(costranges::ChangedValuesMessage(QDir::toNativeSeparators(path), changedValues));
  }

  // Laid out where they now lie, as every open lays out.
  const QString moved = MoveSpacesIntoDrawing(path);
  if (!moved.isEmpty()) messages.Add(moved);
  messages.Append(SpacesTooWideForDrawing(path));
  messages.Append(PrepareLoadedSystems());
  m_globalResults = 1;
  m_recalculate = 1;
  m_resultsUpdate = 0;
  UpdateAllViews(nullptr);
  // The drawing views fit the whole project into their windows.
  NotifyViews(&CDocumentView::OnOpened);
  m_resultsUpdate = 1;

  // The history starts at the project as it was read.
  ClearRedoList();
  ClearUndoList();
  CheckPoint();
  // Values brought into range and spaces brought into the drawing differ
  // from the file: saving keeps them, and closing asks to save.
  SetModifiedFlag(!changedValues.isEmpty() || !moved.isEmpty());
  SetPathName(path);
  return true;
}

namespace {

// Lengths in the display unit, in the user's number format.
struct ShownLength {
  int unit = CQuantoraApp::Instance().GetUnits();
  int decimals = unit == units::kMillimetres ? 0 : unit == units::kMetres ? 3 : 2;
  QString label = CQuantoraApp::UnitsLabel(unit);
  QString operator()(double mm) const {
    return localnumbers::FormatInTextTrimmed(LengthFromMm(mm, unit), decimals);
  }
};

}  // namespace

QString CQuantoraDoc::MoveSpacesIntoDrawing(const QString& path) {
  struct Moved {
    int number;  // counted from 1, in the file's order
    CProjectSpace::Shift shift;
  };
  std::vector<Moved> moved;
  int number = 0;
  for (auto& space : m_spaces) {
    ++number;
    const std::optional<CProjectSpace::Shift> shift = space->ShiftIntoDrawing();
    if (!shift || (shift->dx == 0.0 && shift->dy == 0.0)) continue;
    space->Move(*shift);
    moved.push_back({number, *shift});
  }
  if (moved.empty()) return QString();
  // The project moved as a whole: every space of it, by the same shift.
  bool whole = static_cast<int>(moved.size()) == number;
  for (const Moved& m : moved)
    whole = whole && m.shift.dx == moved.front().shift.dx && m.shift.dy == moved.front().shift.dy;
  const ShownLength length;
  const QString file = QDir::toNativeSeparators(path);
  const QString reach = length(CGridLayout::kMaxCoordinate);
  if (!whole) {
    QStringList each;
    for (const Moved& m : moved) {
      each << sentences::OneStopAfter(
                  QCoreApplication::translate(
                      "CQuantoraDoc", "project space %1 of %2 by %3 %4 across and %5 %4 up"),
                  {4}, length.label)
                  .arg(localnumbers::FormatInText(m.number, 0),
                       localnumbers::FormatInText(number, 0), length(m.shift.dx), length.label,
                       length(m.shift.dy));
    }
    const QString spaces = each.join(QStringLiteral("; "));
    const QString text = QCoreApplication::translate(
        "CQuantoraDoc",
        "The project \"%1\" was drawn more than %2 %3 from the origin of the drawing, "
        "across or up, where the grid cannot be laid out. Each of these project spaces "
        "has been moved as a whole (rooms, columns, dimension lines and annotations) by "
        "whole metres, so that it lies within that distance: %4. The file changes only "
        "when the project is saved.");
    return sentences::OneStopAfter(sentences::OneStopAfter(text, {3}, length.label), {4}, spaces)
        .arg(file, reach, length.label, spaces);
  }
  return sentences::OneStopAfter(
             QCoreApplication::translate(
                 "CQuantoraDoc",
                 "The project \"%1\" was drawn more than %2 %3 from the origin of the drawing, "
                 "across or up, where the grid cannot be laid out. It has been moved as a whole "
                 "(rooms, columns, dimension lines and annotations) by %4 %3 across and %5 %3 up, "
                 "so that it lies within that distance. The file changes only when the project is "
                 "saved."),
             {3}, length.label)
      .arg(file, reach, length.label, length(moved.front().shift.dx),
           length(moved.front().shift.dy));
}

CUserMessages CQuantoraDoc::SpacesTooWideForDrawing(const QString& path) const {
  CUserMessages messages;
  const ShownLength length;
  const QString file = QDir::toNativeSeparators(path);
  const QString reach = length(CGridLayout::kMaxCoordinate);
  const int count = static_cast<int>(m_spaces.GetCount());
  int number = 0;
  for (const auto& space : m_spaces) {
    ++number;
    const std::optional<CProjectSpace::Extent> extent = space->TooWideForDrawing();
    if (!extent) continue;
    if (count == 1) {
      messages.Add(
          sentences::OneStopAfter(
              QCoreApplication::translate(
                  "CQuantoraDoc",
                  "The project \"%1\" is too wide for the drawing: its rooms and columns "
                  "reach %4 %3 across and %5 %3 up, and the grid can be laid out only within "
                  "%2 %3 of the origin of the drawing, either way. No move brings all of them "
                  "within that distance, so the project is kept where the file has it, and "
                  "its ceiling systems with a corner beyond that distance are not laid out."),
              {3}, length.label)
              .arg(file, reach, length.label, length(extent->across), length(extent->up)));
      continue;
    }
    messages.Add(
        sentences::OneStopAfter(
            QCoreApplication::translate(
                "CQuantoraDoc",
                "Project space %6 of %7 of the project \"%1\" is too wide for the drawing: its "
                "rooms and columns reach %4 %3 across and %5 %3 up, and the grid can be laid out "
                "only within %2 %3 of the origin of the drawing, either way. No move brings all "
                "of them within that distance, so the space is kept where the file has it, and "
                "its ceiling systems with a corner beyond that distance are not laid out."),
            {3}, length.label)
            .arg(file, reach, length.label, length(extent->across), length(extent->up),
                 localnumbers::FormatInText(number, 0), localnumbers::FormatInText(count, 0)));
  }
  return messages;
}

CUserMessages CQuantoraDoc::PrepareLoadedSystems() {
  CUserMessages messages;
  for (auto& space : m_spaces) {
    // A space too wide for the drawing is told of as such, not by each of
    // its systems beyond the drawing's reach.
    const bool tooWide = space->TooWideForDrawing().has_value();
    SetActiveSpace(space.get());
    for (auto& system : space->GetGridSystems()) {
      SetActiveGridSystem(system.get());
      system->UpdateDefaultAccessories();
      system->RemoveBlanksFromItemNumbers();
      system->SetElementKinds();
      const CUserMessages laidOut = RecalculateActiveGridSystem(1);
      if (tooWide && !CGridLayout::WithinReach(*system)) continue;
      messages.Append(laidOut);
    }
  }
  // As after a project of one space: the first space is active with its
  // last system.
  CProjectSpace* head = m_spaces.GetHead();
  SetActiveSpace(head);
  SetActiveGridSystem(head ? head->GetGridSystems().GetTail() : nullptr);
  return messages;
}

QByteArray CQuantoraDoc::SaveToBytes() {
  QByteArray out;
  CArchive ar(&out);
  Serialize(ar);
  CExtensionBlock block;
  m_settings.WriteExtension(block);
  m_projectDetails.WriteExtension(block);
  if (CProjectSpace::GetAnnotationHooks().store) {
    const QByteArray annotations = CProjectSpace::GetAnnotationHooks().store(*this);
    if (!annotations.isEmpty()) block.SetBytes(CExtensionBlock::kTagAnnotations, annotations);
  }
  // A plain project is a file of the older format, byte for byte.
  if (!block.IsEmpty()) block.Write(ar);
  return out;
}

QString CQuantoraDoc::ReadBackRefusal(const QByteArray& bytes) {
  CQuantoraDoc copy{ReadBackOnly{}};
  try {
    CArchive ar(bytes);
    copy.Serialize(ar);
  } catch (const CArchiveException& e) {
    return e.Reason();
  }
  if (copy.m_loadRefused)
    return copy.m_loadMessages.Size() ? copy.m_loadMessages[0].Text() : QStringLiteral("refused");
  return QString();
}

bool CQuantoraDoc::OnSaveDocument(const QString& path, CUserMessages* messages) {
  NotifyViews(&CDocumentView::OnBeforeSave);
  const QByteArray bytes = SaveToBytes();
  // A file that its own reader refuses could not be opened again: the old
  // file is kept instead.
  if (const QString refusal = ReadBackRefusal(bytes); !refusal.isEmpty()) {
    if (messages) {
      messages->Add(QCoreApplication::translate(
                        "CQuantoraDoc",
                        "The project was not saved to \"%1\": it holds a value that could not be "
                        "read back (%2). The file is left as it was.")
                        .arg(QDir::toNativeSeparators(path), refusal));
    }
    return false;
  }
  QString error;
  if (!files::WriteFileAtomic(path, bytes, &error)) {
    if (messages) {
      messages->Add(QCoreApplication::translate("CQuantoraDoc",
                                                "The project could not be saved to \"%1\": %2")
                        .arg(QDir::toNativeSeparators(path), error));
    }
    return false;
  }
  SetModifiedFlag(false);
  SetPathName(path);
  return true;
}

QString CQuantoraDoc::SuggestedFileName() const {
  // The title may be a project's name: a slash in it would name a folder.
  QString suggested =
      m_title.isEmpty() ? QCoreApplication::translate("CQuantoraDoc", "Untitled") : m_title;
  suggested.replace(u'/', u'-');
  return suggested;
}

void CQuantoraDoc::SetPathName(const QString& path) {
  m_pathName = path;
  m_title = QFileInfo(path).fileName();
}

// ---- views ------------------------------------------------------------------

void CQuantoraDoc::AddView(CDocumentView* view) {
  if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
    m_views.push_back(view);
}

void CQuantoraDoc::RemoveView(CDocumentView* view) {
  m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CQuantoraDoc::UpdateAllViews(CDocumentView* sender, long hint) {
  // A view may leave the document while it updates.
  const std::vector<CDocumentView*> views = m_views;
  for (CDocumentView* view : views) {
    if (view != sender) view->OnUpdate(sender, hint);
  }
}

void CQuantoraDoc::NotifyResultsFontChanged() { NotifyViews(&CDocumentView::OnResultsFontChanged); }

void CQuantoraDoc::NotifyClosing() { NotifyViews(&CDocumentView::OnClosing); }

void CQuantoraDoc::NotifyViews(void (CDocumentView::*notification)()) {
  // A view may leave the document while it is told.
  const std::vector<CDocumentView*> views = m_views;
  for (CDocumentView* view : views) (view->*notification)();
}

// ---- spaces and ceiling systems -----------------------------------------------

CProjectSpace* CQuantoraDoc::GetActiveSpace() {
  if (!m_activeSpace) {
    if (m_spaces.IsEmpty()) m_spaces.AddHead(std::make_unique<CProjectSpace>(this));
    m_activeSpace = m_spaces.GetHead();
  }
  return m_activeSpace;
}

void CQuantoraDoc::SetActiveSpace(CProjectSpace* space) {
  if (m_activeSpace && space != m_activeSpace) {
    if (m_activeGridSystem) m_activeGridSystem->GetColumns().SetSelected(nullptr);
    m_activeGridSystem = nullptr;
  }
  m_activeSpace = space;
}

void CQuantoraDoc::SetActiveGridSystem(CGridSystem* system) {
  if (m_activeGridSystem && m_activeGridSystem != system)
    m_activeGridSystem->GetColumns().SetSelected(nullptr);
  m_activeGridSystem = system;
}

int CQuantoraDoc::GetGridSystemCount() {
  return static_cast<int>(GetActiveSpace()->GetGridSystems().GetCount());
}

int CQuantoraDoc::CountGridSystemsWithGrid() {
  int count = 0;
  for (const auto& system : GetActiveSpace()->GetGridSystems())
    if (system->GetSettings().HasGrid()) ++count;
  return count;
}

int CQuantoraDoc::CountGridSystemsWithCells() {
  int count = 0;
  for (const auto& system : GetActiveSpace()->GetGridSystems())
    if (system->GetCells().IsBuilt()) ++count;
  return count;
}

CGridSystem* CQuantoraDoc::GetFirstGridSystem() {
  return GetActiveSpace()->GetGridSystems().GetHead();
}

void CQuantoraDoc::ActivateFirstGridSystem() {
  if (CGridSystem* first = GetFirstGridSystem()) SetActiveGridSystem(first);
}

// ---- layout and state ---------------------------------------------------------

CUserMessages CQuantoraDoc::RecalculateActiveGridSystem(int full) {
  if (!m_activeGridSystem) return CUserMessages();
  CGridLayout::Options options;
  options.buildPanelCells = m_settings.GetFlag() != 0;
  options.services = &GetActiveSpace()->GetServices();
  options.borders = &m_borderSizes;
  return CGridLayout(*m_activeGridSystem).Run(full, options).messages;
}

CUserMessages CQuantoraDoc::RecalculateAllGridSystems() {
  CUserMessages messages;
  for (auto& system : GetActiveSpace()->GetGridSystems()) {
    SetActiveGridSystem(system.get());
    messages.Append(RecalculateActiveGridSystem(1));
  }
  return messages;
}

void CQuantoraDoc::BuildPanelCells() {
  if (!m_activeGridSystem) return;
  CGridSystem& system = *m_activeGridSystem;
  // Traced in the frame the layout made the net in.
  const CLayoutFrame frame(system);
  ::BuildPanelCells(system.GetCells(), system.GetRoofShape(), system.GetColumns(),
                    system.GetSettings(), &system.GetPanels(), &GetActiveSpace()->GetServices(),
                    &UserInterface());
}

CUserMessages CQuantoraDoc::RefreshPanelCells() {
  if (!m_activeGridSystem) return CUserMessages();
  CGridSystem& system = *m_activeGridSystem;
  RefreshPlacedItems(system.GetCells(), system.GetSettings(), &system.GetPanels(),
                     &GetActiveSpace()->GetServices());
  if (system.GetSettings().HasGrid()) return RecalculateActiveGridSystem(1);
  return CUserMessages();
}

void CQuantoraDoc::SetModifiedAndUpdate() {
  m_recalculate = 1;
  SetModifiedFlag(true);
  UpdateAllViews(nullptr);
}
