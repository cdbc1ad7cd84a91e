#pragma once
// One page of the "Ceiling Items" sheet without its widgets: the products it
// may list, the choice among them, and the price fields of the choice. The
// page works on a copy; the element and the local prices change only in
// Confirm().

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ceiling/carton.h"
#include "systemdialogs/colourchoice.h"
#include "systemdialogs/elementpricemodel.h"

class CColorData;
class CDatabase;
class CElement;
class CGridSystem;
class CLocalPrices;

struct ProductRow {
  QString itemNr;  // without blanks
  QString name;
  double price = 0;     // catalogue price per stored unit
  double instTime = 0;  // catalogue time per stored unit
  QString dataSheet;    // full address
  QString humidity;     // humidity class of the packaging
  // Writes the row's own data (sizes, system, edge detail, ...) into the
  // element when the row is the confirmed choice.
  std::function<void(CElement&)> apply;
  QString colourKey;     // ITEM_NR as read: the key of the colour variants
  double maxLength = 0;  // hangers: longest reach in mm
  // The row's packaging; the element takes it with the row.
  CCarton carton{};
  // `price` is already the project's own (no catalogue row behind it), so it
  // is not converted into the local currency.
  bool localPrice = false;
  // Grid components and trims: the exposed face and the stock length, mm.
  double exposed = 0;
  double stockLength = 0;
};

class CElementPropPageModel {
 public:
  CElementPropPageModel(QString caption, CElement* element, CElementPriceModel::Measure measure,
                        int displayUnits, double carpenterRate, const QString& currency,
                        double globalDiscount, CLocalPrices* local);
  virtual ~CElementPropPageModel() = default;

  QString Caption() const { return m_caption; }
  CElement* Element() const { return m_element; }
  CElementPriceModel& Fields() { return m_fields; }
  const CElementPriceModel& Fields() const { return m_fields; }

  // The list: "(none)" first, then the rows.
  void SetRows(std::vector<ProductRow> rows);
  const std::vector<ProductRow>& Rows() const { return m_rows; }
  virtual QStringList ListTexts() const;
  // List index of the current item number (0 "(none)" when no row has it).
  virtual int CurrentIndex() const;
  // The user chose a list entry: the row's name, item number, price (local
  // or catalogue less the global discount) and time; the discount stays.
  // 0 drops the choice.
  virtual void Choose(int listIndex);
  // Catalogue price and time of the current item (of its chosen colour
  // variant where it has colours); discount 0.
  virtual void RestoreDefaults();
  // Whether the page offers "Restore Default Values" (the light page, whose
  // prices are the project's own, does not; RestoreDefaults() then does
  // nothing).
  bool HasRestoreDefaults() const { return m_hasRestoreDefaults; }
  void SetHasRestoreDefaults(bool has) { m_hasRestoreDefaults = has; }

  // Grid and perimeter pages show the exposed face and the stock length of
  // the product they hold, in the grid's measurement system (`unit` 0 mm, 2
  // inches). Without a unit set the page shows no sizes.
  void SetSizeUnit(int unit) { m_sizeUnit = unit; }
  bool ShowsSizes() const;
  QString FaceText() const;
  QString LengthText() const;
  // The chosen row's data sheet when it can be opened, else empty.
  QString DataSheetLink() const;
  // Humidity class of the chosen row, or of the element's packaging while
  // no row was chosen.
  QString Humidity() const;

  // Colours (grid, panels and perimeter pages). Grid pages of one sheet
  // share a colour: `otherGridColours` gives the colours of the others.
  void SetColourData(const CColorData* data,
                     std::function<std::vector<QString>()> otherGridColours = {});
  // The variants of the current product (empty: the list shows kUnknownColour).
  bool HasColours() const { return m_colourData != nullptr; }
  const std::vector<ColourVariant>& Colours() const { return m_colours; }
  // Position of the current colour in Colours(), -1 when none.
  int ColourIndex() const;
  QString Colour() const { return m_colour; }
  // Another grid page refuses the colour at `index` (the page asks first).
  bool ColourMixes(int index) const;
  // Takes the variant's colour and price (its local price, else its
  // catalogue price less the global discount).
  virtual void ChooseColour(int index);
  // Name of the product in the chosen colour, when one is found.
  void SetNameByColour(std::function<QString(const QString& key, const QString& colour)> f) {
    m_nameByColour = std::move(f);
  }

