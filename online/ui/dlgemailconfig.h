#pragma once
// "Configuration": the SMTP settings of the send dialog (server, port,
// authentication, account, local address, character set, MIME, priority).

#include <QDialog>

#include "online/dlgemailconfigmodel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CDlgEmailConfig : public QDialog {
  Q_OBJECT

 public:
  explicit CDlgEmailConfig(QWidget* parent = nullptr);
  // The values shown; fill them before exec(), read them after OK.
  CDlgEmailConfigModel& Model() { return m_model; }
  const CDlgEmailConfigModel& Model() const { return m_model; }

 public slots:
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void load();
  void updateAccountFields();

  CDlgEmailConfigModel m_model;
  QComboBox* m_auth = nullptr;
  QLabel* m_userLabel = nullptr;
  QLineEdit* m_user = nullptr;
  QLabel* m_passwordLabel = nullptr;
  QLineEdit* m_password = nullptr;
  QLineEdit* m_host = nullptr;
  QLineEdit* m_port = nullptr;
  QComboBox* m_bind = nullptr;
  QComboBox* m_encoding = nullptr;
  QComboBox* m_priority = nullptr;
  QCheckBox* m_mime = nullptr;
  QCheckBox* m_autodial = nullptr;
  bool m_loaded = false;
};
