/*
 * Builds the page models of the "Ceiling Items" sheet for one ceiling system: one page per entry
 * of the plan made from the system at construction, each bound to the system element it edits and
 * given a reload that lists the products of the product database that fit the system. Open() must
 * succeed before CreatePages(), since the database, local prices and colour data come from it;
 * without it the pages are made with no list. CreatePages() ties the pages together through
 * CItemsSheetLinks, so that grid components, hangers, trims and accessories filter by what the
 * neighbouring pages hold. Finished() updates the default accessories once the pages have
 * confirmed.
 */
#include "systemdialogs/selectpropertysheetmodel.h"

#include <QCoreApplication>
#include <QLocale>

#include "ceiling/accessories.h"
#include "ceiling/colordata.h"
#include "ceiling/combolist.h"
#include "ceiling/gridelement.h"
#include "ceiling/gridsystem.h"
#include "ceiling/hangers.h"
#include "ceiling/panels.h"
#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "geometry/numbertext.h"
#include "platform/database.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "platform/units.h"
#include "settings/localprices.h"
#include "systemdialogs/accessoryrows.h"
#include "systemdialogs/bandgridchange.h"
#include "systemdialogs/gridrowfilter.h"
#include "systemdialogs/hangerrows.h"
#include "systemdialogs/hangerspropmodel.h"
#include "systemdialogs/itemssheet.h"
#include "systemdialogs/panelrows.h"
#include "systemdialogs/panelspropmodel.h"
#include "systemdialogs/perimeterrows.h"

QUANTORA_STRINGS(
    selectpropertysheetmodel,
    {{137, "Short Cross Sections"},
     {141, "Long Cross Sections"},
     {142, "The grid items have different colours. Do you really want items of different colours?"},
     {148, "Ceiling Items"},
     {18597,
      "A non-corrosive hanger has been selected. This hanger is only available in the standard "
      "length."},
     {18598,
      "The plenum depth is greater than the maximum length of the selected hanger. Select a "
      "different hanger, decrease the plenum depth or select a connection that extends the hanger, "
      "if one is available. Click Yes to change the selection or No to continue."},
     {149, "Main Runners"},
     {155, "Main Channels"},
     {162, "Z Section"},
     {163, "Noggin Tee"},
     {164, "Spacer Bar"},
     {170, "Spring Bar"},
     {32903, "Spot Light"},
     {32904, "Modular Light"},
     {17707,
      "The database currency is not compatible. Please select another data market or define an "
      "exchange rate for this currency in Options."}})

namespace {
// Every database, profile and extra-data lookup below goes through the application singleton.
CQuantoraApp& App() { return CQuantoraApp::Instance(); }

// The entries of the "Type:" list as the ceiling system gives them.
struct RangeList : IComboList {
  // Collects the range texts in the order FillProductRangeCombo adds them; item data are dropped,
  // so only the texts reach the page.
  QStringList texts;
  void ResetContent() override { texts.clear(); }
  // Returns the new entry's index, as a list box would: the first text gets 0, the second 1.
  int AddString(const QString& text) override {
    texts << text;
    return static_cast<int>(texts.size()) - 1;
  }
  void SetItemData(int, const void*) override {}
};

// A string-table text, or `fallback` when the table gives an empty string for `id`.
QString Text(int id, const char* fallback) {
  const QString s = CStringTable::Load(id);
  return s.isEmpty() ? QString::fromLatin1(fallback) : s;
}

// Translated under the class's context, matching the QT_TRANSLATE_NOOP markers used with it.
QString Tr(const char* text) {
  return QCoreApplication::translate("CSelectPropertySheetModel", text);
}

// A slot distance of GRIDS (mm) as the grid element keeps it: two decimals.
QString SlotText(double mm) { return FormatDecimals(QLocale::c().toString(mm, 'g', 17), 2); }

// Grid page captions come from the string table by the plan's caption id, with "Grid" when the id
// has no text.
QString CaptionOf(int captionId) { return Text(captionId, "Grid"); }

// The caption of an accessory page; a type without a case of its own shows "Accessories".
QString AccessoryCaption(int type) {
  switch (type) {
    case 9:
      return Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "Wedges"));
    case 10:
      return Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "Hanger Bracket"));
    case 11:
      return Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "Z-Section Clip"));
    case 12:
      return Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "Main Runner Connectors"));
    case 13:
      return Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "Wall Connector"));
    case 14:
      return Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "MR <-> Spring Bar Connector"));
    case 15:
      return Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "Spring Bar Connector"));
    case 16:
      return Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "Plug-in Clip"));
    case 17:
      return Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "Security Clip"));
    case 20:
      return Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "C&W Wedges"));
    case 21:
      return Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "L Wedges"));
    default:
      return Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "Accessories"));
  }
}

