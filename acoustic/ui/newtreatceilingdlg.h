#pragma once
// The ceiling treatment selection dialog: every ceiling product with the
// reverberation time at 500 Hz it would give, best first on request, over
// CDlgNewTreatCeilingModel.

#include <QDialog>

#include "acoustic/dlgnewtreatceilingmodel.h"

class CToolTipListCtrl;
class QCheckBox;
class QLabel;
class QLineEdit;

class CDlgNewTreatCeiling : public QDialog {
  Q_OBJECT
 public:
  CDlgNewTreatCeiling(CDlgNewTreatCeilingModel& choice, QWidget* parent = nullptr);
  // Shows the dialog; without the list of products message 3 "The file is corrupt."
  // instead.
  static int Run(CDlgNewTreatCeilingModel& choice, QWidget* parent);

  CToolTipListCtrl* List() const { return m_list; }
  QLineEdit* SurfaceEdit() const { return m_surface; }
  QCheckBox* BestFirst() const { return m_bestFirst; }
  void accept() override;

 private:
  void FillList();
  QString SelectedName() const;
  void ShowCoefficients();

  CDlgNewTreatCeilingModel& m_choice;
  CToolTipListCtrl* m_list = nullptr;
  QLineEdit* m_surface = nullptr;
  QLineEdit* m_percent = nullptr;
  QCheckBox* m_bestFirst = nullptr;
  QLabel* m_values[7] = {};
};
