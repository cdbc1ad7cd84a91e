// Writes the installation's predefined ceiling systems: for each market of
// data/presets/presets.json, the systems laid out and furnished from that
// market's sample database by the program's own dialogs' models.
//
//   quantora_make_presets <presets.json> <built data folder> <output folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>

#include "core/quantoraapp.h"
#include "document/quantoradoc.h"
#include "platform/uiseam.h"
#include "systemdialogs/predefinedsystemmaker.h"

namespace {

// Prints the text to standard error after the tool's name and returns 1, which callers return as
// the exit code.
int Fail(const QString& text) {
  std::fprintf(stderr, "quantora_make_presets: %s\n", qPrintable(text));
  return 1;
}

// Pairs each key a system's "items" object may hold with the page code that spec.items is indexed
// by; keys not listed here are ignored.
const std::pair<const char*, int> kPages[] = {
    {"mainRunner", 1}, {"channel", 2}, {"longCrossTee", 3}, {"shortCrossTee", 4},
    {"panels", 5},     {"hangers", 6}, {"perimeter", 7},
};

// A copy of a built database in `work`: the pages write local prices.
QString Copy(const QString& data, const QString& work, const QString& name) {
  const QString target = work + u'/' + name;
  QFile::copy(data + u'/' + name, target);
  // setPermissions replaces every permission bit, so the copy ends up readable and writable by its
  // owner alone, whatever the built file allowed.
  QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
  return target;
}

// Resets the shared application, points it at copies of the built databases in a temporary folder,
// then makes each of the market's systems into its output folder; returns 0, or 1 at the first
// failure.
int MakeMarket(const QJsonObject& market, const QString& data, const QString& out) {
  // The folder and its database copies are removed when work goes out of scope, on every return
  // path.
  QTemporaryDir work;
  if (!work.isValid()) return Fail(QStringLiteral("no temporary folder"));
  const QString database = market.value("database").toString();
  const QString folder = QDir(out).filePath(market.value("folder").toString());
  if (!QDir().mkpath(folder)) return Fail(QStringLiteral("cannot make ") + folder);

  CQuantoraApp& app = CQuantoraApp::Instance();
  // The application is one instance for the whole process, so the previous market's paths, units
  // and currency are cleared before this market's are set.
  app.ResetForTest();
  app.SetProfilePaths(work.filePath("profile.ini"), work.filePath("setup.ini"));
  app.SetDatabaseEnabled(true);
  app.SetUnits(market.value("units").toInt());
  app.SetSettingsDataFileName(Copy(data, work.path(), "settings.db"));
  app.SetDataFileName(Copy(data, work.path(), database));
  app.SetLocalDataFileName(Copy(data, work.path(), "local_data.db"));
  app.WriteProfileString(profilekeys::kGridSystemsOffer, market.value("offer").toString());
  // Projects and prices in the currency of the market's catalogue.
  app.SetCurrency(market.value("currency").toString());
  app.LoadExtraInfo();
  // Messages the maker raises are recorded here instead of shown; they are printed and cleared
  // after each system, so each system reports only its own.
  CScopedRecordingUserInterface ui;

  for (const QJsonValue& value : market.value("systems").toArray()) {
    const QJsonObject system = value.toObject();
    PredefinedSystemSpec spec;
    spec.name = system.value("name").toString();
    spec.systemType = system.value("type").toString();
    spec.module = system.value("module").toString();
    spec.planks = system.value("planks").toBool();
    spec.imperial = market.value("imperial").toBool();
    const QJsonObject items = system.value("items").toObject();
    for (const auto& [key, code] : kPages)
      if (items.contains(key)) spec.items[code] = items.value(key).toString();
    // Accessory pages by accessory type ("8": the hold-down clip, ...).
    const QJsonObject accessories = system.value("accessories").toObject();
    for (auto it = accessories.begin(); it != accessories.end(); ++it) {
      bool ok = false;
      const int type = it.key().toInt(&ok);
      // A key such as "8" becomes type 8; a key that is not a whole number stops the market,
      // naming the system.
      if (!ok)
        return Fail(
            QStringLiteral("%1: accessory type \"%2\" is no number").arg(spec.name, it.key()));
      spec.accessories[type] = it.value().toString();
    }
    // A fresh document for each system, so no system is built on the contents of the one before.
    CQuantoraDoc document;
    QString error;
    if (!CPredefinedSystemMaker(document).Make(spec, folder, &error))
      return Fail(QStringLiteral("%1 (%2): %3").arg(spec.name, database, error));
    for (const auto& m : ui.messages)
      std::fprintf(stderr, "quantora_make_presets: %s: %s\n", qPrintable(spec.name),
                   qPrintable(m.text));
    ui.messages.clear();
  }
  app.ResetForTest();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 4) return Fail(QStringLiteral("usage: <presets.json> <data folder> <output folder>"));
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) return Fail(file.errorString());
  QJsonParseError parseError;
  const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &parseError);
  if (json.isNull()) return Fail(parseError.errorString());
  // Markets are made in order; the first nonzero code ends the run, leaving the folders already
  // written in place.
  for (const QJsonValue& market : json.object().value("markets").toArray())
    if (const int code = MakeMarket(market.toObject(), QString::fromLocal8Bit(argv[2]),
                                    QString::fromLocal8Bit(argv[3])))
      return code;
  return 0;
}
