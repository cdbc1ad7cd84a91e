/*
 * Drives the ceiling-system selection dialog without its widgets. Initialise copies the target
 * system into a working copy, then fills the entry list from the grid-system files in the user's
 * folder and selects the first file whose system matches the working one. Choosing an entry loads
 * its file into the working copy, and each change to the working copy rebuilds the item rows and
 * module text through FillItemList. Adding saves an edited copy under a checked name and removing
 * deletes the selected file; both refill the list. OnOK copies the working system into the target
 * only after the ceiling area is accepted, and AfterApply then updates the document.
 */
#include "systemdialogs/dlgselectgsmodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ceiling/gridsystemfile.h"
#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "platform/usermessages.h"
#include "systemdialogs/ceilingareaprompt.h"
#include "systemdialogs/itemssheet.h"

// The dialog's texts, keyed by string-table id; the item rows, the proposed name and the messages
// load them through CStringTable::Load.
QUANTORA_STRINGS(
    dlgselectgsmodel,
    {
        {137, "Short Cross Sections"},
        {141, "Long Cross Sections"},
        {149, "Main Runners"},
        {153,
         "There is no active ceiling system. Double-click in the room shape you want to activate."},
        {155, "Main Channels"},
        {156, "Panels"},
        {157, "Hangers"},
        {158, "Accessories"},
        {167, "- new system -"},
        {175, "Ceiling System"},
        {177, "Do you really want to delete this grid system?"},
        {18474,
         "To add a new grid system type with preselected data, you have to create one first. In "
         "the main program window, click \"New Grid\" and select all the required information."},
        {18543, "Type"},
        {18544, "Value"},
        {32895, "Perimeter Trims"},
    })

namespace {

// The length limit that IsValidName enforces and that CheckNewName quotes in its message.
constexpr int kMaxNameLength = 200;

}  // namespace

// With no document the area starts at 0.0; m_working stays a default system until Initialise
// copies the target into it.
CDlgSelectGSModel::CDlgSelectGSModel(CQuantoraDoc* document, CGridSystem* target)
    : m_area(document ? document->GetCeilingArea() : 0.0), m_doc(document), m_target(target) {}

QString CDlgSelectGSModel::Folder() { return CQuantoraApp::Instance().GetGridSystemsFolder(); }

QString CDlgSelectGSModel::PathOf(const QString& name) {
  // The name is not checked here, but every caller passes a listed entry or a name CheckNewName
  // accepted, so the path has no separators or ".." and stays inside the folder.
  return QDir(Folder()).filePath(name + QLatin1String(CGridSystemFile::kExtension));
}

bool CDlgSelectGSModel::IsValidName(const QString& name) {
  // Whitespace-only names are refused, while the length limit counts the untrimmed text, so "  "
  // and a 201-character name both fail.
  if (name.trimmed().isEmpty() || name.size() > kMaxNameLength) return false;
  // A leading dot and any ".." anywhere are refused, so "a..b" fails as well as "..".
  if (name.startsWith(u'.') || name.contains(QStringLiteral(".."))) return false;
  for (QChar c : name) {
    // Both separators are refused on every platform, so an accepted name always names a file
    // directly in the folder.
    if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) return false;
  }
  return true;
}

QString CDlgSelectGSModel::CheckNewName(const QString& name) {
  // An empty name gets its own prompt before the validity check, which would also refuse it.
  if (name.isEmpty()) return QStringLiteral("Enter a text and press OK, or press Cancel.");
  if (!IsValidName(name)) {
    return QStringLiteral(
               "A ceiling system name cannot contain \"/\", \"\\\", \"..\" or control characters, "
               "cannot begin with a dot and has at most %1 characters.")
        .arg(kMaxNameLength);
  }
  // An existing file is reported instead of being overwritten by the save in OnAddSystem.
  if (QFileInfo::exists(PathOf(name)))
    return QStringLiteral("A file with this name already exists. Enter another name.");
  // An empty result means the name may be used.
  return QString();
}

void CDlgSelectGSModel::Initialise() {
  // Without a target the working system stays default-constructed.
  if (m_target) m_working = *m_target;
  m_moduleText = m_working.GetSettings().FormatModule();
  // The area field is enabled only when the document reports area-only mode.
  m_areaEnabled = m_doc && m_doc->IsAreaOnly();
  // Must run after the copy into m_working, because the list selects the file matching the working
  // system and the item rows are built from it.
  FillSystemList();
}