// The TYPE text of ACCESSORIES rows of an accessory type.
QString AccessoryTableType(int type) {
  // Each text is compared, ignoring case, with the TYPE field of ACCESSORIES rows in
  // CreateAccessoryPage, so it must match the table's text; a type without a case looks for
  // "Accessories".
  switch (type) {
    case 9:
      return QStringLiteral("Wedges");
    case 10:
      return QStringLiteral("HangerBracket");
    case 11:
      return QStringLiteral("ZSectionConnector");
    case 12:
      return QStringLiteral("MRConnector");
    case 13:
      return QStringLiteral("MRtoWallConnector");
    case 14:
      return QStringLiteral("MRtoSpringBarConnector");
    case 15:
      return QStringLiteral("SpringBarConnector");
    case 16:
      return QStringLiteral("PlugInClip");
    case 17:
      return QStringLiteral("SecurityClip");
    case 20:
      return QStringLiteral("CFWeddges");
    case 21:
      return QStringLiteral("LWeddges");
    default:
      return QStringLiteral("Accessories");
  }
}
}  // namespace

// The plan of pages is fixed here from the system as it is now; CreatePages() builds from this
// plan, not from later changes to the system. The panel filter starts as "All".
CSelectPropertySheetModel::CSelectPropertySheetModel(CQuantoraDoc& document, CGridSystem& system)
    : m_doc(document), m_system(system), m_panelFilter(itemssheet::AllFilter()) {
  m_plan = BuildItemsSheetPlan(ItemsSheetInput::FromSystem(system));
}

CSelectPropertySheetModel::~CSelectPropertySheetModel() = default;

// Returns false when the database is disabled or cannot be opened, or when the project's currency
// is not one the application knows; the model then has no product database, and each Create*Page
// makes its page without a product list.
bool CSelectPropertySheetModel::Open() {
  if (!App().IsDatabaseEnabled()) return false;
  m_products = App().OpenDatabase(App().GetMainDataFile());
  if (!m_products) return false;
  // The check uses the project's own currency setting; the profile's currency only appears in the
  // message.
  if (const QString project = m_doc.GetSettings().GetCurrency(); !App().IsCurrency(project)) {
    // The usual cause is a currency just chosen in Options, which the user
    // has set up already: what helps is which currency each project takes.
    const QString program = App().GetProfileString(profilekeys::kCurrency);
    ShowMessage(CurrencyKeptMessage(project, program), IUserInterface::Ok,
                IUserInterface::Information);
    // Dropped so that a failed Open leaves the model as if no database were available.
    m_products.reset();
    return false;
  }
  // m_localDb owns the local-prices database; CLocalPrices gets only its raw pointer, so both live
  // as long as the model.
  m_localDb = App().OpenDatabase(App().GetLocalPricesDatabasePath());
  m_local = std::make_unique<CLocalPrices>(m_localDb.get());
  m_colours = std::make_unique<CColorData>(m_products.get(), true);
  return true;
}

// %1 is the project's currency and %2 the profile's.
QString CSelectPropertySheetModel::CurrencyKeptMessage(const QString& project,
                                                       const QString& program) {
  return QCoreApplication::translate(
             "CSelectPropertySheetModel",
             "This project keeps the currency it was made in, %1, and its ceiling items are "
             "priced in %1. The product data are now used in %2, so the items of this project "
             "cannot be chosen from them. A new project takes %2.")
      .arg(project, program);
}

// The sheet's title, followed by ", " and the module text when the grid settings format one; with
// an empty module text only the title shows.
QString CSelectPropertySheetModel::Caption() const {
  QString caption = Text(148, "Ceiling Items");
  const QString module = m_system.GetSettings().FormatModule();
  if (!module.isEmpty()) caption += QStringLiteral(", ") + module;
  return caption;
}

