#include "ceiling/carton.h"

#include <QCoreApplication>

#include "geometry/rounding.h"
#include "platform/database.h"
#include "platform/numbers.h"
#include "platform/units.h"
#include "platform/usermessages.h"

QUANTORA_IMPLEMENT_SERIAL(CCarton)

// Written in the newest layout; older files kept the surface as a whole
// number and the humidity as a number.
void CCarton::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_piecesPerCarton << m_surfacePerCarton << m_cartonWeight << m_cartonsPerPallet
       << m_humidity;
    return;
  }
  const uint16_t version = ar.GetFileVersion();
  ar >> m_piecesPerCarton;
  if (version >= 3)
    ar >> m_surfacePerCarton;
  else
    m_surfacePerCarton = ar.ReadDWord();
  ar >> m_cartonWeight >> m_cartonsPerPallet;
  RequireFinite(m_surfacePerCarton, QT_TRANSLATE_NOOP("CArchiveException",
                                                      "a surface per carton that is not a number"));
  RequireFinite(m_cartonWeight,
                QT_TRANSLATE_NOOP("CArchiveException", "a carton weight that is not a number"));
  if (version >= 9)
    ar >> m_humidity;
  else
    m_humidity = numbers::FormatInt(ar.ReadWord());
}

namespace {
// A whole count from a catalogue number, truncated toward zero; a negative
// or unreadable value is no count at all.
uint32_t ToCount(double value) {
  if (!(value > 0.0)) return 0;
  if (value >= 4294967295.0) return 4294967295u;
  return static_cast<uint32_t>(value);
}
}  // namespace

bool CCarton::LoadFromRecord(const CRecordset& record, bool load, CUserMessages* messages) {
  if (!load) return true;
  static const char* const kFields[] = {"MEASUREMENT_SYSTEM", "PIECES_PER_CARTON",
                                        "SURFACE_PER_CARTON", "CARTON_WEIGHT",
                                        "CARTONS_PER_PALLET", "HUMIDITY"};
  if (record.IsEOF()) {
    if (messages) {
      messages->Add(
          QCoreApplication::translate("CCarton", "No product record to read the packaging from."));
    }
    return false;
  }
  for (const char* field : kFields) {
    if (!record.HasField(QLatin1String(field))) {
      if (messages) {
        messages->Add(QCoreApplication::translate("CCarton",
                                                  "The product record has no field %1; the "
                                                  "packaging is left as it was.")
                          .arg(QLatin1String(field)));
      }
      return false;
    }
  }
  // Catalogue numbers are read like the C library's atof in the "C" locale,
  // whatever the user's locale: a number stops at the first character that
  // is not part of it, and no number reads as 0.
  const auto number = [&record](const char* field) {
    return numbers::ParseLeadingDouble(record.GetFieldString(QLatin1String(field)));
  };
  const QString measurementSystem = record.GetFieldString(QStringLiteral("MEASUREMENT_SYSTEM"));
  m_piecesPerCarton = ToCount(number("PIECES_PER_CARTON"));
  if (measurementSystem == QLatin1String("I")) {
    m_surfacePerCarton = AreaToMm2(number("SURFACE_PER_CARTON"), units::kInches);
    m_cartonWeight = Halve(number("CARTON_WEIGHT"));
  } else {
    m_surfacePerCarton = number("SURFACE_PER_CARTON");
    m_cartonWeight = number("CARTON_WEIGHT");
  }
  m_cartonsPerPallet = ToCount(number("CARTONS_PER_PALLET"));
  m_humidity = record.GetFieldString(QStringLiteral("HUMIDITY"));
  return true;
}
