#pragma once
// Changes of a room's material lists, doors and windows that keep the
// basic material of every surface covering what remains of it: gross area
// less doors, windows and treatments (and, on the floor and the ceiling, less
// the columns' footprints). The remainder is computed from the stored
// surfaces, never from display text, and never goes below 0.

#include <QString>

#include "acoustic/acousticexport.h"
#include "acoustic/acousticroom.h"
#include "acoustic/materialinfo.h"
#include "acoustic/surfaceref.h"

class ACOUSTIC_EXPORT CSurfaceEditor {
 public:
  enum OpeningKind { Door = 0, Window = 1 };

  explicit CSurfaceEditor(CAcousticRoom& room) : m_room(room) {}

  // Area a new basic material covers: the gross area for a wall or column,
  // the floor area less the columns for the floor and the ceiling.
  double basicArea(SurfaceRef s) const;

  // A surface without material gets `material` (its name, coefficients and
  // NRC) covering basicArea at the matching percent; a surface with one keeps
  // surface and percent and takes the new name, coefficients and NRC.
  void setBasicMaterial(SurfaceRef s, const CMaterialInfo& material);
  // Gives every column without material the basic material, covering its
  // whole face (100 %).
  void copyBasicMaterialToColumns(const CMaterialInfo& material);

  // Adds a treatment after the basic material (objects: to the objects), or
  // updates the entry of the same name with the new surface and percent.
  // False when the surface has no basic material.
  bool addTreatment(SurfaceRef s, const CMaterialInfo& entry);
  // The treatment or object `oldName` takes the entry's name, surface,
  // percent, coefficients and NRC. False when there is no such entry.
  bool replaceTreatment(SurfaceRef s, const QString& oldName, const CMaterialInfo& entry);
  // Removes the treatment or object; the basic material takes back its area.
  bool removeTreatment(SurfaceRef s, const QString& name);

  // Doors and windows of a wall, the floor or the ceiling, which must have a
  // basic material; same-named entries are updated.
  bool addOpening(SurfaceRef s, OpeningKind kind, const CMaterialInfo& entry);
  bool replaceOpening(SurfaceRef s, OpeningKind kind, const QString& oldName,
                      const CMaterialInfo& entry);
  bool removeOpening(SurfaceRef s, OpeningKind kind, const QString& name);

  // Sets the basic material of the surface to what remains of it.
  void rebalance(SurfaceRef s);

 private:
  CMaterialChain* openingList(SurfaceRef s, OpeningKind kind);

  CAcousticRoom& m_room;
};