// Common construction of the plain pages: the current display units, the project's carpenter rate
// and currency, and the local prices, which stay null until Open() succeeds.
std::unique_ptr<CElementPropPageModel> CSelectPropertySheetModel::MakePage(
    const QString& caption, CElement* element, CElementPriceModel::Measure measure,
    double globalDiscount) {
  return std::make_unique<CElementPropPageModel>(
      caption, element, measure, App().GetUnits(), m_doc.GetSettings().GetCarpenterRate(),
      m_doc.GetSettings().GetCurrency(), globalDiscount, m_local.get());
}

// `index` is the page's position among the sheet's pages; the reload passes it to every
// CItemsSheetLinks::Ask.
std::unique_ptr<CElementPropPageModel> CSelectPropertySheetModel::CreateGridPage(
    const ItemsSheetPage& page, int index) {
  CGridElement* element = nullptr;
  // Any element kind other than channel, main runner or long cross tee edits the short cross tee.
  switch (page.elementKind) {
    case CElement::KindChannel:
      element = &m_system.GetChannel();
      break;
    case CElement::KindMainRunner:
      element = &m_system.GetMainRunner();
      break;
    case CElement::KindLongCrossTee:
      element = &m_system.GetLongCrossTee();
      break;
    default:
      element = &m_system.GetShortCrossTee();
      break;
  }
  auto model = MakePage(CaptionOf(page.captionId), element, CElementPriceModel::Measure::Length,
                        m_doc.GetSettings().GetCosts().discount);
  // Main runners and channels share the history kind "G", and long cross tees use "C"; short cross
  // tees get no history kind.
  if (page.elementKind == CElement::KindMainRunner || page.elementKind == CElement::KindChannel)
    model->SetHistoryKind(&m_system, QStringLiteral("G"));
  else if (page.elementKind == CElement::KindLongCrossTee)
    model->SetHistoryKind(&m_system, QStringLiteral("C"));
  // Only the main runner page acts after confirming. The change from the old to the new item
  // number, both normalised, is applied to the system with the runner's height and each item's
  // main-runner extra data.
  if (page.elementKind == CElement::KindMainRunner)
    model->SetAfterConfirm([this, element](const QString& oldItemNr) {
      ApplyGridComponentChange(m_system, true, CElementPriceModel::NormaliseItemNr(oldItemNr),
                               CElementPriceModel::NormaliseItemNr(element->GetItemNumber()),
                               element->GetHeight(), App().IsMetric(), App().GetUnits(),
                               [](const QString& item) {
                                 // Extra data are looked up only for article numbers; any other
                                 // number, or a failed lookup, gives an empty text.
                                 QString extra;
                                 if (!CLocalPrices::IsArticleNumber(item) ||
                                     !App().FindExtraData(item, QStringLiteral("GRIDS"),
                                                          QStringLiteral("MR"), QString(), extra))
                                   extra.clear();
                                 return extra;
                               });
    });
  model->SetSizeUnit(SizeUnit());
  // Without a product database the page gets no reload and so no list.
  if (!m_products) return model;
  const CGridSettings& s = m_system.GetSettings();
  GridFilter f;
  f.captionId = page.captionId;
  // The edge filter applies when the settings have a grid or the document is area only.
  f.useEdgeFilter = s.HasGrid() || m_doc.IsAreaOnly();
  f.edgeCode = s.EdgeDetailCode(s.GetSystemName());
  f.longLength = m_system.GetLongCrossTee().GetLength();
  f.shortLength = m_system.GetShortCrossTee().GetLength();
  f.systemType = s.GetSystemType();
  f.longPlank = s.IsLongPlank();
  f.plankLayoutWithoutGrid = m_system.IsPlankLayoutWithoutGrid();
  f.moduleMaxSide = s.GetModuleMaxSide();
  f.systemText = s.GetSystemName();
  // Extra data of a GRIDS item of sub-type `sub`, or empty when the lookup fails.
  f.extra = [](const QString& item, const QString& sub) {
    QString extra;
    if (!App().FindExtraData(item, QStringLiteral("GRIDS"), sub, QString(), extra)) extra.clear();
    return extra;
  };
  // The list follows the neighbours' choices: the systems of the other grid
  // components and the main runner's item number, as their pages answer.
  model->SetReload([this, index, f, all = ReadGridRows(*m_products, page.captionId)]() mutable {
    // The rows are read from the database once, when the page is made. Each reload only refreshes
    // the neighbours' answers in its own copy of the filter, which is why the lambda is mutable,
    // and then filters those rows again.
    f.mainSystem = m_links->Ask(CItemsSheetLinks::MainRunnerSystem, index);
    f.longSystem = m_links->Ask(CItemsSheetLinks::LongCrossTeeSystem, index);
    f.shortSystem = m_links->Ask(CItemsSheetLinks::ShortCrossTeeSystem, index);
    f.mainItemNr = m_links->Ask(CItemsSheetLinks::MainRunnerItemNr, index);
    std::vector<ProductRow> rows;
    // Each fitting row becomes a list row with a normalised item number, while the colour key
    // keeps the number as the table has it.
    for (const GridRow& r : FilterGridRows(all, f)) {
      rows.push_back({CElementPriceModel::NormaliseItemNr(r.itemNr),
                      r.name,
                      r.price,
                      r.instTime,
                      {},
                      r.humidity,
                      [r](CElement& e) {
                        // The apply step acts only on a grid element; on any other element it does
                        // nothing.
                        if (auto* g = dynamic_cast<CGridElement*>(&e)) {
                          g->SetExposedWidth(r.exposed);
                          g->SetSystem(r.system);
                          g->SetColourKey(r.itemNr);
                          g->SetColour(r.colour);
                          g->SetLength(r.length);
                          g->SetHeight(r.height);
                          g->SetThickness(r.thickness);
                          g->SetMeasurementSystem(r.measurementSystem);
                          // The runner is cut at its own slots, not the
                          // layout's stock spacing.
                          g->SetEndSlots(SlotText(r.endSlots));
                          g->SetMiddleSlots(SlotText(r.middleSlots));
                        }
                      },
                      r.itemNr});
      // The list row's stock length is the table length, the same value the apply step writes to
      // the element.
      rows.back().carton = r.carton;
      rows.back().exposed = r.exposed;
      rows.back().stockLength = r.length;
    }
    return rows;
  });
  return model;
}

