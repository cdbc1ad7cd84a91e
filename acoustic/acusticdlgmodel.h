#pragma once
// What the Data Window shows and changes, without widgets: the structure
// tree with its images, the basic list (basic material, windows, doors) and
// the treatment list (treatments or objects) of the selected surface, which
// commands are enabled, the room type and its recommended range, the full
// area, "Clear all selections", and the dialogs' models for each command.
// Every change goes through CSurfaceEditor and marks the results stale.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "acoustic/acousticexport.h"
#include "acoustic/acousticsheetmodel.h"
#include "acoustic/basematdlgmodel.h"
#include "acoustic/dlgnewtreatceilingmodel.h"
#include "acoustic/dlgnewtreatmentmodel.h"

class CAcousticDatabase;
class CRecordset;

class ACOUSTIC_EXPORT CAcusticDlgModel {
 public:
  // Kinds of the tree items.
  enum Kind {
    WallKind = 0,
    FloorKind = 1,
    CeilingKind = 2,
    ObjectsKind = 3,
    ColumnKind = 4,
    RoomKind = 5
  };
  // Images of the tree: folders, then surfaces without material, with
  // basic material and treatment, with basic material only; the selected
  // image is one more.
  enum Image { ClosedFolder = 0, OpenFolder = 1, NoMaterial = 2, Treated = 4, BasicOnly = 8 };
  // Row kinds of the basic list.
  enum RowKind { BasicRow = 0, WindowRow = 1, DoorRow = 2 };

  struct ItemData {
    int room = 0;  // from 1; 0 for the building
    int kind = 0;
    int index = 0;  // wall or column number from 1; 0 for the others
    bool operator==(const ItemData&) const = default;
  };
  struct TreeNode {
    QString text;
    ItemData data;
    int depth = 0;  // 0 building, 1 room, 2 groups and surfaces, 3 walls and columns
    int image = ClosedFolder;
  };
  struct ListRow {
    QString name;
    QString value;  // "%.2f" in the display area unit (objects: the number)
    int kind = BasicRow;
  };
  // Which commands are enabled, for the rows selected in the two lists
  // (−1 none).
  struct Enabling {
    bool addBasic = false, editBasic = false, addWindow = false, addDoor = false,
         removeOpening = false;
    bool addTreatment = false, editTreatment = false, removeTreatment = false;
    bool clearAll = false, height = false, compute = false;
  };

  // `db` may be null: the database is then unavailable.
  CAcusticDlgModel(CAcousticSheetModel& sheet, CAcousticDatabase* db);

  CAcousticSheetModel& Sheet() { return m_sheet; }
  bool DatabaseAvailable() const;

  std::vector<TreeNode> Tree() const;
  // The image of a surface item (NoMaterial, Treated or BasicOnly); the
  // folder image for the others.
  int ImageOf(const ItemData& d) const;

  // The tree selection changed.
  void Select(const ItemData& d);
  const ItemData& Selected() const { return m_item; }
  // −1 for the building item and after "Clear all selections".
  int CurrentRoom() const { return m_room; }
  bool HasSurface() const;
  SurfaceRef Surface() const;

  std::vector<ListRow> BasicRows() const;
  std::vector<ListRow> TreatmentRows() const;
  QString TreatmentGroupTitle() const;
  // Column titles of the lists.
  QString MaterialTitle() const;
  QString BasicValueTitle() const;
  QString TreatmentValueTitle() const;
  QString FullAreaText() const;
  // "%0.2f - %0.2f s" of the recommended 500 Hz range, "???" without a room.
  QString RangeText() const;

  QStringList RoomTypeNames() const;
  int RoomTypeIndex() const;
  // Sets the room type of the current room and the data's modified flag.
  void SetRoomType(int index);

  Enabling Enabled(int basicRow, int treatmentRow) const;

  // Dialog models of the commands; nullopt when the command cannot run.
  std::optional<CBaseMatDlgModel> BaseMaterialChoice(bool change) const;
  std::optional<CDlgNewTreatmentModel> OpeningChoice(CDlgNewTreatmentModel::OpeningKind kind,
                                                     int editRow = -1) const;
  std::optional<CDlgNewTreatmentModel> TreatmentChoice(int editRow = -1) const;
  std::optional<CDlgNewTreatCeilingModel> CeilingChoice(int editRow = -1) const;
  bool IsCeiling() const { return HasSurface() && Surface().kind == SurfaceKind::Ceiling; }

  // The commands after their dialog's OK; true when the model changed.
  bool AddBasicMaterial(const QString& name);
  bool ChangeBasicMaterial(const QString& name);
  bool ApplyOpening(const CDlgNewTreatmentModel& choice, CDlgNewTreatmentModel::OpeningKind kind);
  bool ApplyTreatment(const CDlgNewTreatmentModel& choice);
  bool ApplyCeilingTreatment(const CDlgNewTreatCeilingModel& choice, const QString& editedName);
  bool RemoveOpening(int row);
  bool RemoveTreatment(int row);
  void ClearAllSelections();

 private:
  CRecordset* Rows(int list) const;
  CRecordset* BasicRecordset() const;
  CRecordset* TreatmentRecordset() const;
  const CMaterialChain* Chain() const;
  double GrossArea() const;
  int SurfaceIndex() const;
  void Changed(CAcousticSheetModel::Stale what);

  CAcousticSheetModel& m_sheet;
  CAcousticDatabase* m_db = nullptr;
  ItemData m_item;
  int m_room = 0;
  QString m_groupTitle;  // "Treatment && Windows:" until a surface is chosen
  bool m_objectsShown = false;
};