void CDlgSelectGSModel::FillSystemList() {
  const QString folder = Folder();
  QDir dir(folder);
  // The folder is created on first use so that a later save has somewhere to write; an empty
  // folder path skips creation and listing, leaving only the placeholder entry.
  if (!folder.isEmpty() && !dir.exists()) QDir().mkpath(folder);
  // Entry 0 is always the "- new system -" placeholder, so files start at index 1, which
  // Selection, RemoveEnabled and OkEnabled rely on.
  m_entries = QStringList{CStringTable::Load(167)};
  if (!folder.isEmpty()) {
    const QFileInfoList files = dir.entryInfoList(
        {QStringLiteral("*") + QLatin1String(CGridSystemFile::kExtension)},
        QDir::Files | QDir::Readable | QDir::CaseSensitive, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
      // Only names that lead back to their own file.
      const QString name = file.completeBaseName();
      // completeBaseName removes only the last suffix, so a file "Hall.v2" plus the extension is
      // listed as "Hall.v2".
      if (IsValidName(name)) m_entries << name;
    }
  }
  // The selection is reset and searched anew, so a refill never keeps the previous index;
  // OnAddSystem picks its entry afterwards.
  SelectMatchingSystem();
  FillItemList();
}

std::unique_ptr<CGridSystem> CDlgSelectGSModel::LoadSystemFile(const QString& name,
                                                               bool tellChanges) {
  QString error;
  QString notice;
  std::unique_ptr<CGridSystem> system = CGridSystemFile::Load(PathOf(name), &error, &notice);
  // Failures are reported even when tellChanges is false, so an unreadable file shows its error
  // during SelectMatchingSystem too.
  if (!system) ShowMessage(error, IUserInterface::Ok, IUserInterface::Exclamation);
  if (system && tellChanges && !notice.isEmpty())
    ShowMessage(notice, IUserInterface::Ok, IUserInterface::Information);
  return system;
}

void CDlgSelectGSModel::SelectMatchingSystem() {
  // Each listed file is read in turn until one matches, so the cost is one file read per entry up
  // to the match; unreadable files are skipped after their message.
  m_selection = 0;
  for (int i = 1; i < m_entries.size(); ++i) {
    std::unique_ptr<CGridSystem> system = LoadSystemFile(m_entries[i], false);
    if (system && system->IsSameSystem(m_working)) {
      // The working copy takes the file's version of the system, so the rows shown come from the
      // file rather than from the target.
      m_working = *system;
      m_selection = i;
      return;
    }
  }
}

void CDlgSelectGSModel::FillItemList() {
  // Rebuilt from scratch each time the working system changes.
  m_items.clear();
  const CGridSystem& w = m_working;
  // Each row pairs a type label with the element's name and the items-sheet page that a double
  // click on the row opens.
  const auto add = [this](int typeId, const QString& value, int page) {
    m_items.push_back({CStringTable::Load(typeId), value, page});
  };
  add(156, w.GetPanels().GetName(), 5);
  // Channel and cross-section rows appear only when the system reports them applicable, so row
  // positions differ between systems.
  if (w.IsAccessoryApplicable(2, -1)) add(155, w.GetChannel().GetName(), 2);
  add(149, w.GetMainRunner().GetName(), 1);
  if (w.IsAccessoryApplicable(3, -1)) add(141, w.GetLongCrossTee().GetName(), 3);
  if (w.IsAccessoryApplicable(4, -1)) add(137, w.GetShortCrossTee().GetName(), 4);
  add(32895, w.GetPerimeter().GetName(), 7);
  add(157, w.GetHanger().GetName(), 6);
  // One label, such as "Hangers Accessories", shared by every hanger accessory row.
  const QString hangerAccessories = CStringTable::Load(157) + u' ' + CStringTable::Load(158);
  for (const auto& a : w.GetHangerAccessories())
    m_items.push_back({hangerAccessories, a->GetName(), 6});
  for (const auto& a : w.GetAccessories())
    m_items.push_back({CStringTable::Load(158), a->GetName(), a->GetAccessoryType()});
  // Refreshed here because editing the items can change the module settings.
  m_moduleText = w.GetSettings().FormatModule();
}

void CDlgSelectGSModel::OnSelchangeSystem(int index) {
  // Out-of-range indices, such as -1 from a cleared selection, change nothing.
  if (index < 0 || index >= m_entries.size()) return;
  m_selection = index;
  // A default system is used for entry 0 and when the file cannot be read, so a failed load does
  // not leave the previous system on show.
  CGridSystem system;
  if (index != 0) {
    if (std::unique_ptr<CGridSystem> read = LoadSystemFile(m_entries[index], true)) {
      // Default accessories are updated only on a choice made by the user, not during
      // SelectMatchingSystem.
      read->UpdateDefaultAccessories();
      m_working = *read;
    } else {
      m_working = system;
    }
  } else {
    m_working = system;
  }
  FillItemList();
}

bool CDlgSelectGSModel::EditItems(CGridSystem& system, int startPage) {
  // Without a document the sheet cannot open, and no change is reported.
  if (!m_doc) return false;
  // Only a sheet result of 1 counts as accepted; the sheet works on `system` through the pointer.
  return itemssheet::Show(*m_doc, &system, itemssheet::AllFilter(), startPage) == 1;
}

void CDlgSelectGSModel::OnEditItems() {
  // The result is ignored: the rows are rebuilt whether the sheet was accepted or cancelled.
  EditItems(m_working, 0);
  FillItemList();
}