std::unique_ptr<CElementPropPageModel> CSelectPropertySheetModel::CreatePanelsPage(
    const QString& panelFilter, CPanels* panels) {
  // A null `panels` means the system's own panels.
  if (!panels) panels = &m_system.GetPanels();
  auto model = std::make_unique<CPanelsPropModel>(
      Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "Panels")), panels, App().GetUnits(),
      m_doc.GetSettings().GetCarpenterRate(), m_doc.GetSettings().GetCurrency(),
      m_doc.GetSettings().GetCosts().discount2, m_local.get());
  model->SetHistoryKind(&m_system, QStringLiteral("P"));
  // An empty filter is treated as "All", so the page always has a range to show.
  model->SetTypeFilter(panelFilter.isEmpty() ? itemssheet::AllFilter() : panelFilter);
  // "All" and the product ranges of the system's panel type.
  RangeList ranges;
  // The ranges are read before the database check below, so this call runs even when m_products is
  // null.
  m_system.FillProductRangeCombo(m_products.get(), ranges);
  model->SetRanges(ranges.texts);
  if (!m_products) return model;
  const CGridSettings& s = m_system.GetSettings();
  PanelFilter f;
  f.planks = s.GetSystemType() == 5;
  // Unlike the grid and hanger pages, this page takes the edge code with an empty system name.
  f.edgeCode = s.EdgeDetailCode(QString());
  f.moduleWidth = s.GetModuleWidth();
  f.moduleLength = s.GetModuleLength();
  f.panelWidth = m_system.GetPanels().GetWidth();
  f.panelLength = m_system.GetPanels().GetLength();
  // Every range: the page narrows the list by its "Type:" list.
  f.productRange = itemssheet::AllFilter();
  // The data sheets' addresses start with PANELS_DATA_SHEET of SETTINGS.
  QString base;
  // When SETTINGS has several rows, the last one's value wins; with none, base stays empty and no
  // row gets a data-sheet address.
  if (auto rs = m_products->Query(QStringLiteral("SELECT PANELS_DATA_SHEET FROM SETTINGS")))
    for (; !rs->IsEOF(); rs->MoveNext()) base = rs->GetFieldStringAt(0).trimmed();
  std::vector<ProductRow> rows;
  // The rows are read and filtered once here, and no reload is set on this page; narrowing by
  // range is left to the page's "Type:" list.
  std::vector<PanelRow> panelRows = FilterPanelRows(ReadPanelRows(*m_products), f);
  for (const PanelRow& r : panelRows) {
    // The name uses the base name when the row has one, formatted for an imperial grid when the
    // measurement system is non-zero.
    ProductRow row{r.itemNr,
                   FormatPanelName(r.baseName.isEmpty() ? r.name : r.baseName, r,
                                   s.GetMeasurementSystem() != 0, App().GetUnits()),
                   r.price,
                   r.instTime,
                   {},
                   r.humidity,
                   {},
                   r.itemNr};
    row.carton = r.carton;
    const QString sheet = r.dataSheet.trimmed();
    // An address is built only from a non-empty base and a sheet that is neither empty nor the
    // text "NULL"; for example, base "B/" and sheet "a.pdf" give "B/a.pdf".
    if (!base.isEmpty() && !sheet.isEmpty() && sheet != QLatin1String("NULL"))
      row.dataSheet = base + sheet;
    // The element keeps the bare sheet name, not the address; the apply step does nothing on an
    // element that is not a panel.
    row.apply = [r, sheet](CElement& e) {
      if (auto* p = dynamic_cast<CPanels*>(&e)) {
        p->SetWidth(r.width);
        p->SetLength(r.length);
        p->SetThickness(r.thickness);
        p->SetProductRange(r.productRange);
        p->SetColourKey(r.itemNr);
        p->SetColour(r.colour);
        p->SetEdgeDetail(r.edgeDetail);
        p->SetDataSheet(sheet);
        p->SetFireRating(r.fireRating);
        p->SetSurfaceDescription(r.surfaceDesc);
      }
    };
    rows.push_back(std::move(row));
  }
  // rows and panelRows are built in one loop, so rows[i] stays the list row of panelRows[i], as
  // SetPanels requires.
  model->SetPanels(std::move(rows), std::move(panelRows));
  if (m_colours) model->SetColourData(m_colours.get());
  // A panel confirmed in a colour takes the name of that colour's row.
  CDatabase* db = m_products.get();
  const bool imperialGrid = s.GetMeasurementSystem() != 0;
  // The display units are read when a name is asked for, not when the page is made; the database
  // pointer is borrowed from m_products.
  model->SetNameByColour([db, imperialGrid](const QString& key, const QString& colour) {
    return PanelNameByColour(*db, key, colour, imperialGrid, App().GetUnits());
  });
  return model;
}

