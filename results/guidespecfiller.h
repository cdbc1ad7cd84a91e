#pragma once
// Fills a guide-specification template: the tile and plank blocks, then
// each report key found in the text with its filler, which replaces the
// placeholders of one language or market with the data of a ceiling system,
// its project and the customer.
//
// The filler works on a QTextDocument through CPlaceholderEngine, so a value
// is never searched again and every "all occurrences" loop ends.

#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <cstdint>
#include <vector>

#include "platform/placeholderengine.h"
#include "platform/units.h"

class CGridSystem;

// What the fillers read, gathered by the caller when the text is generated.
struct CGuideSpecData {
  // The products: the guide-spec dialog's own copy of the ceiling system.
  const CGridSystem* system = nullptr;
  // Of the project's active ceiling system.
  uint16_t systemType = 0;
  double plenumDepth = 0.0;  // mm
  QString edgeDetailCode;
  // The customer and the project.
  QString company;
  QString contactName;
  QString street;
  QString street2;
  QString town;  // with the post code
  QString country;
  QString telFax;
  QString email;
  QString projectName;
  QString projectDate;
  double ceilingArea = 0.0;  // m² or ft² by the display units
  // Display units: 0 mm, 1 m, 2 in, 3 ft.
  int units = 0;
  // Rows of the product database's SURFACES table, fields in column order;
  // only used when the table could be read.
  bool surfacesReadable = false;
  std::vector<QStringList> surfaces;
};

class CPanels;

class CGuideSpecFiller {
 public:
  CGuideSpecFiller(QTextDocument* document, const CGuideSpecData& data);

  // The whole replacement: tile and plank blocks, then the report keys.
  void Fill();

  // ---- steps ----------------------------------------------------------------
  // First occurrence; position + 1, or 0 when the placeholder is missing.
  int ReplacePlaceholder(const QString& placeholder, const QString& value);
  void ReplaceAll(const QString& placeholder, const QString& value);
  // Markers included; the value is not normalised. The end marker is looked
  // for after the begin marker.
  void ReplaceBlock(const QString& beginMarker, const QString& endMarker, const QString& value);
  void KeepBlock(const QString& beginMarker, const QString& endMarker);
  void RemoveBlock(const QString& beginMarker, const QString& endMarker);
  // KeepBlock when `keep`, else RemoveBlock.
  void KeepBlockIf(const QString& beginMarker, const QString& endMarker, bool keep);

  void ApplyTileOrPlankBlocks();
  // Project, customer and unit placeholders; true when the units are metric.
  bool FillProjectFields();
  // PANEL_SURFACE from field `column` of the first SURFACES row whose field 1
  // occurs in the panel's surface description.
  void FillPanelSurface(int column);
  void FillGridSystem();
  void FillGridEdgeDetail();
  // The panel's range, name, number and sizes in whole millimetres, then
  // the grid's edge detail.
  void FillPanelInMillimetres(const CPanels& panel);
  // The panel's humidity, sound absorption and attenuation, light
  // reflection and density.
  void FillPanelPerformance(const CPanels& panel);
  // The first perimeter name, number and colour, the colour in the words of
  // `country`.
  void FillPerimeter(const QString& country);

  void FillReportUK();
  void FillReportFrench();
  void FillReportItalian();
  void FillReportUniversal(const QString& language);
  void FillReportDutch();
  void FillReportRussian();

  // ---- texts ------------------------------------------------------------------
  static QString FireClassText(const QString& country, const QString& rating);
  static QString TranslateColour(const QString& country, const QString& colour);
  static QString GridSystemText(const QString& edgeDetailCode);
  static QString GridEdgeDetailText(const QString& edgeDetailCode);

  // ---- number formats -----------------------------------------------------------
  // The units count as metric unless they are inches or feet.
  static bool IsMetric(int units) { return !units::IsImperial(units); }
  // A size in mm as a whole number of mm (metric) or inches, after rounding
  // the converted value half-up to 2 decimals and cutting the fraction.
  static QString ReportLength(double mm, bool metric);
  // The whole-number part of a value; empty for a value that is not finite.
  static QString WholeNumber(double value);
  // Two decimals; empty for a value that is not finite.
  static QString TwoDecimals(double value);
  // Up to 10 significant digits, a whole number keeping its point ("15.").
  static QString Gcvt(double value);
  // The panel's density from its carton, 0 when it cannot be computed.
  static double PanelDensity(double thicknessMm, double surfacePerCarton, double cartonWeight);

 private:
  QString LightReflection() const;

  CPlaceholderEngine m_engine;
  const CGuideSpecData& m_data;
};
