/*
 * Keeps the library's English texts in one hash keyed by id and looks each one up first in the
 * loaded language pack, falling back to that hash. Message fills the "%d" and "%s" placeholders of
 * a looked-up text, and AreaUnit and getFontFace pick a text or a font face from the display units
 * or the program language. At static initialisation the English lookup is registered with the
 * program's string table under the same context name that Load translates with.
 */
#include "acoustic/acousticstrings.h"

#include <QCoreApplication>
#include <QHash>

#include "acoustic/acousticunits.h"
#include "core/quantoraapp.h"
#include "platform/stringtable.h"

namespace acousticstrings {

namespace {

// Built once, on the first call, as a function-local static, so every lookup shares one hash. The
// ids are neither contiguous nor sorted: the groups below are only by use, and ids 90 to 92 appear
// through their enum names.
const QHash<int, QString>& table() {
  // Texts 33 and 89 are the same label in m² and in sf, and texts 74/73 and 71/75 are unit pairs
  // in the same way; the caller chooses one by the display units.
  static const QHash<int, QString> texts = {
      {1, QStringLiteral("No item selected.")},
      {3, QStringLiteral("The file is corrupt.")},
      {4, QStringLiteral("You cannot modify the base material.")},
      {6, QStringLiteral("Invalid length.")},
      {7, QStringLiteral("This selection already exists.")},
      {8, QStringLiteral("This material is already selected with a different surface value.\nDo "
                         "you want to update it with the surface you selected?")},
      {9, QStringLiteral("The total is over 100%.")},
      {10, QStringLiteral("Out of memory: the data cannot be initialized.")},
      {11, QStringLiteral("No material selected for wall no. %d.")},
      {12, QStringLiteral("No material selected for the floor.")},
      {13, QStringLiteral("No material selected for the ceiling.")},
      {15, QStringLiteral("The height is not valid.")},
      {47, QStringLiteral("No treatment selected.")},
      {63, QStringLiteral("No material selected for column %d.")},
      {69, QStringLiteral("Acoustic")},
      {NoAbsorption,
       QStringLiteral(
           "The room absorbs no sound at %s: the reverberation time cannot be computed.")},
      {NoVolume,
       QStringLiteral("The volume of the room is not above 0: the reverberation time cannot be "
                      "computed.")},
      {MaterialNotInDatabase,
       QStringLiteral("The material \"%s\" is not in the acoustic database.")},
      // Report, chart and pages.
      {17, QStringLiteral("Acoustic Report")},
      {18, QStringLiteral("Ceiling")},
      {19, QStringLiteral("Floor")},
      {21, QStringLiteral("Wall no.")},
      {24, QStringLiteral("Objects")},
      {25, QStringLiteral("Reverberation Time (in seconds)")},
      {26, QStringLiteral("Frequency (Hz)     :")},
      {27, QStringLiteral("Recommended RT     :")},
      {28, QStringLiteral("RT  Without Treatm.:")},
      {29, QStringLiteral("RT With Treatment  :")},
      {30, QStringLiteral("Sound Reduction(dB):")},
      {31, QStringLiteral("Height of the room :")},
      {32, QStringLiteral("Volume of the room :")},
      {33, QStringLiteral("Average equivalent absorption area of the room (250-2000Hz, m\u00b2)")},
      {89, QStringLiteral("Average equivalent absorption area of the room (250-2000Hz, sf)")},
      {36, QStringLiteral("Materials used")},
      {37, QStringLiteral("Area(m2)")},
      {38, QStringLiteral("Name")},
      {39, QStringLiteral(" Basic Surf.: ")},
      {40, QStringLiteral(" Treatment:")},
      {53, QStringLiteral(
               "This program, which uses the Sabine formula to calculate reverberation times, "
               "should be considered as giving indicative results only.  It is intended to be "
               "used for acoustically non-critical spaces such as offices, classrooms, "
               "restaurants, meeting rooms etc with volumes less than about 500m3. For other "
               "larger or more critical situations the specialist advice of an acoustician is "
               "recommended.")},
      {54, QStringLiteral("Average Alpha S    :")},
      {60, QStringLiteral("Column no.")},
      {64, QStringLiteral(" Windows:")},
      {65, QStringLiteral(" Doors:")},
      {66, QStringLiteral(" Other material:")},
      {67, QStringLiteral("RT - Reverberation time")},
      {68, QStringLiteral("Important Notice")},
      {71, QStringLiteral("(m3)")},
      {73, QStringLiteral("(sf)")},
      {74, QStringLiteral("(m2)")},
      {75, QStringLiteral("(cu.ft.)")},
      {76, QStringLiteral("(ft)")},
      {77, QStringLiteral("(m)")},
      {78, QStringLiteral("Area(sf)")},
      {79, QStringLiteral("Saving the chart failed.\nPlease check the destination and try again.")},
      {81, QStringLiteral("Reverberation Time without and with treatment")},
      {82, QStringLiteral("Frequency in Hz")},
      {83, QStringLiteral("Reverberation time in seconds")},
      {84, QStringLiteral("Min-Max")},
      {85, QStringLiteral("w/o Treat.")},
      {86, QStringLiteral("w. Treat.")},
      {87, QStringLiteral("Hz: %s, RT: %0.2f")},
      // Data Window lists and the material dialogs.
      {5, QStringLiteral("Invalid count.")},
      {20, QStringLiteral("Walls")},
      {22, QStringLiteral("Material")},
      {23, QStringLiteral("Surface ")},
      {44, QStringLiteral("Number")},
      {46, QStringLiteral("Number:")},
      {48, QStringLiteral("List of objects in the room:")},
      {49, QStringLiteral("New Object")},
      {50, QStringLiteral("Edit Treatment")},
      {51, QStringLiteral("Edit Object")},
      {52, QStringLiteral("New Treatment")},
      {55, QStringLiteral("Building")},
      {56, QStringLiteral("Room no.")},
      {59, QStringLiteral("Columns")},
      {62, QStringLiteral("The selected material is already used as a treatment material.")},
      {80, QStringLiteral("RT (difference)")},
      {88, QStringLiteral(
               "Resulting Reverberation Time (RT) with applied treatment; the value shown in "
               "brackets is the difference between this and the recommended (average) value.")},
      {17731, QStringLiteral("- without treatment and without objects:")},
      {17732, QStringLiteral("- with treatment and without objects:")},
      {17733, QStringLiteral("- without treatment and with objects:")},
      {17734, QStringLiteral("- with treatment and with objects:")},
      {17735, QStringLiteral("Ceiling Quantora from Korvandel")},
  };
  // A reference to the static, which lives until the program ends.
  return texts;
}

}  // namespace

QString Load(int id) {
  // A language pack carries these texts in the context "CAcousticStrings",
  // keyed by the id in decimal, as the program's own table does.
  const QByteArray key = QByteArray::number(id);
  // Qt's translate returns its source text unchanged when no pack translates it, so the decimal id
  // itself comes back untranslated.
  const QString translated = QCoreApplication::translate("CAcousticStrings", key.constData());
  // A result equal to the key means no translation was found. For example, id 15 asks for key
  // "15"; with no pack the answer is "15", so Source(15) gives "The height is not valid." An
  // unknown id with no pack ends as an empty string.
  if (translated != QLatin1String(key)) return translated;
  return Source(id);
}

// QHash::value gives a default-constructed, empty QString for an id the table lacks.
QString Source(int id) { return table().value(id); }

namespace {
// Runs during static initialisation of this file, and the bool exists only to make the lambda run.
// Source is registered rather than Load, so the program's string table receives the English texts
// whatever pack is loaded.
const bool registered = [] {
  CStringTable::RegisterTable("CAcousticStrings", &Source);
  return true;
}();
}  // namespace

// Every occurrence is replaced, "%d" before "%s". For example, Message(11, 3) turns "No material
// selected for wall no. %d." into "No material selected for wall no. 3.". A "%d" inside `text` is
// left as it is, because the number is put in first.
QString Message(int id, int number, const QString& text) {
  QString message = Load(id);
  message.replace(QLatin1String("%d"), QString::number(number));
  message.replace(QLatin1String("%s"), text);
  return message;
}

// Goes through Load, so a language pack's unit text wins over the table's.
QString AreaUnit(int displayUnits) { return Load(acousticunits::IsMetric(displayUnits) ? 74 : 73); }

// Reads the profile on every call. Only the exact value "CHI" switches the face; any other value
// gives Arial.
QString getFontFace() {
  const QString language = CQuantoraApp::Instance().GetProfileString(profilekeys::kLanguageProgram);
  return language == QLatin1String("CHI") ? QStringLiteral("SimSun") : QStringLiteral("Arial");
}

}  // namespace acousticstrings
