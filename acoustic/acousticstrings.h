#pragma once
// The library's own string table and the messages it shows. The library keeps
// its texts apart from the program's table: its ids are small numbers that
// the program uses for texts of its own.

#include <QString>

#include "acoustic/acousticexport.h"
#include "platform/uiseam.h"

namespace acousticstrings {

// Ids of the texts the model code shows.
enum Id {
  NoItemSelected = 1,
  OutOfMemory = 10,
  NoMaterialWall = 11,
  NoMaterialFloor = 12,
  NoMaterialCeiling = 13,
  BadHeight = 15,
  NoTreatment = 47,
  NoMaterialColumn = 63,
  // Texts of this library that have no older id.
  NoAbsorption = 90,
  NoVolume = 91,
  MaterialNotInDatabase = 92,
};

// The text of `id`; empty when the id is unknown.
ACOUSTIC_EXPORT QString Load(int id);
// The English text of `id`, whatever language pack is loaded.
ACOUSTIC_EXPORT QString Source(int id);
// Shows text `id`; a "%d" in it is replaced by `number`, a "%s" by `text`.
ACOUSTIC_EXPORT IUserInterface::Answer Show(int id, int number = 0, const QString& text = QString(),
                                            IUserInterface::Icon icon = IUserInterface::NoIcon);
// Face name of the fonts of the acoustic pages and report: "SimSun" when the
// program language is "CHI", else "Arial".
ACOUSTIC_EXPORT QString getFontFace();

}  // namespace acousticstrings
