#include "ceiling/gridsystemfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "ceiling/gridsystem.h"
#include "core/costranges.h"
#include "core/quantoraapp.h"
#include "platform/archive.h"
#include "platform/files.h"

namespace {

bool AccessoriesOk(const CGridSystem::AccessoryList& list) {
  for (const auto& a : list) {
    const int type = a->GetAccessoryType();
    if (type < 0 || type > CAccessories::TypeLWedges) return false;
  }
  return true;
}

QString CannotRead(const QString& path) {
  return QCoreApplication::translate("CGridSystemFile",
                                     "The ceiling system file \"%1\" cannot be read.")
      .arg(QFileInfo(path).fileName());
}

}  // namespace

bool CGridSystemFile::Save(const QString& path, CGridSystem& system, QString* error) {
  QByteArray bytes;
  {
    CArchive ar(&bytes);
    ar.SetFileVersion(kNewestVersion);
    system.Serialize(ar);
  }
  // What the reader would refuse is not written: the file could not be
  // opened again. (Values it would bring into their ranges are written.)
  QStringList changed;
  Refusal refusal;
  if (!ReadRecord(bytes, kNewestVersion, &changed, &refusal)) {
    if (error) {
      *error = QCoreApplication::translate("CGridSystemFile",
                                           "The ceiling system file \"%1\" was not written: it "
                                           "would hold a value that cannot be read back (%2).")
                   .arg(QFileInfo(path).fileName(), refusal.why);
    }
    return false;
  }
  return files::WriteFileAtomic(path, bytes, error);
}

bool CGridSystemFile::IsPlausible(const CGridSystem& system) {
  // The records themselves refuse a value that is not a number, wherever
  // the project reader would too; what is left is what no dialog sets.
  const CGridSettings& s = system.GetSettings();
  const uint16_t type = s.GetSystemType();
  if (type != CGridSettings::TypeTiles && type != CGridSettings::TypePlanks &&
      type != CGridSettings::TypeNoGrid) {
    return false;
  }
  // Unit codes 0 mm, 1 m, 2 in, 3 ft and 4 cm; angles in whole degrees.
  if (s.GetMeasurementSystem() > 4 || s.GetGridAngle() > 360) return false;
  return AccessoriesOk(system.GetAccessories()) && AccessoriesOk(system.GetHangerAccessories());
}

std::unique_ptr<CGridSystem> CGridSystemFile::ReadRecord(const QByteArray& data, int version,
                                                         QStringList* changed, Refusal* refusal) {
  // A fresh system for every try: a failed try leaves nothing behind.
  auto system = std::make_unique<CGridSystem>();
  CArchive ar(data);
  ar.SetFileVersion(static_cast<uint16_t>(version));
  const auto refused = [&](const QString& reason, bool atValue) -> std::unique_ptr<CGridSystem> {
    if (refusal) *refusal = Refusal{reason, ar.Position(), atValue};
    return nullptr;
  };
  try {
    system->Serialize(ar);
  } catch (const CArchiveException& e) {
    return refused(e.Reason(), e.kind() == CArchiveException::BadValue);
  }
  if (!ar.AtEnd())
    return refused(QCoreApplication::translate("CGridSystemFile", "bytes after the record"), true);
  // Values out of their ranges may only mean that the try read the file
  // at a version it was not written at.
  if (!ar.GetChangedValues().isEmpty() && !changed)
    return refused(QCoreApplication::translate("CGridSystemFile", "values outside their ranges"),
                   true);
  if (changed) *changed = ar.GetChangedValues();
  if (!IsPlausible(*system)) {
    return refused(QCoreApplication::translate("CGridSystemFile", "values no ceiling system holds"),
                   true);
  }
  return system;
}

int CGridSystemFile::DetectVersion(const QByteArray& data) {
  for (int version = kNewestVersion; version >= kOldestVersion; --version) {
    if (ReadRecord(data, version)) return version;
  }
  return 0;
}

std::unique_ptr<CGridSystem> CGridSystemFile::Load(const QString& path, QString* error,
                                                   QString* notice) {
  auto fail = [&](const QString& why) -> std::unique_ptr<CGridSystem> {
    const QString text = CannotRead(path) + (why.isEmpty() ? QString() : u'\n' + why);
    if (error) *error = text;
    return nullptr;
  };
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
  if (file.size() > kMaxFileSize) return fail(QString());
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return fail(file.errorString());

  // A version at which every value lies in its range first; only then one
  // at which some had to be brought into it.
  // The damage named is the one met at the newest version that read the
  // file as a record up to a value it refused (as the newest version that
  // reads is taken), else by the try that read furthest. The other tries
  // read the file at a version it was not written at.
  std::optional<Refusal> named;
  for (const bool allowChanges : {false, true}) {
    for (int version = kNewestVersion; version >= kOldestVersion; --version) {
      QStringList changed;
      Refusal refusal;
      std::unique_ptr<CGridSystem> system =
          ReadRecord(data, version, allowChanges ? &changed : nullptr, &refusal);
      if (!system) {
        const bool better = !named || (refusal.atValue && !named->atValue) ||
                            (!named->atValue && refusal.reached > named->reached);
        if (allowChanges && better) named = refusal;
        continue;
      }
      system->RemoveBlanksFromItemNumbers();
      if (notice) {
        *notice = changed.isEmpty()
                      ? QString()
                      : costranges::ChangedValuesMessage(QFileInfo(path).fileName(), changed);
      }
      return system;
    }
  }
  return fail(!named ? QString()
                     : QCoreApplication::translate("CGridSystemFile",
                                                   "The file is damaged or incomplete (%1).")
                           .arg(named->why));
}