// The hangers are read once with the system's edge code; the page's reload filters them by the
// main runner each time the list is made.
std::unique_ptr<CElementPropPageModel> CSelectPropertySheetModel::CreateHangersPage() {
  auto model = std::make_unique<CHangersPropModel>(
      Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "Hangers")), &m_system.GetHanger(),
      &m_system.GetHangerAccessories(), App().GetUnits(), m_doc.GetSettings().GetCarpenterRate(),
      m_doc.GetSettings().GetCurrency(), m_doc.GetSettings().GetCosts().discount, m_local.get());
  if (!m_products) return model;
  const CGridSettings& s = m_system.GetSettings();
  HangerContext c;
  c.plenumDepth = s.GetPlenumDepth();
  c.edgeCode = s.EdgeDetailCode(s.GetSystemName());
  c.plankLayoutWithoutGrid = m_system.IsPlankLayoutWithoutGrid();
  c.systemType = s.GetSystemType();
  c.edgeDetailIndex = s.EdgeDetailIndex(s.GetSystemName());
  c.moduleMaxSide = s.GetModuleMaxSide();
  // Extra data of a HANGER item, or empty when there are none; the reload, the choice notice and
  // the confirm question all use it.
  const auto extra = [](const QString& item) {
    QString e;
    if (!App().FindExtraData(item, QStringLiteral("HANGER"), QString(), QString(), e)) e.clear();
    return e;
  };
  // The hangers fit the main runner that the grid pages hold (the long cross
  // tee of a plank layout without grid), and so do the accessories offered
  // with a hanger.
  std::vector<HangerRow> all = ReadHangerRows(*m_products, c.edgeCode, extra);
  // The accessory rows are set from the context as it is here, before any reload has filled in a
  // main-runner item.
  model->SetAccessoryRows(all, c);
  // The raw pointer lets the callbacks reach the derived page's methods; they are set on that same
  // page.
  CHangersPropModel* page = model.get();
  model->SetReload([this, page, c, all]() mutable {
    // A plank layout without grid takes the long cross tee's item in place of the main runner's;
    // the height is always the main runner's answer.
    c.mainItemNr = MainRunnerItem(c.plankLayoutWithoutGrid, &c.mainHeight);
    c.mainExtra = MainRunnerExtra(c.mainItemNr);
    return page->Offer(FilterHangers(all, c), c);
  });
  // A non-corrosive hanger comes in its standard length only.
  model->SetChoiceNotice([extra](const ProductRow& row) {
    // An empty text means no notice; only hangers whose extra data contain "NonCorrosive" get one.
    if (!extra(row.itemNr).contains(QLatin1String("NonCorrosive"))) return QString();
    return Text(18597,
                "A non-corrosive hanger has been selected. This hanger is only available in the "
                "standard length.");
  });
  // A hanger shorter than the plenum needs a connection among the
  // accessories ticked on the page.
  model->SetConfirmQuestion([page, c, extra]() {
    // Each ticked accessory is filled in with only its item number and extra data; HangerTooShort
    // decides from these, the working hanger and the context.
    std::vector<HangerRow> accessories;
    for (const CAccessories& a : page->WorkingAccessories()) {
      HangerRow r;
      r.itemNr = CElementPriceModel::NormaliseItemNr(a.GetItemNumber());
      r.extra = extra(r.itemNr);
      accessories.push_back(r);
    }
    // An empty text lets confirming go ahead without a question.
    if (!HangerTooShort(page->WorkingHanger(), accessories, c)) return QString();
    return Text(18598,
                "The plenum depth is greater than the maximum length of the selected hanger.");
  });
  return model;
}

