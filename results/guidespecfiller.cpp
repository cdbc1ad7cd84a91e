/*
 * Fills a text document template through a replacement engine by swapping placeholder names for
 * project and product values and by keeping or removing marked blocks. Fill first picks the tile
 * or plank blocks. It then looks for each report key in the document and runs that report's
 * filler, either one written for a country or the universal filler with a language code. The
 * fillers share helpers for project fields, panel, perimeter and grid texts. Static helpers format
 * numbers and map country codes to fire-class and colour texts. Every report filler returns
 * without changes when no grid system is set.
 */
#include "results/guidespecfiller.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "ceiling/gridsystem.h"
#include "geometry/rounding.h"
#include "platform/numbers.h"
#include "platform/stringtable.h"
#include "platform/units.h"

namespace {

constexpr int kIdsNone = 32905;
constexpr int kUnitMm = 0;
constexpr int kUnitInch = 2;

// A leading decimal number cut to its whole part, 0 when the text has none.
long long LeadingWhole(const QString& text) {
  // Leading spaces are trimmed first, so " 7.9 x" reads as 7.9 and gives 7.
  const double v = numbers::ParseLeadingDouble(text.trimmed());
  if (!std::isfinite(v)) return 0;
  // The clamp keeps huge values inside the long long range before the cast; truncation keeps the
  // sign, so -2.7 gives -2.
  return static_cast<long long>(std::clamp(std::trunc(v), -1e15, 1e15));
}

using Rule = std::pair<const char*, const char*>;

}  // namespace

CGuideSpecFiller::CGuideSpecFiller(QTextDocument* document, const CGuideSpecData& data)
    : m_engine(document), m_data(data) {
  // A string-table text for the engine's none text; an empty load keeps the engine's own.
  const QString none = CStringTable::Load(kIdsNone);
  if (!none.isEmpty()) m_engine.SetNoneText(none);
}

// ---- number formats --------------------------------------------------------------

QString CGuideSpecFiller::WholeNumber(double value) {
  if (!std::isfinite(value)) return QString();
  const double whole = std::trunc(value);
  // Values between -1 and 1 truncate to zero, and a negative one to -0.0, so this returns "0"
  // rather than risking a "-0".
  if (whole == 0.0) return QStringLiteral("0");
  return numbers::FormatFixed(whole, 0);
}

QString CGuideSpecFiller::TwoDecimals(double value) {
  if (!std::isfinite(value)) return QString();
  return numbers::FormatFixed(value, 2);
}

// Returns an empty string for a non-finite value.
QString CGuideSpecFiller::ReportLength(double mm, bool metric) {
  // The length passes through float before conversion, so its value is the float nearest to the
  // double given.
  const float narrowed = static_cast<float>(mm);
  const double converted = LengthFromMm(narrowed, metric ? kUnitMm : kUnitInch);
  // Rounding to two decimals before truncation makes a converted 23.999 print as 24 rather than
  // 23.
  return WholeNumber(RoundHalfUp(converted, 2));
}

QString CGuideSpecFiller::Gcvt(double value) {
  if (!std::isfinite(value)) return QString();
  char buffer[64];
  // General format with at most 10 significant digits, so 0.59 prints as "0.59" and 1.5e20 keeps
  // its exponent.
  const auto r =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 10);
  QString text = QString::fromLatin1(buffer, r.ptr - buffer);
  // A whole number gets a trailing point: 15 prints as "15.".
  if (!text.contains('.') && !text.contains('e')) text += '.';
  return text;
}

double CGuideSpecFiller::PanelDensity(double thicknessMm, double surfacePerCarton,
                                      double cartonWeight) {
  // Carton weight over carton volume in millimetres converted to metres. For example, 15 mm × 7.2
  // per carton gives 0.108, and 10.8 / 0.108 = 100.
  const double d = thicknessMm / 1000.0 * surfacePerCarton;
  // A zero or non-finite divisor yields 0 instead of an infinite or NaN density.
  if (d == 0.0 || !std::isfinite(d)) return 0.0;
  return cartonWeight / d;
}

// ---- texts ---------------------------------------------------------------------------

