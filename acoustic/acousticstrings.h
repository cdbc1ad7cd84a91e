#pragma once
// The library's own string table and the texts of its messages. The library
// keeps its texts apart from the program's table: its ids are small numbers
// that the program uses for texts of its own. The library shows none of them:
// its calculations return them (CUserMessages) and the dialog models show
// them.

#include <QString>

#include "acoustic/acousticexport.h"

namespace acousticstrings {

// Ids of the texts of the library's messages.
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
// Text `id` as shown: a "%d" in it is replaced by `number`, a "%s" by `text`.
ACOUSTIC_EXPORT QString Message(int id, int number = 0, const QString& text = QString());
// The area unit of the pages for a display unit code: text 74 "(m2)" for
// millimetres and metres, text 73 "(sf)" for the others.
ACOUSTIC_EXPORT QString AreaUnit(int displayUnits);
// Face name of the fonts of the acoustic pages and report: "SimSun" when the
// program language is "CHI", else "Arial".
ACOUSTIC_EXPORT QString getFontFace();

}  // namespace acousticstrings