std::vector<std::unique_ptr<CElementPropPageModel>> CSelectPropertySheetModel::CreatePages() {
  std::vector<std::unique_ptr<CElementPropPageModel>> pages;
  // Each call makes new links; the extra-data lookup they get serves any table and sub-type and
  // gives empty text when nothing is found.
  m_links = std::make_unique<CItemsSheetLinks>(
      m_system, [](const QString& item, const QString& type, const QString& subType) {
        QString extra;
        if (!App().FindExtraData(item, type, subType, QString(), extra)) extra.clear();
        return extra;
      });
  // Pages are made in plan order, so pages.size() at each step is the new page's index, which grid
  // pages pass on to their links.
  for (const ItemsSheetPage& p : m_plan.pages) {
    std::unique_ptr<CElementPropPageModel> model;
    switch (p.kind) {
      case ItemsSheetPage::Grid:
        model = CreateGridPage(p, static_cast<int>(pages.size()));
        break;
      case ItemsSheetPage::Hangers:
        model = CreateHangersPage();
        break;
      case ItemsSheetPage::Panels:
        model = CreatePanelsPage(m_panelFilter);
        break;
      case ItemsSheetPage::Perimeter:
        model = CreatePerimeterPage();
        break;
      case ItemsSheetPage::Accessory:
        model = CreateAccessoryPage(p);
        break;
    }
    // Every page is registered, in plan order, before the links are connected.
    m_links->AddPage(p, model.get());
    pages.push_back(std::move(model));
  }
  // The links are connected only once all pages and the main-runner page are known.
  m_links->SetMainRunnerPage(m_plan.mainRunnerPage);
  m_links->Connect();
  // The first lists, from the products the pages hold at opening; each page
  // makes its list again when it is first shown, for the choices made by
  // then.
  for (auto& page : pages) {
    // Marking the page first forces this load even on a page that is not yet stale; marking it
    // again afterwards makes its first showing rebuild the list.
    page->MarkListStale();
    page->ReloadIfStale();
    page->MarkListStale();
  }
  // Colours are tied after the first lists have been loaded.
  ConnectColours(pages);
  return pages;
}

QString CSelectPropertySheetModel::MainRunnerItem(bool plankLayoutWithoutGrid,
                                                  double* height) const {
  // The height arrives as text and is read in the C locale, so a text that is not a number gives
  // 0.
  if (height) *height = QLocale::c().toDouble(m_links->Ask(CItemsSheetLinks::MainRunnerHeight));
  return m_links->Ask(plankLayoutWithoutGrid ? CItemsSheetLinks::LongCrossTeeItemNr
                                             : CItemsSheetLinks::MainRunnerItemNr);
}

