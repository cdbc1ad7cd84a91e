#pragma once
// The panels a panels page lists: rows of PANELS of the system's panel type
// (tiles or planks) whose edge detail and size fit the ceiling system,
// narrowed by a product range.

#include <QString>
#include <vector>

#include "ceiling/carton.h"

class CDatabase;

struct PanelRow {
  QString itemNr;  // without blanks
  QString name;
  // NAME of the row whose ITEM_NR_EXT is its ITEM_NR (the product itself, not
  // a colour variant); empty when there is none.
  QString baseName;
  QString panelType;
  QString edgeDetail;
  QString productRange;
  QString colour;
  QString humidity;
  QString dataSheet;
  QString fireRating;
  QString surfaceDesc;
  CCarton carton;
  double width = 0, length = 0, thickness = 0;  // mm
  double price = 0, instTime = 0;
  bool widthFractional = false;  // WIDTH as stored has decimals
  // SOUND_ABSORPTION, SOUND_ATTENUATION and LIGTH_REFLECTANCE with two
  // decimals; empty when the row has no value.
  QString soundAbsorption, soundAttenuation, lightReflectance;
};

struct PanelFilter {
  bool planks = false;  // system type 5
  QString edgeCode;
  double moduleWidth = 0, moduleLength = 0;
  double panelWidth = 0, panelLength = 0;  // the system's own panel
  QString productRange;                    // empty or "All": every range
};

std::vector<PanelRow> ReadPanelRows(CDatabase& db);
// The list text of a panel: `name`, then its edge detail's display name and
// its size (width x length x thickness) unless the name already holds them.
// Sizes in mm for a metric grid on a mm or m display, else in inches.
QString FormatPanelName(const QString& name, const PanelRow& row, bool imperialGrid,
                        int displayUnits);
// The name a panel of item number `itemNr` (as stored) takes in `colour`:
// the NAME of its first row in that colour, with that row's edge detail and
// size as FormatPanelName adds them; "" when no row has the colour.
QString PanelNameByColour(CDatabase& db, const QString& itemNr, const QString& colour,
                          bool imperialGrid, int displayUnits);
// Rows in table order, the first of each item number. A panel fits its size
// in either orientation.
std::vector<PanelRow> FilterPanelRows(const std::vector<PanelRow>& rows, const PanelFilter& filter);

// Panels of 100 % humidity need a grid that takes it: the grid components'
// humidity classes (empty: any) that refuse `panelHumidity`.
bool GridRefusesHumidity(const QString& panelHumidity, const std::vector<QString>& gridHumidities);
