#pragma once
// The treatment and object dialog (also for doors and windows): a material
// from the acoustic database, its coefficients, and the area it covers or
// the number of objects, over CDlgNewTreatmentModel.

#include <QDialog>

#include "acoustic/dlgnewtreatmentmodel.h"

class CSimpleCombo;
class QLabel;
class QLineEdit;

class CDlgNewTreatment : public QDialog {
  Q_OBJECT
 public:
  CDlgNewTreatment(CDlgNewTreatmentModel& choice, QWidget* parent = nullptr);
  // Shows the dialog; without a list of materials message 3 "The file is corrupt."
  // instead.
  static int Run(CDlgNewTreatmentModel& choice, QWidget* parent);

  CSimpleCombo* Combo() const { return m_combo; }
  QLineEdit* SurfaceEdit() const { return m_surface; }
  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCoefficients(const QString& name);

  CDlgNewTreatmentModel& m_choice;
  CSimpleCombo* m_combo = nullptr;
  QLineEdit* m_surface = nullptr;
  QLineEdit* m_percent = nullptr;
  QLabel* m_values[7] = {};
};

// The seven band labels and the coefficient row shared by the material
// dialogs: a group "Absorption Characteristics" with "Freq. (Hz) :" and
// "Coefficients:".
QWidget* MakeCoefficientGroup(QWidget* parent, QLabel* (&values)[7]);
