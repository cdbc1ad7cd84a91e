#include "ceiling/light.h"

QUANTORA_IMPLEMENT_SERIAL(CLight)

int CLight::GetLightKind() const {
  const QString item = GetItemNumber();
  if (item == QLatin1String("1")) return SpotLight;
  if (item == QLatin1String("2")) return ModularLight;
  return NoLight;
}

void CLight::Serialize(CArchive& ar) { SerializeElement(ar); }
