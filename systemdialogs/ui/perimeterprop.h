#pragma once
// The "Perimeter" page: the wall trims of the system's edge detail that go
// with its main runner.
// The behaviour is the element page's over the model the sheet set up.

#include "systemdialogs/ui/elementproppage.h"

class CPerimeterProp : public CElementPropPage {
 public:
  using CElementPropPage::CElementPropPage;
};