// Only article numbers are looked up, as main runners in GRIDS; any other number or a failed
// lookup gives an empty text, which PerimeterFitsGrid matches only with trims not marked
// "NonCorrosive" (or marked "IgnoreCorrosive").
QString CSelectPropertySheetModel::MainRunnerExtra(const QString& itemNr) {
  QString extra;
  if (!CLocalPrices::IsArticleNumber(itemNr) ||
      !App().FindExtraData(itemNr, QStringLiteral("GRIDS"), QStringLiteral("MR"), QString(), extra))
    extra.clear();
  return extra;
}

std::unique_ptr<CElementPropPageModel> CSelectPropertySheetModel::CreatePerimeterPage() {
  auto model = MakePage(Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "Perimeter")),
                        &m_system.GetPerimeter(), CElementPriceModel::Measure::Length,
                        m_doc.GetSettings().GetCosts().discount);
  model->SetSizeUnit(SizeUnit());
  if (!m_products) return model;
  // The trims of the system's edge detail that fit the main runner's
  // corrosion class.
  const QString code = m_system.GetSettings().EdgeDetailCode(QString());
  // The edge code and layout kind are fixed when the page is made, while the main runner is asked
  // again at each reload.
  const bool noGrid = m_system.IsPlankLayoutWithoutGrid();
  model->SetReload([this, code, noGrid] {
    const QString mainExtra = MainRunnerExtra(MainRunnerItem(noGrid));
    std::vector<ProductRow> rows;
    // Unlike the grid and hanger rows, the perimeter rows are read from the database again at
    // every reload.
    for (ProductRow& r :
         ReadProductRows(*m_products, QStringLiteral("PERIMETER"),
                         [&](const CRecordset& row) { return ForEdgeDetail(row, code); })) {
      QString trimExtra;
      if (!App().FindExtraData(r.itemNr, QStringLiteral("PERIMETER"), QString(), QString(),
                               trimExtra))
        trimExtra.clear();
      // For example, with a main runner whose extra data contain "NonCorrosive", only trims marked
      // "NonCorrosive" or "IgnoreCorrosive" stay.
      if (PerimeterFitsGrid(trimExtra, mainExtra)) rows.push_back(std::move(r));
    }
    return rows;
  });
  return model;
}

std::unique_ptr<CElementPropPageModel> CSelectPropertySheetModel::CreateAccessoryPage(
    const ItemsSheetPage& p) {
  // The plan's accessory index picks the system accessory this page edits.
  CAccessories* a = m_system.GetAccessories().GetAt(static_cast<std::size_t>(p.accessoryIndex));
  auto model = MakePage(AccessoryCaption(p.accessoryType), a, CElementPriceModel::Measure::Piece,
                        m_doc.GetSettings().GetCosts().discount);
  if (!m_products) return model;
  const CGridSettings& s = m_system.GetSettings();
  AccessoryContext c;
  c.edgeCode = s.EdgeDetailCode(s.GetSystemName());
  c.type = p.accessoryType;
  const QString type = AccessoryTableType(p.accessoryType);
  model->SetReload([this, c, type]() mutable {
    // Accessory pages always ask for the main runner's item, even on a plank layout without grid,
    // and refresh the height in their copy of the context.
    c.mainExtra = MainRunnerExtra(MainRunnerItem(false, &c.mainHeight));
    std::vector<ProductRow> rows;
    // A closed list gives an empty list without reading the table.
    if (AccessoryListClosed(c)) return rows;
    // Rows of the type and edge detail that suit the main runner.
    return ReadProductRows(*m_products, QStringLiteral("ACCESSORIES"), [&](const CRecordset& row) {
      // TYPE is compared ignoring case; a row of another type or edge detail is dropped before any
      // extra-data lookup.
      if (row.GetFieldString(QStringLiteral("TYPE")).compare(type, Qt::CaseInsensitive) != 0 ||
          !ForEdgeDetail(row, c.edgeCode))
        return false;
      const QString item =
          CElementPriceModel::NormaliseItemNr(row.GetFieldString(QStringLiteral("ITEM_NR")));
      QString extra;
      if (!App().FindExtraData(item, QStringLiteral("ACCESSORY"), QString(), QString(), extra))
        extra.clear();
      // A gauge from a row in inches becomes millimetres, so 0.5 becomes 12.7, and AccessoryFits
      // compares every row in one unit.
      double gauge = QLocale::c().toDouble(row.GetFieldString(QStringLiteral("GAUGE")).trimmed());
      if (row.GetFieldString(QStringLiteral("MEASUREMENT_SYSTEM")).trimmed() == QLatin1String("I"))
        gauge *= units::kMmPerInch;
      return AccessoryFits(extra, gauge, c);
    });
  });
  return model;
}

