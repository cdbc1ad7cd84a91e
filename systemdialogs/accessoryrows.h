#pragma once
// Which rows of ACCESSORIES an accessory page offers for the chosen main
// runner: the corrosion class must agree, a band-grid main runner takes
// connectors of its own height, and a hook-on 3 system takes the clips of
// the main runner's generation.

#include <QString>

struct AccessoryContext {
  QString edgeCode;       // edge-detail code of the system
  int type = 0;           // accessory type of the page
  QString mainExtra;      // extra information of the main runner ("GRIDS", "MR")
  double mainHeight = 0;  // mm
};

// The page offers nothing but "(none)": main-runner and wall connectors of
// an "H2J2" or "QV2" system without a band-grid main runner.
bool AccessoryListClosed(const AccessoryContext& c);
// A row with extra information `rowExtra` ("ACCESSORY") and GAUGE `gaugeMm`.
bool AccessoryFits(const QString& rowExtra, double gaugeMm, const AccessoryContext& c);
