#pragma once
// The take-off of one ceiling system: how many pieces of every element the
// system needs, with the waste allowance, the material cost after the
// element's discount, the installation labour and the cost of the waste,
// appended as rows to a results record.
//
// It runs on the ceiling system, the project's cost values and the data of
// the project space (its services and its offcut records) alone, so that it
// needs neither a document nor a window. The document passes what it holds
// through a CTakeoff::Context.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/lengthoffcuts.h"
#include "results/results.h"

struct CProjectCosts;
class CElement;
class CGridSystem;
class CServices;

class CTakeoff {
 public:
  // Message shown once with the results when a system has more lights than
  // panels; its panel count then keeps the lights.
  static constexpr int kTooManyLightsMessage = 18463;

  // The offcut record of one item in the project space: its offcut lengths
  // (mm), head first, made with the three reference values when the space
  // has none yet. Offcuts left in it after a count stay there.
  using OffcutRecord = std::function<CLengthOffcuts&(const QString& itemName, double unitPrice,
                                                     double discount, double stockLength)>;
  // Extra information of an item number from the settings database; true
  // when a row was found.
  using ExtraDataLookup = std::function<bool(const QString& itemNumber, const QString& type,
                                             const QString& subType, QString& extra)>;

  struct Context {
    // The project's cost values: tax rates, waste percentage, carpenter rate.
    // Without it nothing is taken off.
    const CProjectCosts* costs = nullptr;
    // A project that only states areas (edit mode 7): no drawn grid, the
    // quantities come from the system's manual area.
    bool areaOnly = false;
    // The services of the project space, for the panels and lights placed in
    // cells. Their marks are cleared and set by the panel count.
    CServices* services = nullptr;
    // Unset: the perimeter offcuts live for the one call only.
    OffcutRecord offcutRecord;
    // Unset: the application's extra information.
    ExtraDataLookup findExtraData;
  };

  // What the caller shows with the results; nothing is shown during the
  // take-off itself.
  struct Report {
    // The system has more lights than panels (message kTooManyLightsMessage).
    bool tooManyLights = false;
    // The system's layout was refused: nothing was taken off, and one row
    // with no quantity names the system. Why is told by the layout that
    // refused it, with its other messages.
    bool notLaidOut = false;
  };

  // Appends the rows of one ceiling system to `results` and adds its area to
  // the record's total area. Nothing happens without a system or a cost
  // block. Calling it twice for one system adds its quantities twice.
  // A drawn system whose layout was refused adds no area and no quantities,
  // only the row of NotLaidOutText(); its walls get no trim either while no
  // ceiling area is left inside them.
  static Report CalculateSystem(CResults& results, const CGridSystem* system,
                                const Context& context);
  // The name of the row that stands for a system whose layout was refused:
  // as short as an article's name, so that the numbers of every row stay
  // in sight beside it in every language.
  static QString NotLaidOutText(const CGridSystem& system);

  // The text of the message for Report::tooManyLights.
  static QString TooManyLightsText();

  // Counts are whole numbers of a wide type; a count that cannot be formed
  // (a zero, negative or non-finite quotient) is 0.
  using Count = int64_t;
  // ceil(numerator / divisor); 0 when the divisor is not above 0 or the
  // quotient is not a positive finite number.
  static Count CeilQuotient(double numerator, double divisor);
  // The same for numerator / first / second.
  static Count CeilQuotient(double numerator, double first, double second);
  // A non-negative finite value truncated to a count; 0 otherwise.
  static Count Truncate(double value);
  // The price less the discount in percent, rounded to 2 decimals.
  static double DiscountedPrice(double price, double percent);

 private:
  CTakeoff(CResults& results, const CGridSystem& system, const Context& context);

  // Part one: grid components, hangers and perimeter trim.
  void AddGridComponents();
  void AddHangers();
  void AddHangerAccessories();
  void AddPerimeter();
  // Part two: panels, lights, accessories and cut pieces.
  void AddPanels();
  void AddPlacedPanels();
  void AddLights();
  void ReadMainRunnerExtra();
  void AddAccessories();
  void AddCutPieces();

  Count AccessoryCount(int type, bool* dropped) const;
  // The panel count less the lights when there are fewer lights than panels.
  Count TakeOffLights(Count panels);

  // Waste allowance, costs and row of `n` stock lengths of `stock` mm with
  // `waste` mm of offcuts. With `onlyIfPositive` a count of 0 adds no row.
  void AddLengthRow(const CElement& element, const QString& itemNumber, double stock, Count n,
                    double waste, CResults::RowList& list, bool onlyIfPositive);
  bool FindExtraData(const QString& itemNumber, const QString& type, const QString& subType,
                     QString& extra) const;
  bool SystemTextHas(const char* word) const;

  CResults& m_results;
  const CGridSystem& m_system;
  const Context& m_context;
  const CProjectCosts& m_costs;
  QString m_systemText;
  bool m_areaOnly;
  // The manual area in an area-only project, mm².
  double m_area = 0.0;
  // The module's larger side, mm.
  double m_moduleMax = 0.0;
  // Hangers before the wire-rod change, for the plug-in clips.
  Count m_hangerCount = 0;
  // Hangers or wire rods of the hanger row, before any doubling.
  Count m_hangerRows = 0;
  // The hanger or a hanger accessory needs plug-in clips per hanger.
  bool m_flagA = false;
  // Panels of the system and of the placed panels, for the clips.
  Count m_panelTotal = 0;
  bool m_bandGrid = false;
  bool m_hookOn3V2 = false;
  Report m_report;
};