QString CGuideSpecFiller::FireClassText(const QString& country, const QString& rating) {
  // Ratings holding an F are mapped per country by exact match; with an F, UK takes one text for
  // any rating, and other countries and unmatched ratings give an empty text.
  if (rating.contains('F')) {
    if (country == "FRN") {
      if (rating == "F1" || rating == "F2" || rating == "F3" || rating == "F5") return "MO";
      if (rating == "F4" || rating == "F6") return "M1";
    } else if (country == "DE") {
      if (rating == "F1") return "A1";
      if (rating == "F2") return "M2";
      if (rating == "F3" || rating == "F4") return "B1";
      if (rating == "F5" || rating == "F6") return "B2";
    } else if (country == "ITA") {
      if (rating == "F3") return "Classe 1";
    } else if (country == "UK") {
      return "Class0/Class1 BS476";
    }
    return QString();
  }
  // Other ratings use their leading whole number, so "5" for DE gives the B1 text and "8" for ITA
  // gives nothing.
  const long long n = LeadingWhole(rating);
  const bool from3to9 = n >= 3 && n <= 9;
  if (country == "UK") return from3to9 ? "Class0/Class1 BS476" : QString();
  if (country == "DE") {
    if (n == 4 || n == 5) return "B1, DIN 4102, Teil 1";
    if (n == 7) return "B2, DIN 4102, Teil 1";
    if (n == 6 || n == 8 || n == 9) return "A2, DIN 4102, Teil 1";
    return QString();
  }
  if (country == "FRN" || country == "SPA") {
    if (n == 3 || n == 5 || n == 7) return "M1, NFP 92-501";
    if (n == 4 || n == 6 || n == 8 || n == 9) return "M0, NFP 92-510";
    return QString();
  }
  if (country == "ITA") return from3to9 && n != 8 ? "Classe 1" : QString();
  if (country == "HOL") return from3to9 ? "Klasse2 (NEN6065-6066)" : QString();
  if (country == "POL") return from3to9 ? "Niezapalny (PN-B-02874:1996)" : QString();
  if (country == "SWE") return n == 5 || n == 6 || n == 8 ? "Klass1, SS 024823" : QString();
  // RUS has no upper bound: any number from 3 up qualifies.
  if (country == "RUS") return n >= 3 ? "G-1 : ST SEV 2437-80" : QString();
  if (country == "SVK") return from3to9 ? "B : STN730823" : QString();
  if (country == "CZE") return from3to9 ? "B : CSN730823" : QString();
  if (country == "BLG") return from3to9 ? "A1 (NBNS21-203)" : QString();
  return QString();
}

QString CGuideSpecFiller::TranslateColour(const QString& country, const QString& colour) {
  static const std::vector<Rule> kFrench = {{"Nordic White", "Nordic Blanc"},
                                            {"White", "Blanc"},
                                            {"Black", "Noir"},
                                            {"Red", "Rouge"},
                                            {"Blue", "Bleu"},
                                            {"Green", "Verde"},
                                            {"Brown", "Marron"}};
  static const std::vector<Rule> kGerman = {{"Nordic White", "Nordic Weiss"},
                                            {"White", "Weiss"},
                                            {"Black", "Schwarz"},
                                            {"Red", "Rot"},
                                            {"Blue", "Blau"},
                                            {"Green", "Gruin"},
                                            {"Brown", "Marron"}};
  static const std::vector<Rule> kItalian = {{"Nordic White", "Nordic Bianco"},
                                             {"White", "Bianco"},
                                             {"Black", "Nero"},
                                             {"Red", "Rosso"},
                                             {"Blue", "Blu"},
                                             {"Green", "Verde"},
                                             {"Brown", "Marrone"}};
  static const std::vector<Rule> kPolish = {
      {"Platinum", "Platynowy"},  {"Black reveal", "Czarny rowek"},
      {"Black", "Czarny"},        {"Red", "Czerwony"},
      {"Blue", "Niebieski"},      {"Green", "Zielony"},
      {"Ivory", "Kosc sloniowa"}, {"Brass", "Mosiadz"},
      {"Chrome", "Chrom"},        {"Brown", "Brazowy"},
      {"White", "Bialy"}};
  const std::vector<Rule>* rules = nullptr;
  if (country == "FRN") rules = &kFrench;
  if (country == "DE") rules = &kGerman;
  if (country == "ITA") rules = &kItalian;
  if (country == "POL") rules = &kPolish;
  // Countries without a table keep the colour unchanged, among them UK, HOL and the BLG codes the
  // universal filler passes.
  if (!rules) return colour;
  QString text = colour;
  for (const auto& [english, translated] : *rules) {
    // The whole text becomes the translation, not just the matched part. Longer phrases such as
    // "Nordic White" and "Black reveal" come before "White" and "Black", and no translation holds
    // a later English key, so the first matching entry wins.
    if (text.contains(QLatin1String(english))) text = QString::fromLatin1(translated);
  }
  return text;
}

