/*
 * Provides the program-wide application object, made on the first Instance call, which owns the
 * user's profile and the setup profile. Each profile is created on first use from the path set by
 * SetProfilePaths, or from the default path when none is set. ResetProfiles deletes both profiles
 * and clears every record of values already reported, so the next access reads the files anew.
 * Number reads report a faulty value to the user once per value and run. Text writes make the cost
 * ranges report a changed value again.
 */
#include "core/quantoraapp.h"

#include <QCoreApplication>
#include <QtDebug>

#include "core/costranges.h"
#include "core/logfile.h"
#include "core/profilekeys.h"
#include "platform/archive.h"
#include "platform/localnumbers.h"
#include "platform/profile.h"
#include "platform/stringtable.h"
#include "platform/units.h"
#include "platform/usermessages.h"

// The build fails if the program's version and the archive's starting version ever differ.
static_assert(CQuantoraApp::kCurrentFileVersion == CArchive::kCurrentFileVersion,
              "the program writes the version its archives start at");

QUANTORA_STRINGS(quantoraapp, {
                                  {17690, "mm"},
                                  {18539, "m"},
                                  {18538, "in."},
                                  {18536, "ft."},
                                  {32905, "(none)"},
                              })

CQuantoraApp::CQuantoraApp() {
  // The last step: the optional log. The switch is read from the profile
  // file without keeping it open (a damaged profile is reported once the
  // windows can show it).
  const QString path =
      m_userProfilePath.isEmpty() ? CProfile::DefaultUserProfilePath() : m_userProfilePath;
  // The profile is a temporary that is gone once the statement ends. When ReadInt gives no value,
  // the key's default 0 keeps the log closed.
  const ProfileIntKey& logging = profilekeys::kLoggingEnabled;
  OpenLogFile(CProfile(path, true)
                  .ReadInt(QString(logging.section), QString(logging.name))
                  .value_or(logging.def));
}

CQuantoraApp::~CQuantoraApp() {
  delete m_profile;
  delete m_setup;
}

// The constructor, and so the log switch, runs on the first call only.
CQuantoraApp& CQuantoraApp::Instance() {
  static CQuantoraApp app;
  return app;
}

QString CQuantoraApp::GetUnitsLabel() const { return UnitsLabel(m_units); }

// Takes the units numbers; any other number gives "(none)".
QString CQuantoraApp::UnitsLabel(int unit) {
  switch (unit) {
    case units::kMillimetres:
      return CStringTable::Load(17690);
    case units::kMetres:
      return CStringTable::Load(18539);
    case units::kInches:
      return CStringTable::Load(18538);
    case units::kFeet:
      return CStringTable::Load(18536);
    default:
      return CStringTable::Load(32905);
  }
}

// Clearing the flag means only the first call after opening from a file hides the menu. For
// example, show 1 and opened 1 give false, and the next call gives true.
bool CQuantoraApp::ShouldShowStartUpMenu() {
  const bool show = m_showStartUpMenu != 0 && m_openedFromFile == 0;
  m_openedFromFile = 0;
  return show;
}

CProfile& CQuantoraApp::Profile() {
  if (!m_profile) {
    const QString path =
        m_userProfilePath.isEmpty() ? CProfile::DefaultUserProfilePath() : m_userProfilePath;
    // The path is chosen here, so SetProfilePaths only takes effect if it is called before the
    // first use or is followed by a reset.
    m_profile = new CProfile(path);
    // A damaged file is left as it is (the profile refuses to overwrite it);
    // the user hears about it once, and the program runs on its defaults.
    if (!m_profile->CanWrite())
      ReportUserMessage(
          m_profile->LastError() +
              QStringLiteral(
                  "\nChanged settings are not saved until the file is repaired or removed."),
          IUserInterface::Exclamation);
  }
  return *m_profile;
}

CProfile& CQuantoraApp::SetupProfile() {
  if (!m_setup)
    m_setup =
        new CProfile(m_setupPath.isEmpty() ? CProfile::DefaultSetupPath() : m_setupPath, true);
  return *m_setup;
}

void CQuantoraApp::SetProfilePaths(const QString& userPath, const QString& setupPath) {
  // Dropping the profiles opened from the old paths makes the next Profile or SetupProfile call
  // open the new files.
  ResetProfiles();
  m_userProfilePath = userPath;
  m_setupPath = setupPath;
}

void CQuantoraApp::ResetProfiles() {
  delete m_profile;
  m_profile = nullptr;
  delete m_setup;
  m_setup = nullptr;
  // A new profile file's faulty numbers and changed cost values are reported again.
  m_reportedNumbers.clear();
  costranges::ForgetToldProfileValues();
}

void CQuantoraApp::ResetForTest() {
  ResetProfiles();
  m_userProfilePath.clear();
  m_setupPath.clear();
  m_units = 0;
  m_dataFile.clear();
  m_acousticFile.clear();
  m_settingsFile.clear();
  m_localFile.clear();
  m_databaseEnabled = 0;
  m_useTrainingCards = 0;
  m_showStartUpMenu = 1;
  m_openedFromFile = 0;
  m_fastSystemSelection = 0;
  m_startTemplate = -1;
  m_templatePath.clear();
  // Matches the defaults of kTemplateName and of the four kMargin keys ("100").
  m_templateName = QStringLiteral("spec_eng.rtf");
  m_printMargins = QMargins(100, 100, 100, 100);
  m_printerName.clear();
  m_pageLayout = QPageLayout();
  m_gridSystemsFolder.clear();
}

QString CQuantoraApp::GetProfileString(const QString& section, const QString& key,
                                       const QString& def) const {
  // The const_cast is needed because Profile may create the profile on first use, and may report a
  // damaged file then.
  return const_cast<CQuantoraApp*>(this)->Profile().GetString(section, key, def);
}

int CQuantoraApp::GetProfileInt(const QString& section, const QString& key, int def) const {
  QString error;
  const std::optional<int> value =
      const_cast<CQuantoraApp*>(this)->Profile().ReadInt(section, key, &error);
  if (!error.isEmpty()) {
    // Reported once per value and run: a wrong number is read again and again.
    const QString id = section.toCaseFolded() + u'\n' + key.toCaseFolded();
    if (!m_reportedNumbers.contains(id)) {
      m_reportedNumbers.insert(id);
      ReportUserMessage(QCoreApplication::translate("CQuantoraApp", "%1 The default %2 is used.")
                            .arg(error, localnumbers::FormatInText(def, 0)),
                        IUserInterface::Exclamation);
    } else {
      // Repeats go only to the debug output.
      qWarning("%s", qPrintable(error));
    }
  }
  return value.value_or(def);
}

bool CQuantoraApp::WriteProfileString(const QString& section, const QString& key,
                                      const QString& value) {
  // Forgetting the key before writing means a cost value written as text is reported again if it
  // changes on a later read.
  costranges::ForgetToldProfileValue(key);
  return Profile().WriteString(section, key, value);
}

bool CQuantoraApp::WriteProfileInt(const QString& section, const QString& key, int value) {
  return Profile().WriteInt(section, key, value);
}
