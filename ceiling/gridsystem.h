#pragma once
// One suspended ceiling of a project space: the products it is built from,
// its layout settings and generated grid, its panel cells, its room outline
// and columns, and the area entered for a project that only states one.
//
// The same record that stores a system in a project file is, alone, the
// whole content of a predefined-system file (see gridsystemfile.h).

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

#include "ceiling/accessories.h"
#include "ceiling/cells.h"
#include "ceiling/columns.h"
#include "ceiling/gridelement.h"
#include "ceiling/gridsettings.h"
#include "ceiling/hangers.h"
#include "ceiling/panels.h"
#include "ceiling/perimeter.h"
#include "geometry/roofshape.h"
#include "platform/archive.h"
#include "platform/owninglist.h"

class CDatabase;
class IComboList;

class CGridSystem : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  using AccessoryList = COwningList<CAccessories>;
  // Receives the usage-history records of LogSelectionToHistory (the record
  // text and whether it is dated by month). The program connects the
  // application's usage history; without a recorder the records are dropped.
  using HistoryRecorder = std::function<void(const QString& record, bool monthly)>;

  static constexpr double kChannelStockLength = 4000.0;
  static constexpr double kMainRunnerStockLength = 3600.0;

  CGridSystem();
  CGridSystem(const CGridSystem&) = delete;
  ~CGridSystem() override;
  // Copies the products, both accessory lists, the reserved value and the
  // settings (without their generated grid). The manual area, the room
  // outline, the cells and the columns stay as they are.
  CGridSystem& operator=(const CGridSystem& other);

  // Same item numbers in both accessory lists (in order) and in every
  // element; names, prices, settings and geometry do not count.
  bool IsSameSystem(const CGridSystem& other) const;

  // Main runner 1, channel 2, long cross tee 3, short cross tee 4, panels 5,
  // hanger 6, perimeter trim 7.
  void SetElementKinds();
  // No picked grid row, no current outline corner, no selected column.
  void ResetShapeState();

  // Whether an element kind (1 to 4) or accessory type (9 to 21) belongs to
  // this system. The second argument is not used (callers pass -1).
  bool IsAccessoryApplicable(int type, int unused = -1) const;

  // Room perimeter plus the perimeters of all columns, mm.
  double GetPerimeterLength() const;
  // The manual area when one is set; else the outline's area less the
  // columns', rounded to 2 decimals, and never below 0 (columns that reach
  // past the room or cover it leave no ceiling, not a negative one). mm².
  double GetArea() const;

  // Resets the hanger and deletes every hanger accessory.
  void ResetHangers();

  // Records the choice of a product in the usage history: "S", tab, the
  // item number, tab, the kind letter ("P" panels, "C" cross tee, "G" main
  // runner or channel), tab; dated by month.
  void LogSelectionToHistory(QString itemNumber, QString kind) const;
  static void SetHistoryRecorder(HistoryRecorder recorder);

  // Removes the wedges of a non-metal panel; else adds the applicable wedge
  // accessories that are missing (at the head of the accessory list).
  void UpdateDefaultAccessories();
  // Deletes the first accessory of `type` (the hanger accessories are not
  // searched); nothing when there is none.
  void RemoveAccessoryOfType(int type);
  bool HasAccessoryOfType(int type) const;

  // Removes every blank from the item numbers of the grid components, the
  // perimeter trim, the hanger and all accessories; the panels' item number
  // stays as it is. Run after a system has been read from a file.
  void RemoveBlanksFromItemNumbers();
  void RemoveItemNumberSpaces() { RemoveBlanksFromItemNumbers(); }

  // The element kind of the part with this item number (5 panels, 2 channel,
  // 1 main runner, 3 and 4 cross tees, 7 perimeter trim, 6 a hanger
  // accessory, or an accessory's type); 0 when nothing has it.
  int KindOfItemNumber(const QString& itemNumber) const;

  // Whether the take-off needs wedges of `type` for these items: both item
  // numbers given, a metal product range and a trim asking for that type.
  bool NeedsWedgeType(const QString& panelItemNumber, const QString& trimItemNumber,
                      const QString& productRange, int type) const;
  bool IsWedgeTypeNeeded(const QString& panelItemNumber, const QString& trimItemNumber,
                         const QString& productRange, int type) const {
    return NeedsWedgeType(panelItemNumber, trimItemNumber, productRange, type);
  }
  // 21 (L wedges) for the trims "J308461" to "J308463", 20 (C&W wedges) for
  // trims containing "Y2605" or "Y2717", else 0. Blanks are ignored.
  static int WedgeTypeForTrim(QString trimItemNumber);
  // Whether `text` (the panels' product range when empty) names a metal
  // product.
  bool IsMetalProduct(const QString& text) const;

  // A plank layout whose grid has no main lines.
  bool IsPlankLayoutWithoutGrid() const;

  // Fills `combo` with "All" and the product ranges of the tiles (or of the
  // planks for a plank system) from the product database. FALSE when the
  // product database is not in use or the query fails (entries added so far
  // stay).
  bool FillProductRangeCombo(CDatabase* connection, IComboList& combo) const;

  uint8_t UsesExtraInfo() const { return m_useExtraInfo; }

  // ---- members ------------------------------------------------------------
  CGridElement& GetChannel() { return m_channel; }
  const CGridElement& GetChannel() const { return m_channel; }
  CGridElement& GetMainRunner() { return m_mainRunner; }
  const CGridElement& GetMainRunner() const { return m_mainRunner; }
  CGridElement& GetLongCrossTee() { return m_longCrossTee; }
  const CGridElement& GetLongCrossTee() const { return m_longCrossTee; }
  CGridElement& GetShortCrossTee() { return m_shortCrossTee; }
  const CGridElement& GetShortCrossTee() const { return m_shortCrossTee; }
  CPanels& GetPanels() { return m_panels; }
  const CPanels& GetPanels() const { return m_panels; }
  CHangers& GetHanger() { return m_hanger; }
  const CHangers& GetHanger() const { return m_hanger; }
  AccessoryList& GetHangerAccessories() { return m_hangerAccessories; }
  const AccessoryList& GetHangerAccessories() const { return m_hangerAccessories; }
  AccessoryList& GetAccessories() { return m_accessories; }
  const AccessoryList& GetAccessories() const { return m_accessories; }
  CPerimeter& GetPerimeter() { return m_perimeter; }
  const CPerimeter& GetPerimeter() const { return m_perimeter; }
  CGridSettings& GetSettings() { return m_settings; }
  const CGridSettings& GetSettings() const { return m_settings; }
  CCells& GetCells() { return m_cells; }
  const CCells& GetCells() const { return m_cells; }
  CRoofShape& GetRoofShape() { return m_roofShape; }
  const CRoofShape& GetRoofShape() const { return m_roofShape; }
  CColumns& GetColumns() { return m_columns; }
  const CColumns& GetColumns() const { return m_columns; }

  // The ceiling area entered for a project without a drawn outline, mm²;
  // 0 means the area is computed. An area outside its range
  // (costranges::kManualArea: negative, not a number, too large) is refused
  // (FALSE, the value stays).
  double GetManualArea() const { return m_manualArea; }
  bool SetManualArea(double area);
  // An area as read from a file for this system: one that is not a number
  // raises the archive's BadValue exception; a finite one outside its range
  // (a file may hold a negative one, once stored without a check) is
  // brought to its nearest bound and noted in `ar`.
  void SetManualAreaRead(CArchive& ar, double area);
  // The sizes just read against their ranges (core/sizeranges.h). Throws
  // the archive's BadValue exception for a size the layout cannot use: a
  // main-runner stock length of 0, below 0 or not a number, a chosen panel with a side below a
  // millimetre, a hanger distance below 0 or not a number, a largest distance to the wall that is
  // not a number. What a zero means stays: a panel nothing was chosen for (no item number) keeps
  // its size of 0, a trim stock of 0 gives no trim pieces, a hanger distance of 0 is one not set.
  // A trim stock or a distance to the wall below 0 and a hanger distance above its range are
  // brought to the nearest bound, noted in `ar`.
  void CheckSizesRead(CArchive& ar);
  // Stored and copied, read by nothing else.
  double GetReservedValue() const { return m_reserved; }
  void SetReservedValue(double value) { m_reserved = value; }

  // Why the last layout of this system was refused (the message shown), or
  // empty when it was laid out or never tried. A refused system has no
  // layout to take quantities from. Neither stored nor copied.
  const QString& GetLayoutRefusal() const { return m_layoutRefusal; }
  void SetLayoutRefusal(const QString& why) { m_layoutRefusal = why; }

 private:
  CGridElement m_channel;
  CGridElement m_mainRunner;
  CGridElement m_longCrossTee;
  CGridElement m_shortCrossTee;
  CPanels m_panels;
  CHangers m_hanger;
  AccessoryList m_hangerAccessories;
  AccessoryList m_accessories;
  CPerimeter m_perimeter;
  CGridSettings m_settings;
  CCells m_cells;
  CRoofShape m_roofShape;
  CColumns m_columns;
  double m_manualArea = 0.0;
  double m_reserved = 0.0;
  uint8_t m_useExtraInfo = 1;  // not stored, not copied
  QString m_layoutRefusal;     // not stored, not copied
};
