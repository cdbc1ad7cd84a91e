/*
 * Maps a light's item number to its kind, and stores a light as a plain element.
 */
#include "ceiling/light.h"

QUANTORA_IMPLEMENT_SERIAL(CLight)

int CLight::KindOfItemNumber(const QString& itemNumber) {
  if (itemNumber == QLatin1String("1")) return SpotLight;
  if (itemNumber == QLatin1String("2")) return ModularLight;
  return NoLight;
}

void CLight::Serialize(CArchive& ar) { SerializeElement(ar); }
