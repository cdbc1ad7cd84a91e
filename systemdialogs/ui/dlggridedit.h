#pragma once
// The grid edit dialog: a thin form over CDlgGridEditModel. Every spin step
// is applied to the model at once; the layout runs after the step has been
// painted, and steps that arrive while one is pending are taken together, so
// the window keeps up however long a layout takes.

#include <QDialog>

#include "systemdialogs/dlggrideditmodel.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QAbstractSpinBox;

class CDlgGridEdit : public QDialog {
  Q_OBJECT
 public:
  CDlgGridEdit(CQuantoraDoc* document, QWidget* parent = nullptr);
  ~CDlgGridEdit() override;

  CDlgGridEditModel& Model() { return m_model; }
  // A step is waiting to be applied.
  bool IsApplyPending() const { return m_applyPending; }

  void accept() override;
  void reject() override;

 private:
  void BuildWidgets();
  void ShowFields();
  void ShowBorders();
  void OnShowBorder(bool on);
  // A spin stepped: its value goes to the model, the layout follows.
  void OnStepped(CDlgGridEditModel::Field field, double value);
  void ScheduleApply();
  void ApplyNow();
  // The fields -> model; FALSE when angle or lights are out of range.
  bool ReadFields();

  CDlgGridEditModel m_model;
  bool m_applyPending = false;
  bool m_showing = false;
  QSpinBox* m_angle = nullptr;
  QSpinBox* m_lights = nullptr;
  QDoubleSpinBox* m_mainShift = nullptr;
  QDoubleSpinBox* m_crossShift = nullptr;
  QDoubleSpinBox* m_channelShift = nullptr;
  QDoubleSpinBox* m_hangerDistance = nullptr;
  QDoubleSpinBox* m_maxToWall = nullptr;
  QLineEdit* m_borders[4] = {};
  QCheckBox* m_showBorder = nullptr;
  QGroupBox* m_borderGroup = nullptr;
};
