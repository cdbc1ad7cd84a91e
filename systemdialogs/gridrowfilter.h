#pragma once
// The products a grid component page lists: rows of the product table GRIDS
// and the tests that keep only the components that fit the ceiling system
// (edge detail, required length, neighbouring systems, slot spacing,
// corrosion class, one row per item number).

#include <QString>
#include <functional>
#include <vector>

#include "ceiling/carton.h"

class CDatabase;

struct GridRow {
  QString itemNr;  // as read; the page keys on it without blanks
  QString name;
  QString colour;
  QString gridType;
  QString forEdgeDetail;
  QString system;
  QString measurementSystem;
  QString humidity;
  double exposed = 0, length = 0, height = 0, thickness = 0;
  double endSlots = 0, middleSlots = 0;
  double price = 0, instTime = 0;
  CCarton carton;  // packaging, in model units
};

// The component a page serves, by its caption string id.
enum class GridComponent { MainRunner, Channel, LongCrossTee, ShortCrossTee, Special };
GridComponent GridComponentOfCaption(int captionId);
// "MR", "MCH", "LCT", "SCT" or "SCG": what GRID_TYPE must contain.
QString GridTypeOfCaption(int captionId);

struct GridFilter {
  int captionId = 149;
  // The edge and length tests apply once the grid is laid out (or in an
  // area-only project).
  bool useEdgeFilter = true;
  QString edgeCode;
  double longLength = 0;   // required long cross tee length, mm
  double shortLength = 0;  // required short cross tee length, mm
  int systemType = 0;
  bool longPlank = false;
  bool plankLayoutWithoutGrid = false;
  double moduleMaxSide = 0;
  QString systemText;
  // Answers of the other pages: systems of the neighbours and the main
  // runner's item number (empty when the sheet has no such page).
  QString mainSystem, longSystem, shortSystem, mainItemNr;
  // Extra information of an item number for a sub-type ("MR", "LCT", "SCT").
  std::function<QString(const QString& itemNr, const QString& subType)> extra;
};

// Reads the rows of GRIDS whose GRID_TYPE holds the caption's type, in table
// order (the type is bound, its wildcards escaped).
std::vector<GridRow> ReadGridRows(CDatabase& db, int captionId);
// The rows the page lists, in order.
std::vector<GridRow> FilterGridRows(const std::vector<GridRow>& rows, const GridFilter& filter);
// Escapes % _ and \ for a LIKE pattern with ESCAPE '\'.
QString EscapeLike(const QString& text);
