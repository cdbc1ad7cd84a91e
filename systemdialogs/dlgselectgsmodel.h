#pragma once
// What the "Select Ceiling System" dialog decides, without its widgets: the
// list of predefined ceiling systems (".egs" files in the user's folder),
// the items of the chosen one, saving the working system under a new name,
// deleting a saved one, and copying the working system into the active
// ceiling system of the project on OK.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "ceiling/gridsystem.h"

class CQuantoraDoc;

class CDlgSelectGSModel {
 public:
  static constexpr int kMessageNoActiveSystem = 153;
  static constexpr int kMessageNoGrid = 18474;
  static constexpr int kMessageConfirmDelete = 177;

  // One row of the item list.
  struct ItemRow {
    QString type;
    QString value;
    int startPage;
  };

  // Asks for the name of a new predefined system, `name` holding the
  // proposal; FALSE when the user cancelled. The dialog installs one that
  // keeps asking while CheckNewName refuses the name.
  using NameAsker = std::function<bool(QString& name)>;

  CDlgSelectGSModel(CQuantoraDoc* document, CGridSystem* target);

  // The system names of the folder's files, entry 0 being "- new system -".
  const QStringList& Entries() const { return m_entries; }
  int Selection() const { return m_selection; }
  const std::vector<ItemRow>& Items() const { return m_items; }
  QString ModuleText() const { return m_moduleText; }
  CGridSystem& WorkingSystem() { return m_working; }
  const CGridSystem& WorkingSystem() const { return m_working; }
  double m_area;
  bool AreaEnabled() const { return m_areaEnabled; }
  bool RemoveEnabled() const { return m_selection > 0; }
  bool OkEnabled() const { return m_selection > 0; }
  bool EditEnabled() const { return m_selection > 0 && m_working.GetSettings().HasGrid(); }

  // The folder of the files (created when missing) and the path of a name.
  static QString Folder();
  static QString PathOf(const QString& name);
  // Whether `name` can name a file of the folder: not empty, no folder
  // separators, no "..", no control characters, no leading dot, and short
  // enough for a file name.
  static bool IsValidName(const QString& name);
  // Empty when `name` may be used for a new file; otherwise the reason.
  static QString CheckNewName(const QString& name);

  void Initialise();
  void FillSystemList();
  void SelectMatchingSystem();
  void FillItemList();
  // The file of a listed name read into a new system (blanks removed from
  // its item numbers); null, after a message naming the file, when it
  // cannot be read. With `tellChanges` the values the file held outside
  // their ranges are named in a message too.
  static std::unique_ptr<CGridSystem> LoadSystemFile(const QString& name, bool tellChanges = true);

  void OnSelchangeSystem(int index);
  // "< - >": the items sheet on the working system.
  void OnEditItems();
  // Double click on a row of the item list (-1: no row hit).
  void OnDblclkItemList(int row);
  // "+": asks for a name through `ask` and saves the edited working system.
  // TRUE when a file was written.
  bool OnAddSystem(const NameAsker& ask);
  // "-": asks first; TRUE when the file was deleted.
  bool OnRemoveSystem();
  // OK: the area first, then the working system into the target. FALSE
  // (nothing changed) when the area is refused.
  bool OnOK();
  // What the command does after OK.
  static void AfterApply(CQuantoraDoc& document);

  // The proposal for the name of a new system: "Ceiling System" and the
  // number of entries.
  QString ProposedName() const;

 private:
  bool EditItems(CGridSystem& system, int startPage);

  CQuantoraDoc* m_doc;
  CGridSystem* m_target;
  CGridSystem m_working;
  QString m_moduleText;
  bool m_areaEnabled = false;
  QStringList m_entries;
  int m_selection = 0;
  std::vector<ItemRow> m_items;
};
