#pragma once
// The base material dialog: one name from the acoustic database for a
// surface's basic material, over CBaseMatDlgModel.

#include <QDialog>

#include "acoustic/basematdlgmodel.h"

class CSimpleCombo;

class CBaseMatDlg : public QDialog {
  Q_OBJECT
 public:
  CBaseMatDlg(CBaseMatDlgModel& choice, QWidget* parent = nullptr);
  CSimpleCombo* Combo() const { return m_combo; }
  // Shows the dialog; without a list of materials message 3 "The file is corrupt."
  // instead.
  static int Run(CBaseMatDlgModel& choice, QWidget* parent);

  void accept() override;

 private:
  CBaseMatDlgModel& m_choice;
  CSimpleCombo* m_combo = nullptr;
};