QString CGuideSpecFiller::GridSystemText(const QString& code) {
  // Exact, case-sensitive code match; unknown codes give an empty text.
  if (code == "F" || code == "R") return "CALDERA 24";
  if (code == "S") return "CALDERA 15";
  if (code == "H2J2" || code == "QV2" || code == "H4J4") return "SERATON " + code;
  return QString();
}

QString CGuideSpecFiller::GridEdgeDetailText(const QString& code) {
  static const std::vector<Rule> kNames = {
      {"R", "Recessa"}, {"F", "Flatpan"}, {"S", "SlimLine"},    {"H2J2", "H2J2"},
      {"QV2", "QV2"},   {"H4J4", "H4J4"}, {"W2", "Recessa W2"}, {"LU", "Lunetta"}};
  for (const auto& [c, name] : kNames) {
    if (code == QLatin1String(c)) return QString::fromLatin1(name);
  }
  return QString();
}

// ---- steps ---------------------------------------------------------------------------

int CGuideSpecFiller::ReplacePlaceholder(const QString& placeholder, const QString& value) {
  // The count returned is 0 when the placeholder is absent; Fill relies on this to skip reports.
  return m_engine.ReplaceFirst(placeholder, value);
}

void CGuideSpecFiller::ReplaceAll(const QString& placeholder, const QString& value) {
  m_engine.ReplaceAll(placeholder, value);
}

void CGuideSpecFiller::ReplaceBlock(const QString& beginMarker, const QString& endMarker,
                                    const QString& value) {
  m_engine.ReplaceBlock(beginMarker, endMarker, value);
}

void CGuideSpecFiller::KeepBlock(const QString& beginMarker, const QString& endMarker) {
  m_engine.KeepBlock(beginMarker, endMarker);
}

void CGuideSpecFiller::RemoveBlock(const QString& beginMarker, const QString& endMarker) {
  m_engine.RemoveBlock(beginMarker, endMarker);
}

void CGuideSpecFiller::KeepBlockIf(const QString& beginMarker, const QString& endMarker,
                                   bool keep) {
  // Exactly one of the two engine calls runs, so a block is always either kept or removed.
  if (keep) {
    KeepBlock(beginMarker, endMarker);
  } else {
    RemoveBlock(beginMarker, endMarker);
  }
}

void CGuideSpecFiller::ApplyTileOrPlankBlocks() {
  // A system type of 5 keeps only the plank block and any other value only the tile block; this
  // runs before any report filler.
  if (m_data.systemType == 5) {
    RemoveBlock("TILE_BEGIN", "TILE_END");
    KeepBlock("PLANKS_BEGIN", "PLANKS_END");
  } else {
    RemoveBlock("PLANKS_BEGIN", "PLANKS_END");
    KeepBlock("TILE_BEGIN", "TILE_END");
  }
}