void CDlgSelectGSModel::OnDblclkItemList(int row) {
  // Rows can be edited only while the working system has a grid; a row of -1 or past the end does
  // nothing.
  if (!m_working.GetSettings().HasGrid() || row < 0 || row >= static_cast<int>(m_items.size()))
    return;
  // Opens the sheet at the row's page, for example page 5 for the panels row.
  EditItems(m_working, m_items[row].startPage);
  FillItemList();
}

QString CDlgSelectGSModel::ProposedName() const {
  // The count includes the placeholder, so with two saved files the proposal is "Ceiling System
  // 3".
  return CStringTable::Load(175) + QStringLiteral(" %1").arg(m_entries.size());
}

bool CDlgSelectGSModel::OnAddSystem(const NameAsker& ask) {
  // A system without a grid cannot be saved; message 18474 explains how to create one first.
  if (!m_working.GetSettings().HasGrid()) {
    ShowMessage(kMessageNoGrid, IUserInterface::Ok, IUserInterface::Exclamation);
    return false;
  }
  // The edits go to a copy, so cancelling the sheet or the name prompt leaves the working system
  // untouched.
  CGridSystem edited;
  edited = m_working;
  if (!EditItems(edited, 0)) return false;
  QString name = ProposedName();
  // No asker, a cancelled prompt or an empty answer abandons the add.
  if (!ask || !ask(name) || name.isEmpty()) return false;
  // The name is checked again here, whatever the asker did, before anything is written.
  if (const QString why = CheckNewName(name); !why.isEmpty()) {
    ShowMessage(why, IUserInterface::Ok, IUserInterface::Exclamation);
    return false;
  }
  // From here on the working system keeps the edits even if the save below fails.
  m_working = edited;
  QString error;
  const bool saved = CGridSystemFile::Save(PathOf(name), m_working, &error);
  if (!saved) ShowMessage(error, IUserInterface::Ok, IUserInterface::Exclamation);
  FillSystemList();
  for (int i = 1; i < m_entries.size(); ++i) {
    // The list is sorted by name, and an exact name sorts before any longer name beginning with
    // it, so a saved "Hall" is selected rather than "Hall 2".
    if (m_entries[i].startsWith(name, Qt::CaseInsensitive)) {
      m_selection = i;
      break;
    }
  }
  FillItemList();
  return saved;
}

bool CDlgSelectGSModel::OnRemoveSystem() {
  // Entry 0 and out-of-range selections are not files, so nothing is deleted.
  if (m_selection <= 0 || m_selection >= m_entries.size()) return false;
  // Only OK in the confirmation lets the deletion go ahead.
  if (ShowMessage(kMessageConfirmDelete, IUserInterface::OkCancel) != IUserInterface::IdOk)
    return false;
  const QString path = PathOf(m_entries[m_selection]);
  QFile file(path);
  if (!file.remove()) {
    // The message gives the file name without its folder, together with QFile's reason.
    ShowMessage(QCoreApplication::translate("CDlgSelectGSModel",
                                            "The ceiling system file \"%1\" cannot be deleted.\n%2")
                    .arg(QFileInfo(path).fileName(), file.errorString()),
                IUserInterface::Ok, IUserInterface::Exclamation);
    return false;
  }
  // The refill selects whichever remaining file matches the working system, or entry 0.
  FillSystemList();
  return true;
}

bool CDlgSelectGSModel::OnOK() {
  // With no target or document nothing is applied and failure is returned.
  if (!m_target || !m_doc) return false;
  // The area is checked before anything is copied: a refused area leaves
  // the project as it was.
  if (!TakeCeilingArea(*m_doc, m_area)) return false;
  *m_target = m_working;
  // After the copy, the panels and long cross-section item numbers are logged under kinds "P" and
  // "C", even when they are empty.
  const QString panels = m_target->GetPanels().GetItemNumber();
  m_target->LogSelectionToHistory(panels, QStringLiteral("P"));
  m_target->LogSelectionToHistory(m_target->GetLongCrossTee().GetItemNumber(), QStringLiteral("C"));
  // The main runner takes precedence over the channel for kind "G"; when both item numbers are
  // empty, nothing is logged for "G".
  if (!m_target->GetMainRunner().GetItemNumber().isEmpty()) {
    m_target->LogSelectionToHistory(m_target->GetMainRunner().GetItemNumber(), QStringLiteral("G"));
  } else if (!m_target->GetChannel().GetItemNumber().isEmpty()) {
    m_target->LogSelectionToHistory(m_target->GetChannel().GetItemNumber(), QStringLiteral("G"));
  }
  return true;
}

void CDlgSelectGSModel::AfterApply(CQuantoraDoc& document) {
  // The panel cells are refreshed and their messages shown first; the document is then flagged,
  // marked modified and checkpointed last.
  ShowMessages(document.RefreshPanelCells());
  document.SetPredefinedSystemApplied(1);
  document.SetModifiedAndUpdate();
  document.CheckPoint();
}