void CSelectPropertySheetModel::ConnectColours(
    const std::vector<std::unique_ptr<CElementPropPageModel>>& pages) {
  // Without colour data, no page gets colour callbacks.
  if (!m_colours) return;
  // Shared by the callbacks of all grid pages, so each one sees the current colours of the other
  // grid pages whenever it asks.
  auto grid = std::make_shared<std::vector<CElementPropPageModel*>>();
  // Both loops stop at the shorter of pages and plan, keeping page i matched to plan entry i.
  for (std::size_t i = 0; i < pages.size() && i < m_plan.pages.size(); ++i)
    if (m_plan.pages[i].kind == ItemsSheetPage::Grid) grid->push_back(pages[i].get());
  CDatabase* db = m_products.get();
  for (std::size_t i = 0; i < pages.size() && i < m_plan.pages.size(); ++i) {
    CElementPropPageModel* page = pages[i].get();
    QString table;
    switch (m_plan.pages[i].kind) {
      case ItemsSheetPage::Grid:
        table = QStringLiteral("GRIDS");
        // The page itself is left out, so the list holds only the other grid pages' colours.
        page->SetColourData(m_colours.get(), [grid, page] {
          std::vector<QString> colours;
          for (CElementPropPageModel* other : *grid)
            if (other != page) colours.push_back(other->Colour());
          return colours;
        });
        break;
      case ItemsSheetPage::Perimeter:
        table = QStringLiteral("PERIMETER");
        // Perimeter pages get colour data without the neighbours' colours.
        page->SetColourData(m_colours.get());
        break;
      default:
        // Pages of other kinds get neither colour data nor names by colour.
        continue;
    }
    // Names by colour need the products database; each page looks its names up in its own table.
    if (db)
      page->SetNameByColour([db, table](const QString& key, const QString& colour) {
        return ItemNameByColour(*db, table, key, colour);
      });
  }
}

// Any non-zero measurement system counts as imperial.
int CSelectPropertySheetModel::SizeUnit() const {
  // Face and length show in inches on an imperial grid, else in millimetres.
  return m_system.GetSettings().GetMeasurementSystem() == 0 ? 0 : 2;
}

// Updates the system's default accessories; it is called after the pages have confirmed, as the
// sheet's OK does.
void CSelectPropertySheetModel::Finished() { m_system.UpdateDefaultAccessories(); }

// Makes a light page used outside the sheet. Its list holds a spot light, plus a modular light
// when `modularFits`, both at the light's current price and with no global discount.
std::unique_ptr<CElementPropPageModel> CreateLightPage(CElement* light,
                                                       const CQuantoraDoc& document,
                                                       CLocalPrices* local, bool modularFits) {
  auto model = std::make_unique<CElementPropPageModel>(
      Tr(QT_TRANSLATE_NOOP("CSelectPropertySheetModel", "Light")), light,
      CElementPriceModel::Measure::Length, App().GetUnits(),
      document.GetSettings().GetCarpenterRate(), document.GetSettings().GetCurrency(), 0.0, local);
  // Without a local price the price stays what the light had.
  const double price = light ? light->GetUnitPrice() : 0.0;
  // Every row is marked as a local price, and a null light gives a price of 0.
  std::vector<ProductRow> rows{
      {QStringLiteral("1"), Text(32903, "Spot Light"), price, 0.0, {}, {}, {}, {}}};
  if (modularFits)
    rows.push_back({QStringLiteral("2"), Text(32904, "Modular Light"), price, 0.0, {}, {}, {}, {}});
  for (ProductRow& r : rows) r.localPrice = true;
  model->SetRows(std::move(rows));
  // The light's prices are the project's own: there is no catalogue value to
  // go back to.
  model->SetHasRestoreDefaults(false);
  return model;
}
