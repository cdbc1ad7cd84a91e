#pragma once
// The hangers a hangers page lists and the accessories it offers for the
// chosen hanger: rows of HANGERS narrowed by the plenum depth and by the
// keywords of the rows' and the main runner's extra information.

#include <QString>
#include <functional>
#include <vector>

#include "ceiling/carton.h"

class CDatabase;

struct HangerRow {
  QString itemNr;  // without blanks
  QString name;
  QString forEdgeDetail;
  QString forHanger;
  double minLength = 0, maxLength = 0, height = 0;  // mm
  double price = 0, instTime = 0;
  double gauge = 0;
  QString extra;  // extra information of type "HANGER"
  CCarton carton;
};

struct HangerContext {
  double plenumDepth = 0;  // mm
  QString mainItemNr;
  double mainHeight = 0;
  QString mainExtra;  // extra information of the main runner ("GRIDS", "MR")
  QString edgeCode;
  bool plankLayoutWithoutGrid = false;
  int systemType = 0;
  unsigned edgeDetailIndex = 0;
  double moduleMaxSide = 0;
};

// Rows of HANGERS whose FOR_EDGE_DETAIL holds `edgeCode` (bound), with their
// extra information from `extra(itemNr)`.
std::vector<HangerRow> ReadHangerRows(CDatabase& db, const QString& edgeCode,
                                      const std::function<QString(const QString&)>& extra);
// The hangers offered, in table order; MinDepth/MaxDepth replace the lengths.
std::vector<HangerRow> FilterHangers(const std::vector<HangerRow>& rows, const HangerContext& c);
// The accessory rows offered for `hanger`, in table order (a row naming the
// hanger twice comes twice).
std::vector<HangerRow> HangerAccessories(const std::vector<HangerRow>& rows,
                                         const HangerRow& hanger, const HangerContext& c);
// A chosen hanger too short for the plenum without a connection among its
// accessories.
bool HangerTooShort(const HangerRow& hanger, const std::vector<HangerRow>& accessories,
                    const HangerContext& c);
