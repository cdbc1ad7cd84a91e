#pragma once
// The General page of the program options: display unit, drawing step,
// results-grid font and two start-up switches. The page widget shows these
// values and forwards the user's acts; everything it decides is here.

#include <QFont>
#include <QString>

class CGeneralSettings;

class CGeneralPropModel {
 public:
  // `settings` is the active document's (may be null: nothing is read or
  // stored there then).
  explicit CGeneralPropModel(CGeneralSettings* settings);

  // Reads every value (the page's initialisation).
  void OnInitDialog();

  // A unit button was clicked: unit code 0 mm, 1 m, 2 inches, 3 feet. A new
  // unit shows the profile's default step for it; the unit already shown
  // changes nothing. TRUE when the steps were replaced.
  bool SetUnits(int unit);

  // The results-grid font as the font dialog should open it.
  QFont GridFont() const;
  // The user chose `font` in the font dialog: stored in the profile at once.
  void SetGridFont(const QFont& font);
  // The face the "Current Font" field shows: the chosen one, or the face
  // the results grid draws with while none has been chosen.
  QString GridFontText() const;

  // Steps of 0 or less are refused with a message; TRUE when all is well.
  bool CheckValues() const;
  // Stores everything (OK).
  void OnOK();

  float m_stepX = 0.0f;
  int m_units = 0;
  float m_stepY = 0.0f;
  bool m_hideStartUpMenu = false;
  bool m_noWizardAssistant = false;
  bool m_autoDimLines = true;
  QString m_gridFont;

 private:
  CGeneralSettings* m_settings;
};

// Font heights of the profile are those of font records: negative character
// heights in pixels at 96 dots per inch.
int FontRecordHeight(const QFont& font);
void SetFontRecordHeight(QFont& font, int height);
