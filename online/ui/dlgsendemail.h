#pragma once
// "Send By Email": recipients, subject and body of a message with the results
// attached, sent over SMTP on a worker thread; Cancel stops a send.

#include <QDialog>
#include <atomic>

#include "online/dlgsendemailmodel.h"
#include "online/smtpsender.h"

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QThread;

class CDlgSendEmail : public QDialog {
  Q_OBJECT

 public:
  CDlgSendEmail(QWidget* parent, const QString& body, const QString& subject, const QString& files,
                const QString& fromText);
  ~CDlgSendEmail() override;

  // The CA and time-outs of the connection (tests give their own CA).
  void SetSmtpOptions(const CSmtpOptions& options) { m_options = options; }
  const CDlgSendEmailModel& Model() const { return m_model; }
  // Shown after the settings were saved when no store keeps the password.
  static QString PasswordForRunOnlyText();

 public slots:
  void reject() override;

 private:
  void readFields();
  void send();
  void configure();
  void sendFinished();
  void setSending(bool on);

  CDlgSendEmailModel m_model;
  CSmtpOptions m_options;
  std::atomic_bool m_cancel{false};
  CDlgSendEmailModel::Outcome m_outcome;
  QThread* m_worker = nullptr;
  QLineEdit* m_from = nullptr;
  QLineEdit* m_to = nullptr;
  QLineEdit* m_cc = nullptr;
  QLineEdit* m_bcc = nullptr;
  QLineEdit* m_files = nullptr;
  QLineEdit* m_subject = nullptr;
  QPlainTextEdit* m_body = nullptr;
  QProgressBar* m_busy = nullptr;
  QPushButton* m_send = nullptr;
  QPushButton* m_configure = nullptr;
};
