#pragma once
// A page for one accessory of the system (wall connector, clips, wedges,
// ...): the products of its type that suit the main runner.
// The behaviour is the element page's over the model the sheet set up.

#include "systemdialogs/ui/elementproppage.h"

class CAccessoriesProp : public CElementPropPage {
 public:
  using CElementPropPage::CElementPropPage;
};
