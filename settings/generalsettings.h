#pragma once
// Per-project settings: drawing step, order-form texts, currencies and the
// cost block (discounts, taxes, waste, labour rates and hours, overheads and
// profit) that the results pane edits and the project totals read.

#include <QString>
#include <cstdint>

#include "platform/archive.h"

class CExtensionBlock;

// The cost block of a project. The results pane edits the fields directly.
struct CCostBlock {
  double discount = 0.0;     // % discount on items other than panels
  double discount2 = 0.0;    // % discount on panels
  double taxOther = 0.0;     // % tax on items other than panels
  double taxOnPanels = 0.0;  // % tax on panels
  int32_t waste = 5;         // % waste
  double foremanRate = 0.0;  // labour rates per hour
  double carpenterRate = 0.0;
  double nonSkilledRate = 0.0;
  int32_t atticStock = 0;        // % attic stock
  double foremanHours = 0.0;     // hours typed on the results pane; kept in
  double nonSkilledHours = 0.0;  // the file's extension block only
  double extraCost1 = 0.0;       // extraordinary costs, extension block only
  double extraCost2 = 0.0;
  double taxOnLabour = 0.0;        // %
  int32_t overheadOnMaterial = 0;  // %
  int32_t overheadOnLabour = 0;    // %
  int32_t profit = 0;              // %
};

class CGeneralSettings : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  // Tags of the values this class keeps in the file's extension block.
  enum ExtensionTag : uint16_t {
    kTagForemanHours = 1,
    kTagNonSkilledHours = 2,
    kTagExtraCost1 = 3,
    kTagExtraCost2 = 4,
  };

  CGeneralSettings() = default;
  CGeneralSettings(const CGeneralSettings&) = default;
  CGeneralSettings& operator=(const CGeneralSettings&) = default;
  ~CGeneralSettings() override = default;

  // Drawing step (snap) in millimetres.
  void SetDrawingStep(float x, float y) {
    m_stepX = x;
    m_stepY = y;
  }
  double GetStepX() const { return m_stepX; }
  double GetStepY() const { return m_stepY; }

  void SetDiscount(double v) { m_costs.discount = v; }
  void SetDiscount2(double v) { m_costs.discount2 = v; }
  double GetCarpenterRate() const { return m_costs.carpenterRate; }
  // Rate times hours.
  double GetForemanCost() const { return m_costs.foremanRate * m_costs.foremanHours; }
  double GetNonSkilledCost() const { return m_costs.nonSkilledRate * m_costs.nonSkilledHours; }

  CCostBlock& GetCosts() { return m_costs; }
  const CCostBlock& GetCosts() const { return m_costs; }

  const QString& GetFaxText() const { return m_faxText; }
  void SetFaxText(const QString& s) { m_faxText = s; }
  const QString& GetOrderFormTitle() const { return m_orderFormTitle; }
  void SetOrderFormTitle(const QString& s) { m_orderFormTitle = s; }
  int GetFlag() const { return m_flag; }
  void SetFlag(int v) { m_flag = v; }
  int GetAutoDimension() const { return m_autoDimension; }
  void SetAutoDimension(int v) { m_autoDimension = v; }
  const QString& GetCurrency() const { return m_currency; }
  void SetCurrency(const QString& s) { m_currency = s; }
  const QString& GetDefaultCurrency() const { return m_defaultCurrency; }
  void SetDefaultCurrency(const QString& s) { m_defaultCurrency = s; }

  // The values the record does not hold (hours and extraordinary costs) go
  // into and come from the file's extension block; the record itself leaves
  // them as they are. Only values other than 0 are written. Reading takes
  // only the tags present and changes
  // nothing when one is refused with CExtensionBlock::Damaged: a value
  // that is not finite, negative hours, or a value of the wrong size.
  void WriteExtension(CExtensionBlock& block) const;
  void ReadExtension(const CExtensionBlock& block);

 private:
  double m_stepX = 0.0;
  double m_stepY = 0.0;
  QString m_faxText = QStringLiteral("562 738 562 739");
  QString m_orderFormTitle;
  int m_flag = 1;
  int m_autoDimension = 1;
  QString m_currency;
  CCostBlock m_costs;
  QString m_defaultCurrency;

  // Every cost value of the record brought into its range as a file is
  // read (core/costranges.h, ReadInRange), each change noted in `ar`.
  void BringCostsIntoRange(CArchive& ar);
};
