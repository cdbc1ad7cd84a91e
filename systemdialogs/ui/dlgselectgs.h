#pragma once
// The "Select Ceiling System" dialog: a thin form over CDlgSelectGSModel.

#include <QDialog>

#include "systemdialogs/dlgselectgsmodel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CDlgSelectGS : public QDialog {
  Q_OBJECT
 public:
  CDlgSelectGS(CQuantoraDoc* document, CGridSystem* target, QWidget* parent = nullptr);
  ~CDlgSelectGS() override;

  CDlgSelectGSModel& Model() { return m_model; }
  // Asks for a new system's name until it is usable or the user cancels.
  static bool AskName(QWidget* parent, QString& name);

  void accept() override;

 private:
  void Refresh();

  CDlgSelectGSModel m_model;
  QComboBox* m_systems = nullptr;
  QPushButton* m_edit = nullptr;
  QPushButton* m_add = nullptr;
  QPushButton* m_remove = nullptr;
  QPushButton* m_ok = nullptr;
  QLabel* m_module = nullptr;
  QLineEdit* m_area = nullptr;
  QTreeWidget* m_items = nullptr;
};
