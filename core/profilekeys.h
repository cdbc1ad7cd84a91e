#pragma once
// The values the program keeps in the user's profile, each named once: its
// section, its name and what a reader gets when the profile has none. Read
// and write them through CQuantoraApp's GetProfile.../WriteProfile... with a
// key; a reader that needs another default passes it beside the key.
//
// Sections and names are spelt as the profile files have always held them
// ("USER_ADRESS" included); lookups ignore case.

#include <QLatin1StringView>
#include <QString>

// A text value. A null `def` reads as a null QString.
struct ProfileStringKey {
  QLatin1StringView section;
  QLatin1StringView name;
  QLatin1StringView def;
};

// A whole number.
struct ProfileIntKey {
  QLatin1StringView section;
  QLatin1StringView name;
  int def;
};

namespace profilekeys {

inline constexpr QLatin1StringView kGeneral{"GENERAL_OPTIONS"};
inline constexpr QLatin1StringView kDatabaseOptions{"DATABASE_OPTIONS"};
inline constexpr QLatin1StringView kUserAdress{"USER_ADRESS"};
inline constexpr QLatin1StringView kCustomerAdress{"CUSTOMER_ADRESS"};
inline constexpr QLatin1StringView kMargins{"MARGINS"};
inline constexpr QLatin1StringView kLegend{"LEGEND_PROP"};
inline constexpr QLatin1StringView kAcousticFont{"ACOUSTIC_FONT"};
inline constexpr QLatin1StringView kReportFont{"REPORT_FONT"};
inline constexpr QLatin1StringView kSmtp{"SMTP Settings"};
inline constexpr QLatin1StringView kWindowSettings{"Settings"};
inline constexpr QLatin1StringView kWindowLayout{"General"};
inline constexpr QLatin1StringView kBorderMetric{"GENERAL_OPTIONS\\MIN_SIZE_BORDER\\MET"};
inline constexpr QLatin1StringView kBorderImperial{"GENERAL_OPTIONS\\MIN_SIZE_BORDER\\IMP"};

// Values whose section or name is made at run time.
// The recent files, "File1" onwards.
inline constexpr QLatin1StringView kRecentFiles{"Recent File List"};
inline QString RecentFileName(int index) { return QStringLiteral("File%1").arg(index + 1); }
// The DXF import's last folder and ratio, named by the import dialog.
inline constexpr QLatin1StringView kDxfImport{"DxfImport"};
// The grid dialog's defaults by module size, in hundredths of a millimetre:
// for each kind of value, one section per system (panel type, edge and unit
// system: CDlgGridModel::DefaultsKey) holding one value per module size.
inline constexpr QLatin1StringView kChannelDistanceDefaults{"DEF_CHANNEL_DIST"};
inline constexpr QLatin1StringView kChannelDeltaDefaults{"DEF_CHANNEL_DELTA"};
inline constexpr QLatin1StringView kHangerDistanceDefaults{"DEF_HNG_DIST"};
inline constexpr QLatin1StringView kHangerToWallDefaults{"DEF_HNG_MAXTOWALL"};
inline QString SizeDefaultsSection(QLatin1StringView kind, const QString& system) {
  return QString(kGeneral) + u'\\' + QString(kind) + u'\\' + system;
}

// Every fixed key: TEXT(id, section, name, default) for text values,
// NUMBER(id, section, name, default) for whole numbers. A text default of
// nullptr is none (a null string).
#define QUANTORA_PROFILE_KEYS(TEXT, NUMBER)                                        \
  /* The program */                                                                \
  TEXT(kLanguageProgram, kGeneral, "LANGUAGE_PROGRAM", "ENG")                      \
  NUMBER(kUnits, kGeneral, "UNITS", 0) /* 0 mm, 1 m, 2 in, 3 ft */                 \
  NUMBER(kShowStartUpMenu, kGeneral, "SHOWSTARTUPMENU", 1)                         \
  NUMBER(kUseTrainingCards, kGeneral, "USETCARDS", 0)                              \
  NUMBER(kUseFastSystemSelection, kGeneral, "USEFAST_CS_SELECTION", 0)             \
  NUMBER(kLoggingEnabled, kGeneral, "LOGGING_ENABLED", 0)                          \
  TEXT(kIdentNumber, kGeneral, "IDENTNUMER", nullptr)                              \
  TEXT(kReinstalled, kGeneral, "REINSTALLED", nullptr)                             \
  TEXT(kAddressFrom31, kGeneral, "ADDRESS_FROM_3_1", nullptr)                      \
  TEXT(kUpdateProjectorSizes, kGeneral, "UPDATE_DEFAULT_PROJECTOR_SIZES", "Y")     \
  NUMBER(kDefaultHorzSize, kGeneral, "DEFAULT_HORZSIZE", 0)                        \
  NUMBER(kDefaultVertSize, kGeneral, "DEFAULT_VERTSIZE", 0)                        \
  /* Folders, "." until the installation's folder is taken over */                 \
  TEXT(kUseUpdateWizard, kGeneral, "USEUPDATEWIZARD", nullptr)                     \
  TEXT(kAcousticWavsPath, kGeneral, "ACOUSTICWAVSPATH", ".")                       \
  TEXT(kGridSystemsPath, kGeneral, "GRIDSYSTEMSPATH", ".")                         \
  TEXT(kTemplatePath, kGeneral, "TEMPLATEPATH", ".")                               \
  TEXT(kEmailTemplatePath, kGeneral, "REGEMAILTEMPPATH", ".")                      \
  TEXT(kHelpPath, kGeneral, "HELPPATH", ".")                                       \
  TEXT(kTemplateName, kGeneral, "TEMPLATENAME", "spec_eng.rtf")                    \
  /* Money and costs; numbers are kept as text */                                  \
  TEXT(kCurrency, kGeneral, "CURRENCY", "EUR")                                     \
  TEXT(kDefaultCurrency, kGeneral, "DEFAULT_CURRENCY", "EUR")                      \
  TEXT(kExchangeRate, kGeneral, "1DEMEQTO", "1")                                   \
  TEXT(kDiscount, kGeneral, "DISCOUNT", "0")                                       \
  TEXT(kDiscount2, kGeneral, "DISCOUNT2", "0")                                     \
  TEXT(kWaste, kGeneral, "WASTE", "5")                                             \
  TEXT(kAtticStock, kGeneral, "ATTIC_STOCK", "0")                                  \
  TEXT(kOverheadOnLabour, kGeneral, "OVERHEAD_ON_LABOUR", "0")                     \
  TEXT(kOverheadOnMaterial, kGeneral, "OVERHEAD_ON_MATERIAL", "0")                 \
  TEXT(kProfit, kGeneral, "PROFIT", "0")                                           \
  TEXT(kTaxOnLabour, kGeneral, "TAX_ON_LABOUR", "0")                               \
  TEXT(kTaxOther, kGeneral, "VAT", "0")                                            \
  TEXT(kTaxOnPanels, kGeneral, "VAT2", "0")                                        \
  TEXT(kLabourCostCarpenter, kGeneral, "LABOUR_COST_CARPENTER", "0")               \
  TEXT(kLabourCostForeman, kGeneral, "LABOUR_COST_FOREMAN", "0")                   \
  TEXT(kLabourCostNonSkilled, kGeneral, "LABOUR_COST_NON_SKILLED", "0")            \
  /* The project's defaults */                                                     \
  TEXT(kAutoDimLines, kGeneral, "AUTOCREATEDIMLINES", "Yes")                       \
  TEXT(kFaxText, kGeneral, "KORVANDELFAX", " ")                                    \
  TEXT(kOrderFormTitle, kGeneral, "ORDERFRMTITLE", " ")                            \
  TEXT(kDrawingStep, kGeneral, "STEPXY", "50000,50000")                            \
  TEXT(kDrawingStepImperial, kGeneral, "STEPXY_IMP", "60960,60960")                \
  TEXT(kGridFontName, kGeneral, "GRIDFONTNAME", nullptr)                           \
  NUMBER(kGridFontSize, kGeneral, "GRIDFONTSIZE", -11)                             \
  /* The last choice of the grid dialog */                                         \
  NUMBER(kGridSystemType, kGeneral, "GRIDSYSTEM_TYPE", 0)                          \
  NUMBER(kGridSystemPanelUnits, kGeneral, "GRIDSYSTEM_PANELUNITS", 0)              \
  NUMBER(kGridSystemName, kGeneral, "GRIDSYSTEM_NAME", 0)                          \
  NUMBER(kGridSystemSize, kGeneral, "GRIDSYSTEM_SIZE", 0)                          \
  NUMBER(kHangerSpacing, kGeneral, "GRIDSYSTEM_HANGERS_SPACING", 0)                \
  TEXT(kBorderXMetric, kBorderMetric, "GRIDSYSTEM_BORDX", "300")                   \
  TEXT(kBorderYMetric, kBorderMetric, "GRIDSYSTEM_BORDY", "300")                   \
  TEXT(kBorderXImperial, kBorderImperial, "GRIDSYSTEM_BORDX", "300")               \
  TEXT(kBorderYImperial, kBorderImperial, "GRIDSYSTEM_BORDY", "300")               \
  /* Online services; dates as online::FormatProfileDate writes them */            \
  TEXT(kHistoryActive, kGeneral, "HISTORYACTIVE", "Y")                             \
  TEXT(kLastUpdateCheck, kGeneral, "LASTUPDATECHECK", nullptr)                     \
  TEXT(kLastDataUpdate, kGeneral, "LASTDATAUPDATE", nullptr)                       \
  NUMBER(kDataUpdateInterval, kGeneral, "INTERVALDATAUPDATE", 60) /* days */       \
  /* The databases and the market */                                               \
  TEXT(kCountry, kDatabaseOptions, "COUNTRY", nullptr)                             \
  TEXT(kCountryLocalized, kDatabaseOptions, "COUNTRY_LOCALIZED", "United Kingdom") \
  TEXT(kMainDatabase, kDatabaseOptions, "NAME", "data_eng.db")                     \
  TEXT(kAcousticDatabase, kDatabaseOptions, "ACOUSTICNAME", "acoustic.db")         \
  TEXT(kSettingsDatabase, kDatabaseOptions, "SETTINGS", "settings.db")             \
  TEXT(kLocalPricesDatabase, kDatabaseOptions, "LOCAL_PRICES", "local_data.db")    \
  TEXT(kGridSystemsOffer, kDatabaseOptions, "GRID_SYSTEMS_OFFER", nullptr)         \
  /* The user's address */                                                         \
  TEXT(kUserCompany, kUserAdress, "COMPANY", nullptr)                              \
  TEXT(kUserName, kUserAdress, "NAME", nullptr)                                    \
  TEXT(kUserStreet, kUserAdress, "STREET", nullptr)                                \
  TEXT(kUserStreet2, kUserAdress, "STREET2", nullptr)                              \
  TEXT(kUserTown, kUserAdress, "TOWN", nullptr)                                    \
  TEXT(kUserCountry, kUserAdress, "COUNTRY", nullptr)                              \
  TEXT(kUserCountryOrig, kUserAdress, "COUNTRY_ORIG", nullptr)                     \
  TEXT(kUserTelFax, kUserAdress, "TELFAX", nullptr)                                \
  TEXT(kUserEmail, kUserAdress, "EMAIL", nullptr)                                  \
  TEXT(kUserShow, kUserAdress, "SHOW", "YES")                                      \
  /* The fonts of the two address blocks; heights as font records hold them */     \
  TEXT(kUserFontName, kUserAdress, "FONT_NAME", nullptr)                           \
  NUMBER(kUserFontHeight, kUserAdress, "FONT_HEIGHT", -12)                         \
  NUMBER(kUserFontWeight, kUserAdress, "FONT_WEIGHT", 400)                         \
  NUMBER(kUserFontItalic, kUserAdress, "FONT_ITALIC", 0)                           \
  TEXT(kCustomerFontName, kCustomerAdress, "FONT_NAME", nullptr)                   \
  NUMBER(kCustomerFontHeight, kCustomerAdress, "FONT_HEIGHT", -12)                 \
  NUMBER(kCustomerFontWeight, kCustomerAdress, "FONT_WEIGHT", 400)                 \
  NUMBER(kCustomerFontItalic, kCustomerAdress, "FONT_ITALIC", 0)                   \
  /* Print margins, read as text with a leading number */                          \
  TEXT(kMarginLeft, kMargins, "LEFT", "100")                                       \
  TEXT(kMarginTop, kMargins, "TOP", "100")                                         \
  TEXT(kMarginRight, kMargins, "RIGHT", "100")                                     \
  TEXT(kMarginBottom, kMargins, "BOTTOM", "100")                                   \
  /* Fonts of the legend, the acoustic report and the guide specification */       \
  TEXT(kLegendFontName, kLegend, "FONT_NAME", nullptr)                             \
  NUMBER(kLegendFontSize, kLegend, "FONT_SIZE", 0)                                 \
  TEXT(kAcousticFontName, kAcousticFont, "FONT_NAME", "Courier New")               \
  TEXT(kAcousticFontHeight, kAcousticFont, "FONT_HEIGHT", nullptr)                 \
  TEXT(kReportFontName, kReportFont, "FONT_NAME", nullptr)                         \
  TEXT(kReportFontHeight, kReportFont, "FONT_HEIGHT", nullptr) /* half points */   \
  /* Mail; the password only as an earlier version left it */                      \
  NUMBER(kSmtpPort, kSmtp, "Port", 25)                                             \
  TEXT(kSmtpHost, kSmtp, "Host", nullptr)                                          \
  NUMBER(kSmtpAuth, kSmtp, "Auth", 0)                                              \
  TEXT(kSmtpUsername, kSmtp, "Username", nullptr)                                  \
  TEXT(kSmtpPassword, kSmtp, "Password", nullptr)                                  \
  NUMBER(kSmtpAutodial, kSmtp, "Autodial", 0)                                      \
  TEXT(kSmtpBoundIp, kSmtp, "BoundIP", nullptr)                                    \
  TEXT(kSmtpEncodingFriendly, kSmtp, "EncodingFriendly", "Unicode (UTF-8)")        \
  TEXT(kSmtpCharset, kSmtp, "EncodingCharset", "utf-8")                            \
  NUMBER(kSmtpMime, kSmtp, "Mime", 1)                                              \
  NUMBER(kSmtpHtml, kSmtp, "HTML", 0)                                              \
  NUMBER(kSmtpPriority, kSmtp, "Priority", 0)                                      \
  TEXT(kSmtpAddress, kSmtp, "Address", nullptr)                                    \
  TEXT(kSmtpName, kSmtp, "Name", nullptr)                                          \
  /* The main window */                                                            \
  TEXT(kWindowPos, kWindowSettings, "WindowPos", nullptr)                          \
  TEXT(kToolbarState, kWindowLayout, "ToolbarState", nullptr) /* base64 */

#define QUANTORA_PROFILE_TEXT_KEY(id, section, name, def) \
  inline constexpr ProfileStringKey id{section, QLatin1StringView(name), QLatin1StringView(def)};
#define QUANTORA_PROFILE_NUMBER_KEY(id, section, name, def) \
  inline constexpr ProfileIntKey id{section, QLatin1StringView(name), def};
QUANTORA_PROFILE_KEYS(QUANTORA_PROFILE_TEXT_KEY, QUANTORA_PROFILE_NUMBER_KEY)
#undef QUANTORA_PROFILE_TEXT_KEY
#undef QUANTORA_PROFILE_NUMBER_KEY

// The font of an address block, in its address's section.
struct AddressFontKeys {
  ProfileStringKey name;
  ProfileIntKey height;
  ProfileIntKey weight;
  ProfileIntKey italic;
};
inline constexpr AddressFontKeys kUserFont{kUserFontName, kUserFontHeight, kUserFontWeight,
                                           kUserFontItalic};
inline constexpr AddressFontKeys kCustomerFont{kCustomerFontName, kCustomerFontHeight,
                                               kCustomerFontWeight, kCustomerFontItalic};

// Values of the installation's read-only key (setup.ini), read through
// settings/setupvalues.h. The folders that start-up takes over from there
// are read under the names of the user's folder keys above.
namespace setup {
inline constexpr ProfileStringKey kDatabasePath{kDatabaseOptions, QLatin1StringView("PATH"),
                                                QLatin1StringView(".")};
inline constexpr ProfileStringKey kLanguagePath{kGeneral, QLatin1StringView("LANGUAGE_PATH"), {}};
inline constexpr ProfileStringKey kWebServer{kGeneral, QLatin1StringView("WEBSERVER"), {}};
// The company the installer took, at the top level of the key.
inline constexpr ProfileStringKey kCompany{{}, QLatin1StringView("COMPANY"), {}};
// Changed by every installation.
inline constexpr ProfileStringKey kReinstalled{
    QLatin1StringView("SETUP"), QLatin1StringView("REINSTALLED"), {}};
}  // namespace setup

}  // namespace profilekeys
