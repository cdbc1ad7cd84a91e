#pragma once
// What every page of the element property sheet shares: the chosen item
// number, its price, discount and installation time with the two cost
// figures, the display per foot or square foot on an imperial display, and
// the one way a price and a time are found (local price first, else the
// catalogue less the global discount).

#include <QString>
#include <array>

#include "core/costranges.h"

class CElement;
class CLocalPrices;

class CElementPriceModel {
 public:
  // How a page counts its product: per metre, per square metre or per piece.
  enum class Measure { Length, Area, Piece };

  // `displayUnits`: 0 mm, 1 m, 2 in, 3 ft (inches count as feet here).
  CElementPriceModel(Measure measure, int displayUnits, double carpenterRate,
                     const QString& currency);

  Measure GetMeasure() const { return m_measure; }
  bool IsImperial() const;
  // Display units per stored unit: 1, or feet per metre, or square feet per
  // square metre; never for pieces.
  double Factor() const;

  // Stored values: per metre, square metre or piece and per hour.
  double GetPrice() const { return m_price; }
  double GetDiscount() const { return m_discount; }
  double GetInstTime() const { return m_instTime; }
  void SetValues(double price, double discount, double instTime);
  QString GetItemNr() const { return m_itemNr; }
  void SetItemNr(const QString& itemNr) { m_itemNr = NormaliseItemNr(itemNr); }
  QString GetName() const { return m_name; }
  void SetName(const QString& name) { m_name = name; }

  // Copies item number, name, price, discount and time from or to an element.
  void LoadFrom(const CElement& element);
  void WriteTo(CElement& element) const;

  // Texts of the three edits, per display unit with two decimals; the time
  // with as many more (up to kTimeDecimals) as it needs.
  static constexpr int kTimeDecimals = 6;
  QString PriceText() const;
  QString DiscountText() const;
  QString TimeText() const;
  // The item number as the page shows it: empty while no product is chosen
  // (the placeholder numbers "-1", "-2", ... mean none).
  QString ItemNrText() const;
  // The user typed into one edit: only that value is taken over, converted
  // back to the stored unit at full precision. An empty text changes
  // nothing (true); a text that is no number, or a number outside the
  // field's range (core/costranges.h, per display unit), changes nothing
  // (false) and is remembered as refused until the field takes a text.
  bool EditPrice(const QString& text);
  bool EditDiscount(const QString& text);
  bool EditTime(const QString& text);
  // The range message of the first field (price, discount, time) whose last
  // typed text was refused; empty when every field holds what was typed.
  // SetValues and LoadFrom forget the refusals: the page shows the values.
  QString EntryProblem() const;

  // Takes the price as its edit shows it: on an imperial display the price
  // per foot (square foot) to the cent, converted back and rounded to two
  // decimals again. Nothing changes on a metric display or for pieces. The
  // installation time keeps its precision: hours per square foot to two
  // decimals would turn a small time into none.
  void TakeShownPrice();

  // Material cost (discounted price) and labour cost (rate x time) per
  // display unit, "0.00".
  QString MaterialCostText() const;
  QString LabourCostText() const;
  QString CarpenterRateText() const;
  // "m2", "m", "sf." or "ft."; empty for pieces.
  QString UnitText() const;
  // The unit of the labels in the program language ("pcs" for pieces).
  QString ShownUnit() const;
  QString PriceLabel() const;  // "Price (EUR/m):"
  QString TimeLabel() const;   // "Inst. Time (hour/m):"
  // The same with their mnemonics, for the fields' labels (where the pack
  // puts the letter: a Chinese label ends in "(&P):").
  QString PriceFieldLabel() const;
  QString TimeFieldLabel() const;
  QString CostLabel() const;  // "Cost (EUR/m):"

  // A product is chosen: an item number that is not empty and not negative.
  bool IsChoiceMade() const;

  // A catalogue price (in the product database's currency) as the project
  // pays it: less `discount` percent, converted into the local currency by
  // the rate of the profile, rounded to 2 decimals. Every page turns
  // catalogue prices into its price this way.
  static double CataloguePrice(double catalogue, double discount);
  // The one price of a product for every page: the local price of the item
  // number when there is one, else CataloguePrice with the global discount
  // (`globalDiscount` percent); rounded to 2 decimals either way.
  static double ResolvePrice(CLocalPrices* local, const QString& itemNr, double catalogue,
                             double globalDiscount);
  // The local installation time, else the catalogue's.
  static double ResolveTime(CLocalPrices* local, const QString& itemNr, double catalogue);
  // Writes price and time to the local prices; nothing for an empty or
  // placeholder item number. True when both were stored.
  bool StoreLocal(CLocalPrices* local) const;

  // Item numbers are compared without any blanks.
  static QString NormaliseItemNr(const QString& itemNr);
  static bool SameItemNr(const QString& a, const QString& b);

 private:
  enum class Field { Price, Discount, Time };
  // What the field takes, per display unit.
  CCostRange ShownRange(Field field) const;
  bool Edit(Field field, const QString& text, double* target, double factor);
  static QString Format2(double value);
  double ToDisplay(double stored) const;

  Measure m_measure;
  int m_units;
  double m_carpenterRate;
  QString m_currency;
  QString m_itemNr;
  QString m_name;
  double m_price = 0.0;
  double m_discount = 0.0;
  double m_instTime = 0.0;
  std::array<bool, 3> m_refused{};
};

// Data-sheet links are opened only when they are http or https addresses.
bool IsOpenableDataSheetLink(const QString& link);