void CGuideSpecFiller::Fill() {
  ApplyTileOrPlankBlocks();
  // Each entry has either a member filler or a language for the universal filler, never both.
  const struct {
    const char* key;
    void (CGuideSpecFiller::*fill)();
    const char* language;  // for the universal filler
  } keys[] = {
      {"KORVANDEL_REPORT_UNI_UK", nullptr, "UK"},
      {"KORVANDEL_REPORT_UNI_POL", nullptr, "POL"},
      {"KORVANDEL_REPORT_UNI_BLG_FR", nullptr, "BLG_FR"},
      {"KORVANDEL_REPORT_UNI_BLG_NL", nullptr, "BLG_NL"},
      {"KORVANDEL_REPORT_UK", &CGuideSpecFiller::FillReportUK, nullptr},
      {"KORVANDEL_REPORT_FRN", &CGuideSpecFiller::FillReportFrench, nullptr},
      {"KORVANDEL_REPORT_ITA", &CGuideSpecFiller::FillReportItalian, nullptr},
      {"KORVANDEL_REPORT_DE", nullptr, "DE"},
      {"KORVANDEL_REPORT_HOL", &CGuideSpecFiller::FillReportDutch, nullptr},
      {"KORVANDEL_REPORT_RUS", &CGuideSpecFiller::FillReportRussian, nullptr},
  };
  for (const auto& k : keys) {
    // The key itself is replaced by "?". Several keys can be present, and each runs its filler in
    // table order.
    if (ReplacePlaceholder(k.key, "?") == 0) continue;
    if (k.fill) {
      (this->*k.fill)();
    } else {
      FillReportUniversal(k.language);
    }
  }
}

bool CGuideSpecFiller::FillProjectFields() {
  const bool metric = IsMetric(m_data.units);
  QString address = m_data.street;
  // A missing second street is left out, so no doubled comma appears.
  if (!m_data.street2.isEmpty()) address += ", " + m_data.street2;
  address += ", " + m_data.town + ", " + m_data.country;
  ReplaceAll("QUANTORA_PROJECT_NAME", m_data.projectName);
  ReplaceAll("CLIENT_COMPANY_NAME", m_data.company);
  ReplaceAll("PROJECT_ADDRESS", address);
  ReplaceAll("CONTACT_NAME", m_data.contactName);
  ReplaceAll("CONST_DATE", m_data.projectDate);
  ReplaceAll("EMAIL_ADDRESS", m_data.email);
  ReplaceAll("PHONE_NUMBER", m_data.telFax);
  ReplaceAll("SPACE_SURFACE", TwoDecimals(m_data.ceilingArea));
  // Unit words follow the project units for every placeholder below.
  ReplaceAll("SURFACE_UNIT_M2", metric ? QStringLiteral("m\u00b2") : QStringLiteral("sq."));
  ReplaceAll("SURFACE_UNIT_M", metric ? QStringLiteral("m") : QStringLiteral("feet"));
  ReplaceAll("SURFACE_UNIT_2M", metric ? QStringLiteral("mm") : QStringLiteral("inch"));
  ReplaceAll("CONSTANT_1200", ReportLength(1200, metric));
  ReplaceAll("CONSTANT_600", ReportLength(600, metric));
  ReplaceAll("CONSTANT_450", ReportLength(450, metric));
  // Returns whether the units are metric, so callers can format lengths the same way.
  return metric;
}

void CGuideSpecFiller::FillPanelSurface(int column) {
  QString value;
  // Without readable surface rows or a system, the placeholder is cleared to empty.
  if (m_data.surfacesReadable && m_data.system) {
    const QString description = m_data.system->GetPanels().GetSurfaceDescription();
    for (const QStringList& row : m_data.surfaces) {
      // Column 1 of a surface row is searched inside the panel's surface description. The first
      // matching row gives its value in `column`, and a row too short for that column gives an
      // empty text.
      if (row.size() > 1 && description.contains(row[1])) {
        value = row.value(column);
        break;
      }
    }
  }
  ReplaceAll("PANEL_SURFACE", value);
}

void CGuideSpecFiller::FillGridSystem() {
  ReplaceAll("GRID_SYSTEM", GridSystemText(m_data.edgeDetailCode));
}

void CGuideSpecFiller::FillGridEdgeDetail() {
  ReplaceAll("GRID_EDGE_DETAIL", GridEdgeDetailText(m_data.edgeDetailCode));
}

QString CGuideSpecFiller::LightReflection() const {
  // Callers must have checked m_data.system; a negative reflectance shows as a single space.
  const double reflectance = m_data.system->GetPanels().GetLightReflectance();
  return reflectance >= 0 ? WholeNumber(reflectance) : QStringLiteral(" ");
}

// ---- fillers ---------------------------------------------------------------------------