  // A confirmed new choice is recorded in the usage history of `system`
  // under `kind` ("G" main runners and channels, "C" long cross tees, "P"
  // panels).
  void SetHistoryKind(const CGridSystem* system, const QString& kind) {
    m_historySystem = system;
    m_historyKind = kind;
  }

  // Runs after Confirm() wrote the element, with its item number before.
  void SetAfterConfirm(std::function<void(const QString& oldItemNr)> f) {
    m_afterConfirm = std::move(f);
  }

  // A notice shown after the user chose a product (empty: none).
  void SetChoiceNotice(std::function<QString(const ProductRow&)> f) {
    m_choiceNotice = std::move(f);
  }
  QString ChoiceNotice() const;
  // A question asked before the sheet is confirmed: Yes returns to the page
  // (empty: nothing to ask).
  void SetConfirmQuestion(std::function<QString()> f) { m_confirmQuestion = std::move(f); }
  QString ConfirmQuestion() const { return m_confirmQuestion ? m_confirmQuestion() : QString(); }
  // The row of the product chosen on the page, null when none.
  const ProductRow* ChosenRow() const;

  // Writes the element and the local price and time.
  virtual void Confirm();

  // --- The page among the other pages of its sheet ---
  // Runs after the user chose a list entry (Choose), with the item number
  // the page held before.
  void SetChoiceHook(std::function<void(const QString& oldItemNr)> f) {
    m_choiceHook = std::move(f);
  }
  // Whether the user (or another page) has changed the choice since the
  // page was built; until then the page holds its element's product.
  bool IsUntouched() const { return m_chosen < 0; }
  // Back to no product, with price, discount and time 0; the list stays.
  // No hook runs.
  virtual void ClearChoice();
  // The list is computed again by `reload` when it is stale, at the page's
  // next activation. A sticky mark stays after the reload, so every later
  // activation recomputes the list.
  void SetReload(std::function<std::vector<ProductRow>()> reload) { m_reload = std::move(reload); }
  void MarkListStale(bool sticky = false);
  bool IsListStale() const { return m_stale; }
  // Recomputes a stale list; true when it did. The choice stays (shown by
  // its name when the new list lacks it).
  bool ReloadIfStale();

 private:
  QString m_caption;
  CElement* m_element;
  CElementPriceModel m_fields;
  double m_globalDiscount;
  CLocalPrices* m_local;
  std::vector<ProductRow> m_rows;
  int m_chosen = -1;                      // -1 untouched, 0 "(none)", 1 m_chosenRow
  std::optional<ProductRow> m_chosenRow;  // kept by value: lists may be reloaded
  std::function<void(const QString&)> m_choiceHook;
  std::function<std::vector<ProductRow>()> m_reload;
  bool m_stale = false;
  bool m_staleSticky = false;
  const CColorData* m_colourData = nullptr;
  std::function<std::vector<QString>()> m_otherGridColours;
  std::function<QString(const QString&, const QString&)> m_nameByColour;
  std::vector<ColourVariant> m_colours;
  QString m_colour;
  bool m_colourChosen = false;
  const CGridSystem* m_historySystem = nullptr;
  QString m_historyKind;
  std::function<void(const QString&)> m_afterConfirm;
  std::function<QString(const ProductRow&)> m_choiceNotice;
  std::function<QString()> m_confirmQuestion;
  bool m_hasRestoreDefaults = true;
  int m_sizeUnit = -1;

  // Exposed face and stock length, mm, of what the page holds.
  std::pair<double, double> Sizes() const;
  void FillColours(const QString& key);
  void Select(int listIndex);
  // The price a row gives the page (ResolvePrice for a catalogue row).
  double RowPrice(const ProductRow& r) const;
};

// Rows of a product table (PERIMETER, HANGERS or ACCESSORIES) that `keep`
// accepts, the first of each item number, in table order.
class CRecordset;
std::vector<ProductRow> ReadProductRows(CDatabase& db, const QString& table,
                                        const std::function<bool(const CRecordset&)>& keep);
// FOR_EDGE_DETAIL holds `code` (every row for an empty code).
bool ForEdgeDetail(const CRecordset& row, const QString& code);
