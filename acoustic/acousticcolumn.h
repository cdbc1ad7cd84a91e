#pragma once
// A building column inside an acoustic room: its closed outline and the
// material list of its faces (basic material first, then treatments).

#include <vector>

#include "acoustic/acousticexport.h"
#include "acoustic/acousticpoint.h"
#include "acoustic/materialinfo.h"
#include "platform/archive.h"

class ACOUSTIC_EXPORT CAcousticColumn : public CObject {
 public:
  const char* GetClassName() const override;
  // Columns are stored with the data version; this form stores nothing.
  void Serialize(CArchive&) override {}
  void Serialize(CArchive& ar, int version);

  // Images of the Data Window's tree for a column.
  enum Icon { IconNoMaterial = 2, IconTreated = 4, IconBasicOnly = 8 };

  // Perimeter of the closed outline in mm; an empty outline raises
  // std::invalid_argument.
  double countPerimeter() const;
  // Footprint area in mm², the same for either direction of the corners; an
  // empty outline raises std::invalid_argument.
  double getSurface() const;
  static double getPointsDifference(CAcousticPoint a, CAcousticPoint b);
  // Every entry covers its percent of perimeter × height.
  void UpdateData(double height);
  int hasTreatment() const { return materials.size() > 1 ? 1 : 0; }
  int getIcon() const;
  static int countSize(const CMaterialChain& chain) { return static_cast<int>(chain.size()); }
  void tracePoints() {}

  std::vector<CAcousticPoint> outline;  // closed: the last point joins the first
  CMaterialChain materials;
};