void CGuideSpecFiller::FillReportUK() {
  if (!m_data.system) return;
  const CGridSystem& s = *m_data.system;
  const CPanels& panel = s.GetPanels();
  // FillProjectFields runs first here, so the metric flag it returns shapes the panel lengths
  // below.
  const bool metric = FillProjectFields();
  ReplaceAll("PANEL_NAME", panel.GetName());
  ReplaceAll("PANEL_NR", panel.GetItemNumber());
  ReplaceAll("PANEL_RH", panel.GetCarton().GetHumidity());
  // Only the first PANEL_HAS_DE is replaced; product range "SO" gets the edge text, and any other
  // range gets "?".
  ReplacePlaceholder("PANEL_HAS_DE", panel.GetProductRange() == "SO"
                                         ? QStringLiteral("with Durable Edges")
                                         : QStringLiteral("?"));
  FillGridSystem();
  ReplaceAll("GRID_TYPE", s.GetLongCrossTee().GetSystem());
  ReplaceAll("MR_ITEM_NR", s.GetMainRunner().GetItemNumber());
  ReplaceAll("MR_COLOUR", s.GetMainRunner().GetColour());
  ReplaceAll("MR_EXPOSED", WholeNumber(s.GetMainRunner().GetExposedWidth()));
  ReplaceAll("LCT_ITEM_NR", s.GetLongCrossTee().GetItemNumber());
  ReplaceAll("LCT_COLOUR", s.GetLongCrossTee().GetColour());
  ReplaceAll("SCT_ITEM_NR", s.GetShortCrossTee().GetItemNumber());
  ReplaceAll("SCT_COLOUR", s.GetShortCrossTee().GetColour());
  FillPerimeter("UK");
  ReplaceAll("PANEL_COLOUR", panel.GetColour());
  ReplaceAll("PANEL_LENGTH", ReportLength(panel.GetLength(), metric));
  ReplaceAll("PANEL_WIDTH", ReportLength(panel.GetWidth(), metric));
}

void CGuideSpecFiller::FillReportFrench() {
  if (!m_data.system) return;
  const CGridSystem& s = *m_data.system;
  const CPanels& panel = s.GetPanels();
  FillProjectFields();
  FillPanelSurface(2);
  FillPanelInMillimetres(panel);
  FillGridSystem();
  ReplaceAll("MR_COLOUR", TranslateColour("FRN", s.GetMainRunner().GetColour()));
  ReplaceAll("MR_EXPOSED", WholeNumber(s.GetMainRunner().GetExposedWidth()));
  FillPerimeter("FRN");
  ReplaceAll("GRID_TYPE", s.GetLongCrossTee().GetSystem());
  FillPanelPerformance(panel);
  const QString family = panel.GetProductRange();
  // The guarantee block stays only for product ranges SO and VI.
  KeepBlockIf("BEGIN_GARANT", "END_GARANT", family == "SO" || family == "VI");
  ReplaceAll("PANEL_FIRE_CLASS", FireClassText("FRN", panel.GetFireRating()));
  ReplaceAll("PANEL_COLOUR", TranslateColour("FRN", panel.GetColour()));
}

void CGuideSpecFiller::FillPanelInMillimetres(const CPanels& panel) {
  ReplaceAll("PANEL_FAMILY", panel.GetProductRange());
  ReplaceAll("PANEL_NAME", panel.GetName());
  ReplaceAll("PANEL_NR", panel.GetItemNumber());
  // Here lengths stay in millimetres whatever the project units are, unlike ReportLength.
  ReplaceAll("PANEL_LENGTH", WholeNumber(panel.GetLength()));
  ReplaceAll("PANEL_WIDTH", WholeNumber(panel.GetWidth()));
  ReplaceAll("PANEL_THICKNESS", WholeNumber(panel.GetThickness()));
  FillGridEdgeDetail();
}

void CGuideSpecFiller::FillPanelPerformance(const CPanels& panel) {
  ReplaceAll("PANEL_RH", panel.GetCarton().GetHumidity());
  ReplaceAll("ALPHA_W", TwoDecimals(panel.GetSoundAbsorption()));
  ReplaceAll("SOUND_ATTENUATION", WholeNumber(panel.GetSoundAttenuation()));
  ReplaceAll("LIGHT_REFLECTION", LightReflection());
  ReplaceAll("PANEL_DENSITY",
             WholeNumber(PanelDensity(panel.GetThickness(), panel.GetCarton().GetSurfacePerCarton(),
                                      panel.GetCarton().GetCartonWeight())));
}

