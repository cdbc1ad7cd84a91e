#pragma once
// A light fitting placed in panel cells. Its item number is its kind: empty
// for no light, "1" a spot light (sits in a panel), "2" a modular light
// (takes the place of the panel).

#include "ceiling/element.h"

class CLight : public CElement {
  QUANTORA_DECLARE_SERIAL()
 public:
  enum { NoLight = 0, SpotLight = 1, ModularLight = 2 };

  CLight() { CLight::Reset(); }
  CLight(const CLight& other) = default;
  CLight& operator=(const CLight& other) = default;
  ~CLight() override = default;

  bool operator==(const CLight& other) const { return CElement::operator==(other); }
  void Reset() override { CElement::Reset(); }
  // 1 for item number "1", 2 for "2", 0 for anything else.
  int GetLightKind() const { return KindOfItemNumber(GetItemNumber()); }
  // The one rule that tells a spot light, a modular light and no light apart
  // by item number; everything that asks about the kind of a light uses it.
  static int KindOfItemNumber(const QString& itemNumber);
};
