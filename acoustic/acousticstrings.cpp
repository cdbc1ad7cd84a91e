#include "acoustic/acousticstrings.h"

#include <QHash>

#include "shell/quantoraapp.h"

namespace acousticstrings {

namespace {

const QHash<int, QString>& table() {
  static const QHash<int, QString> texts = {
      {1, QStringLiteral("No item selected !")},
      {3, QStringLiteral("File is corrupt !")},
      {4, QStringLiteral("You cannot modify base material.")},
      {6, QStringLiteral("Illegal lenght !")},
      {7, QStringLiteral("This selection already exists.")},
      {8, QStringLiteral(
              "This material is already selected with different surface value.\n Do you want "
              "to update it with surface you selected ?")},
      {9, QStringLiteral("You are over 100% !!!")},
      {10, QStringLiteral("OUT OF MEMORY : Cannot initialize data")},
      {11, QStringLiteral("No material selected for wall nr.%d")},
      {12, QStringLiteral("No material selected for floor !")},
      {13, QStringLiteral("No material selected for ceiling!")},
      {15, QStringLiteral("Bad input for  height !")},
      {47, QStringLiteral("No Treatment selected !")},
      {63, QStringLiteral("No material selected for column %d")},
      {69, QStringLiteral("Acoustic")},
      {NoAbsorption,
       QStringLiteral(
           "The room absorbs no sound at %s: the reverberation time cannot be computed.")},
      {NoVolume,
       QStringLiteral("The volume of the room is not above 0: the reverberation time cannot be "
                      "computed.")},
      {MaterialNotInDatabase,
       QStringLiteral("The material \"%s\" is not in the acoustic database.")},
  };
  return texts;
}

}  // namespace

QString Load(int id) { return table().value(id); }

IUserInterface::Answer Show(int id, int number, const QString& text, IUserInterface::Icon icon) {
  QString message = Load(id);
  message.replace(QLatin1String("%d"), QString::number(number));
  message.replace(QLatin1String("%s"), text);
  return UserInterface().MessageBox(message, IUserInterface::Ok, icon);
}

QString getFontFace() {
  const QString language = CQuantoraApp::Instance().GetProfileString(
      QStringLiteral("GENERAL_OPTIONS"), QStringLiteral("LANGUAGE_PROGRAM"), QStringLiteral("ENG"));
  return language == QLatin1String("CHI") ? QStringLiteral("SimSun") : QStringLiteral("Arial");
}

}  // namespace acousticstrings