void CGuideSpecFiller::FillPerimeter(const QString& country) {
  // Dereferences the system without a check, so it may only be called from fillers that returned
  // early on a null system.
  const CGridSystem& s = *m_data.system;
  // Only the first occurrence of each perimeter placeholder is replaced.
  ReplacePlaceholder("PERIMETER_NAME", s.GetPerimeter().GetName());
  ReplacePlaceholder("PERIMETER_NR", s.GetPerimeter().GetItemNumber());
  ReplacePlaceholder("PERIMETER_COLOUR", TranslateColour(country, s.GetPerimeter().GetColour()));
}

void CGuideSpecFiller::FillReportItalian() {
  if (!m_data.system) return;
  const CGridSystem& s = *m_data.system;
  const CPanels& panel = s.GetPanels();
  // This filler skips the project fields and reads the unit system directly.
  const bool metric = IsMetric(m_data.units);
  FillPanelInMillimetres(panel);
  FillPanelPerformance(panel);
  FillGridSystem();
  ReplaceAll("GRID_TYPE", s.GetLongCrossTee().GetSystem());
  ReplaceAll("GRID_LENGTH", ReportLength(s.GetLongCrossTee().GetLength(), metric));
  ReplaceAll("GRID_WIDTH", ReportLength(s.GetShortCrossTee().GetLength(), metric));
  const struct {
    const char* prefix;
    const CGridElement& element;
  } grids[] = {
      {"MR", s.GetMainRunner()}, {"LCT", s.GetLongCrossTee()}, {"SCT", s.GetShortCrossTee()}};
  // Each prefix fills its item number, translated colour, exposed width and height, so "MR" fills
  // MR_ITEM_NR, MR_COLOUR, MR_EXPOSED and MR_HEIGHT.
  for (const auto& g : grids) {
    const QString p = QString::fromLatin1(g.prefix);
    ReplaceAll(p + "_ITEM_NR", g.element.GetItemNumber());
    ReplaceAll(p + "_COLOUR", TranslateColour("ITA", g.element.GetColour()));
    ReplaceAll(p + "_EXPOSED", WholeNumber(g.element.GetExposedWidth()));
    ReplaceAll(p + "_HEIGHT", WholeNumber(g.element.GetHeight()));
  }
  FillPerimeter("ITA");
  const QString family = panel.GetProductRange();
  // The reinforced block stays for the SO range or for edge detail code R.
  KeepBlockIf("BEGIN_RINFORCED", "END_RINFORCED", family == "SO" || m_data.edgeDetailCode == "R");
  KeepBlockIf("BEGIN_PERFORMANCES", "END_PERFORMANCES", family == "SO" || family == "VI");
  ReplaceAll("PANEL_FIRE_CLASS", FireClassText("ITA", panel.GetFireRating()));
  ReplaceAll("PANEL_COLOUR", TranslateColour("ITA", panel.GetColour()));
}

