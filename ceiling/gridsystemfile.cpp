#include "ceiling/gridsystemfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "ceiling/gridsystem.h"
#include "core/costranges.h"
#include "core/quantoraapp.h"
#include "platform/archive.h"
#include "platform/files.h"

namespace {

bool Finite(double v) { return std::isfinite(v); }

bool ElementValuesOk(const CElement& e) {
  return Finite(e.GetUnitPrice()) && Finite(e.GetDiscount()) && Finite(e.GetInstallationTime()) &&
         Finite(e.GetCarton().GetSurfacePerCarton()) && Finite(e.GetCarton().GetCartonWeight());
}

bool GridElementOk(const CGridElement& e) {
  return ElementValuesOk(e) && Finite(e.GetExposedWidth()) && Finite(e.GetLength()) &&
         Finite(e.GetHeight()) && Finite(e.GetThickness()) && e.GetLength() >= 0.0;
}

bool AccessoriesOk(const CGridSystem::AccessoryList& list) {
  for (const auto& a : list) {
    const int type = a->GetAccessoryType();
    if (type < 0 || type > CAccessories::TypeLWedges || !ElementValuesOk(*a)) return false;
  }
  return true;
}

QString CannotRead(const QString& path) {
  return QStringLiteral("The ceiling system file \"%1\" cannot be read.")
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
  QString why;
  if (!ReadRecord(bytes, kNewestVersion, &changed, &why)) {
    if (error) {
      *error = QCoreApplication::translate("CGridSystemFile",
                                           "The ceiling system file \"%1\" was not written: it "
                                           "would hold a value that cannot be read back (%2).")
                   .arg(QFileInfo(path).fileName(), why);
    }
    return false;
  }
  return files::WriteFileAtomic(path, bytes, error);
}

bool CGridSystemFile::IsPlausible(const CGridSystem& system) {
  const CGridSettings& s = system.GetSettings();
  const uint16_t type = s.GetSystemType();
  if (type != CGridSettings::TypeTiles && type != CGridSettings::TypePlanks &&
      type != CGridSettings::TypeNoGrid) {
    return false;
  }
  // Unit codes 0 mm, 1 m, 2 in, 3 ft and 4 cm; angles in whole degrees.
  if (s.GetMeasurementSystem() > 4 || s.GetGridAngle() > 360) return false;
  if (!Finite(system.GetManualArea()) || system.GetManualArea() < 0.0 ||
      !Finite(system.GetReservedValue())) {
    return false;
  }
  const CGridElement* grid[] = {&system.GetChannel(), &system.GetMainRunner(),
                                &system.GetLongCrossTee(), &system.GetShortCrossTee()};
  for (const CGridElement* e : grid) {
    if (!GridElementOk(*e)) return false;
  }
  const CPanels& p = system.GetPanels();
  if (!ElementValuesOk(p) || !Finite(p.GetWidth()) || !Finite(p.GetLength()) ||
      !Finite(p.GetThickness()) || !Finite(p.GetSoundAbsorption()) ||
      !Finite(p.GetSoundAttenuation()) || !Finite(p.GetLightReflectance())) {
    return false;
  }
  if (!ElementValuesOk(system.GetHanger()) || !Finite(system.GetHanger().GetGauge())) return false;
  if (!ElementValuesOk(system.GetPerimeter()) || !Finite(system.GetPerimeter().GetGauge())) {
    return false;
  }
  return AccessoriesOk(system.GetAccessories()) && AccessoriesOk(system.GetHangerAccessories());
}

std::unique_ptr<CGridSystem> CGridSystemFile::ReadRecord(const QByteArray& data, int version,
                                                         QStringList* changed, QString* why) {
  const auto refused = [why](const QString& reason) -> std::unique_ptr<CGridSystem> {
    if (why) *why = reason;
    return nullptr;
  };
  // A fresh system for every try: a failed try leaves nothing behind.
  auto system = std::make_unique<CGridSystem>();
  try {
    CArchive ar(data);
    ar.SetFileVersion(static_cast<uint16_t>(version));
    system->Serialize(ar);
    if (!ar.AtEnd()) return refused(QStringLiteral("bytes after the record"));
    // Values out of their ranges may only mean that the try read the file
    // at a version it was not written at.
    if (!ar.GetChangedValues().isEmpty() && !changed)
      return refused(QStringLiteral("values outside their ranges"));
    if (changed) *changed = ar.GetChangedValues();
  } catch (const CArchiveException& e) {
    return refused(QString::fromStdString(e.what()));
  }
  if (!IsPlausible(*system)) return refused(QStringLiteral("values no ceiling system holds"));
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
  for (const bool allowChanges : {false, true}) {
    for (int version = kNewestVersion; version >= kOldestVersion; --version) {
      QStringList changed;
      std::unique_ptr<CGridSystem> system =
          ReadRecord(data, version, allowChanges ? &changed : nullptr);
      if (!system) continue;
      system->RemoveBlanksFromItemNumbers();
      if (notice) {
        *notice = changed.isEmpty()
                      ? QString()
                      : costranges::ChangedValuesMessage(QFileInfo(path).fileName(), changed);
      }
      return system;
    }
  }
  return fail(QString());
}
