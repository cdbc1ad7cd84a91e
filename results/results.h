#pragma once
// The results record of a project: the material list of the take-off in
// eight lists of rows, the total ceiling area, the cost totals, the Order
// Form texts and the results page shown. Only the Order Form texts are
// stored in the project file.

#include <QFont>
#include <QString>
#include <array>
#include <cmath>
#include <memory>

#include "platform/archive.h"
#include "results/resultrows.h"

class CCarton;
class CQuantoraDoc;

class CResults : public CObject {
  QUANTORA_DECLARE_SERIAL()
 public:
  using RowList = CResultRows;

  // Results pages by their command ids.
  enum Page {
    kPageDetailed = 32812,
    kPageOverheadProfit = 32927,
    kPageWaste = 32814,
    kPageOrderForm = 32815
  };

  // The Order Form texts, in field order.
  enum OrderFormField {
    kDate,
    kRequestedDeliveryDate,
    kOrderNumber,
    kDeliveryAddress1,
    kDeliveryAddress2,
    kMethodOfPayment,
    kMethodOfTransport,
    kOrderedBy,
    kOrderTo,
    kTelFax,
    kCompanyName,
    kComments1,
    kComments2,
    kComments3,
    kOrderFormCount
  };
  // The totals, in field order.
  enum Total {
    kAtticStock,
    kNonSkilledLabour,
    kForeman,
    kExtraCost1,
    kExtraCost2,
    kOverheadOnLabour,
    kOverheadOnMaterial,
    kProfitOnLabour,
    kProfitOnMaterial,
    kVatOnPanels,
    kVatOnOther,
    kTaxOnLabour,
    kTotalCount
  };

  CResults();
  CResults(const CResults&) = delete;
  CResults& operator=(const CResults&) = delete;
  ~CResults() override;

  // The owning document; a null argument is ignored.
  void SetDocument(CQuantoraDoc* document) {
    if (document) m_document = document;
  }
  CQuantoraDoc* GetDocument() const { return m_document; }

  // Deletes every row of the eight lists and zeroes the total area; totals
  // and Order Form texts stay.
  void Clear();
  void ResetTotals() { m_totals.fill(0.0); }

  // Sum of value column `column` (0..5) over `list`; 0 for another index.
  static double SumListColumn(int column, const RowList& list);
  // Over every list but the cut pieces.
  double SumColumn(int column) const;

  RowList& GetPanelList() { return m_panels; }
  RowList& GetMainRunnerList() { return m_mainRunners; }
  RowList& GetCrossSectionList() { return m_crossSections; }
  RowList& GetHangerList() { return m_hangers; }
  RowList& GetAccessoryList() { return m_accessories; }
  RowList& GetPerimeterList() { return m_perimeters; }
  RowList& GetLightList() { return m_lights; }
  RowList& GetCutPieceList() { return m_cutPieces; }

  // In mm².
  double GetTotalArea() const { return m_totalArea; }
  void SetTotalArea(double mm2) { m_totalArea = mm2; }
  // An area that is not a finite number adds nothing.
  void AddTotalArea(double mm2) {
    if (std::isfinite(mm2)) m_totalArea += mm2;
  }
  // m² for display units 0 and 1, ft² for 2 and 3, -1 for another unit.
  double GetTotalAreaInDisplayUnits() const;

  double GetVatRate() const { return m_vatRate; }
  void SetVatRate(double percent) { m_vatRate = percent; }

  // Adds a row to `list`, or merges into the first row of the same item
  // number (with `cutPiece` set, only into a row of the same cut label).
  void AddResultRow(const QString& name, const QString& itemNumber, const CCarton* packaging,
                    double materialCost, double unitSize, double wasteQuantity, double wasteCost,
                    RowList& list, double quantity, uint8_t cutPiece, double labourCost);
  // TRUE when both names carry the same cut label: "( 100%)", "(> 50%)" or
  // "(< 50%)".
  static bool HasSameCutLabel(const QString& a, const QString& b);

  const QString& GetOrderFormText(int field) const;
  void SetOrderFormText(int field, const QString& text);
  double GetTotal(int total) const;
  void SetTotal(int total, double value);
  double& TotalRef(int total) { return m_totals.at(static_cast<size_t>(total)); }

  int GetResultsPage() const { return m_resultsPage; }
  void SetResultsPage(int commandId) { m_resultsPage = commandId; }

  // Fonts and line heights of the results printed on the drawing page.
  void SetPrintFonts(std::unique_ptr<QFont> title, int titleLineHeight, std::unique_ptr<QFont> text,
                     int textLineHeight);
  const QFont* GetPrintTitleFont() const { return m_titleFont.get(); }
  const QFont* GetPrintTextFont() const { return m_textFont.get(); }
  int GetTitleLineHeight() const { return m_titleLineHeight; }
  int GetTextLineHeight() const { return m_textLineHeight; }

 private:
  std::unique_ptr<QFont> m_titleFont;
  std::unique_ptr<QFont> m_textFont;
  int m_titleLineHeight = 0;
  int m_textLineHeight = 0;
  RowList m_lights;
  RowList m_mainRunners;
  RowList m_crossSections;
  RowList m_hangers;
  RowList m_perimeters;
  RowList m_panels;
  RowList m_accessories;
  RowList m_cutPieces;
  double m_totalArea = 0.0;
  double m_vatRate = 0.0;
  CQuantoraDoc* m_document = nullptr;
  std::array<QString, kOrderFormCount> m_orderForm;
  std::array<double, kTotalCount> m_totals{};
  int m_resultsPage = kPageDetailed;
};