void CGuideSpecFiller::FillReportUniversal(const QString& language) {
  if (!m_data.system) return;
  const CGridSystem& s = *m_data.system;
  const CPanels& panel = s.GetPanels();
  const bool metric = FillProjectFields();
  ReplaceAll("GRID_TYPE", s.GetLongCrossTee().GetSystem());
  ReplaceAll("PANEL_FAMILY", panel.GetProductRange());
  ReplaceAll("PANEL_NAME", panel.GetName());
  ReplaceAll("PANEL_RH", panel.GetCarton().GetHumidity());
  ReplaceAll("PANEL_LENGTH", ReportLength(panel.GetLength(), metric));
  ReplaceAll("PANEL_WIDTH", ReportLength(panel.GetWidth(), metric));
  const double thickness =
      LengthFromMm(static_cast<float>(panel.GetThickness()), metric ? kUnitMm : kUnitInch);
  ReplaceAll("PANEL_THICKNESS", Gcvt(RoundHalfUp(thickness, 2)));
  ReplaceAll("LONG_CROSS_TEE_TYPE", s.GetLongCrossTee().GetName());
  FillGridEdgeDetail();
  ReplaceAll("ALPHA_W", TwoDecimals(panel.GetSoundAbsorption()));
  ReplaceAll("LIGHT_REFLECTION", LightReflection());
  FillGridSystem();
  ReplaceAll("GRID_LENGTH", ReportLength(s.GetLongCrossTee().GetLength(), metric));
  ReplaceAll("GRID_WIDTH", ReportLength(s.GetShortCrossTee().GetLength(), metric));
  ReplaceAll("HANGER_TYPE", s.GetHanger().GetName());
  ReplaceAll("PERIMETER_NAME", s.GetPerimeter().GetName());
  // Only the first PERIMETER_NR is replaced, while the perimeter name and colour use ReplaceAll.
  ReplacePlaceholder("PERIMETER_NR", s.GetPerimeter().GetItemNumber());
  ReplaceAll("PERIMETER_COLOUR", TranslateColour(language, s.GetPerimeter().GetColour()));
  const struct {
    const char* suffix;
    const char* country;
  } fireClasses[] = {{"DE", "DE"},  {"UK", "UK"},   {"SVK", "SVK"}, {"CZE", "CZE"}, {"HOL", "HOL"},
                     {"RU", "RUS"}, {"SWE", "SWE"}, {"POL", "POL"}, {"FR", "FRN"},  {"BLG", "BLG"}};
  for (const auto& f : fireClasses) {
    ReplaceAll(QStringLiteral("PANEL_FIRE_CLASS_") + f.suffix,
               FireClassText(f.country, panel.GetFireRating()));
  }
  ReplaceAll("PANEL_COLOUR", TranslateColour(language, panel.GetColour()));
  ReplaceAll("PLENUM_DEPTH",
             WholeNumber(LengthFromMm(m_data.plenumDepth, metric ? kUnitMm : kUnitInch)));
  ReplaceAll("SOUND_ATTENUATION", WholeNumber(panel.GetSoundAttenuation()));
  // Dutch languages take surface column 4 and French languages column 2; for any other language
  // PANEL_SURFACE stays in the document.
  if (language == "HOL" || language == "BLG_NL") {
    FillPanelSurface(4);
  } else if (language == "FRN" || language == "BLG_FR") {
    FillPanelSurface(2);
  }
}

void CGuideSpecFiller::FillReportDutch() {
  if (!m_data.system) return;
  const CGridSystem& s = *m_data.system;
  const QString family = s.GetPanels().GetProductRange();
  const struct {
    const char* begin;
    const char* end;
    bool keep;
  } blocks[] = {
      {"LUMERIS_BEGIN", "LUMERIS_END", family == "LU"},
      {"CORVINA_BEGIN", "CORVINA_END", family == "CO"},
      {"TEVARA_BEGIN", "TEVARA_END", family == "TE"},
      {"OTHER_BEGIN", "OTHER_END", family != "LU" && family != "CO" && family != "TE"},
  };
  // The blocks are settled before the universal filler runs, so removed blocks are gone before it
  // replaces placeholders.
  for (const auto& b : blocks) KeepBlockIf(b.begin, b.end, b.keep);
  FillReportUniversal("HOL");
  ReplaceAll("CROSS_GRID_HEIGHT",
             ReportLength(s.GetLongCrossTee().GetHeight(), IsMetric(m_data.units)));
  // The main runner colour is not translated here.
  ReplaceAll("MR_COLOUR", s.GetMainRunner().GetColour());
  const CAccessories* first = s.GetAccessories().GetHead();
  // Only the first accessory is named, and an empty list gives an empty text.
  ReplaceAll("ACCESSORIES_NAME", first ? first->GetName() : QString());
}

void CGuideSpecFiller::FillReportRussian() {
  if (!m_data.system) return;
  const long long n = LeadingWhole(m_data.system->GetPanels().GetFireRating());
  // The fire-class block stays only for a leading number from 3 to 9. The universal filler then
  // runs with "UK", so colours stay untranslated.
  KeepBlockIf("PANEL_FIRE_CLASS_BEGIN", "PANEL_FIRE_CLASS_END", n >= 3 && n <= 9);
  FillReportUniversal("UK");
}
