#pragma once
// The "Light" page of the change-cells sheet: a spot light or, where it
// fits the cells, a modular light, at the light's own price.
// The behaviour is the element page's over the model the sheet set up.

#include "systemdialogs/ui/elementproppage.h"

class CLightProp : public CElementPropPage {
 public:
  using CElementPropPage::CElementPropPage;
};
