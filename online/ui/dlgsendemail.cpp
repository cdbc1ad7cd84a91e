/*
 * The send dialog keeps the message in a CDlgSendEmailModel. On Send, the typed fields are copied
 * into the model and its readiness is checked. The model's Send then runs on a QThread, using a
 * copy of the model and the options with `cancel` pointing at m_cancel. The worker writes
 * m_outcome, and sendFinished reads it on the GUI thread once the thread has finished. Cancel and
 * the destructor only set m_cancel; the destructor also waits, so the worker never outlives the
 * dialog it writes into.
 */
#include "online/ui/dlgsendemail.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QToolButton>

#include "core/logfile.h"
#include "online/ui/dlgemailconfig.h"
#include "platform/uiseam.h"

CDlgSendEmail::CDlgSendEmail(QWidget* parent, const QString& body, const QString& subject,
                             const QString& files, const QString& fromText)
    : QDialog(parent), m_model(body, subject, files, fromText) {
  setObjectName(QStringLiteral("SendEmail"));
  setWindowTitle(tr("Send by E-mail"));
  auto* grid = new QGridLayout(this);
  int row = 0;
  // `row` is captured by reference, so each field goes on the next grid row.
  auto addField = [&](const QString& label, QWidget* field, const char* name) {
    field->setObjectName(QLatin1String(name));
    auto* text = new QLabel(label, this);
    text->setBuddy(field);
    grid->addWidget(text, row, 0);
    grid->addWidget(field, row, 1);
    ++row;
  };
  m_from = new QLineEdit(fromText, this);
  m_from->setReadOnly(true);
  addField(tr("&From:"), m_from, "From");
  m_to = new QLineEdit(this);
  m_to->setToolTip(tr("Several addresses are separated by commas or semicolons"));
  addField(tr("&To:"), m_to, "To");
  m_cc = new QLineEdit(this);
  addField(tr("&Cc:"), m_cc, "Cc");
  m_bcc = new QLineEdit(this);
  m_bcc->setToolTip(tr("Receives the message without being named in it"));
  addField(tr("&Bcc:"), m_bcc, "Bcc");
  m_files = new QLineEdit(files, this);
  m_files->setEnabled(false);
  auto* browse = new QToolButton(this);
  browse->setText(QStringLiteral("..."));
  browse->setEnabled(false);
  auto* fileLabel = new QLabel(tr("File(s):"), this);
  m_files->setObjectName(QStringLiteral("Files"));
  grid->addWidget(fileLabel, row, 0);
  grid->addWidget(m_files, row, 1);
  grid->addWidget(browse, row, 2);
  ++row;
  m_subject = new QLineEdit(subject, this);
  addField(tr("&Subject:"), m_subject, "Subject");
  m_body = new QPlainTextEdit(body, this);
  // Tab stops are six average characters wide, and Tab inserts a tab character rather than moving
  // focus.
  m_body->setTabStopDistance(QFontMetricsF(m_body->font()).averageCharWidth() * 6);
  m_body->setTabChangesFocus(false);
  addField(tr("B&ody:"), m_body, "Body");
  // row - 1 is the body's row, so the body takes any extra height.
  grid->setRowStretch(row - 1, 1);
  m_busy = new QProgressBar(this);
  m_busy->setObjectName(QStringLiteral("Busy"));
  // A range of 0 to 0 makes the bar an endless busy indicator rather than a percentage.
  m_busy->setRange(0, 0);
  m_busy->setVisible(false);
  grid->addWidget(m_busy, row++, 0, 1, 3);

  auto* buttons = new QDialogButtonBox(this);
  m_send = buttons->addButton(tr("S&end"), QDialogButtonBox::AcceptRole);
  m_send->setObjectName(QStringLiteral("SendButton"));
  m_send->setDefault(true);
  m_configure = buttons->addButton(tr("Co&nfigure ..."), QDialogButtonBox::ActionRole);
  m_configure->setObjectName(QStringLiteral("ConfigureButton"));
  m_configure->setToolTip(tr("Server, account and message settings"));
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  grid->addWidget(buttons, row, 0, 1, 3);
  connect(m_send, &QPushButton::clicked, this, &CDlgSendEmail::send);
  connect(m_configure, &QPushButton::clicked, this, &CDlgSendEmail::configure);
  connect(cancel, &QPushButton::clicked, this, &CDlgSendEmail::reject);
  resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 28);
  m_to->setFocus();
}

CDlgSendEmail::~CDlgSendEmail() {
  // The worker's lambda captures `this` and writes m_outcome. Waiting here keeps that write from
  // landing in a destroyed dialog.
  if (m_worker) {
    m_cancel = true;
    m_worker->wait();
  }
}

void CDlgSendEmail::readFields() {
  m_model.to = m_to->text();
  m_model.cc = m_cc->text();
  m_model.bcc = m_bcc->text();
  m_model.subject = m_subject->text();
  m_model.body = m_body->toPlainText();
}

void CDlgSendEmail::configure() {
  CDlgEmailConfig dialog(this);
  // The config dialog edits a copy of the settings. Only OK stores them back and saves. Save
  // returns false on failure and reports when the password lives only for this run.
  dialog.Model().Load(m_model.settings);
  if (dialog.exec() != QDialog::Accepted) return;
  dialog.Model().Store(m_model.settings);
  bool passwordForRunOnly = false;
  if (!m_model.settings.Save(&passwordForRunOnly))
    ShowMessage(tr("The settings could not be saved."), IUserInterface::Ok,
                IUserInterface::Exclamation);
  else if (passwordForRunOnly)
    ShowMessage(PasswordForRunOnlyText(), IUserInterface::Ok, IUserInterface::Exclamation);
}

QString CDlgSendEmail::PasswordForRunOnlyText() {
  return tr(
      "The desktop has no password store that can keep the password. It is kept until "
      "the program ends and must be entered again after the next start.");
}

void CDlgSendEmail::setSending(bool on) {
  m_busy->setVisible(on);
  m_send->setEnabled(!on);
  m_configure->setEnabled(!on);
  for (QWidget* w :
       {static_cast<QWidget*>(m_to), static_cast<QWidget*>(m_cc), static_cast<QWidget*>(m_bcc),
        static_cast<QWidget*>(m_subject), static_cast<QWidget*>(m_body)})
    w->setEnabled(!on);
  // The override cursor is a stack, so each setSending(true) must be matched by one
  // setSending(false). send and sendFinished do this once each.
  if (on)
    QApplication::setOverrideCursor(Qt::BusyCursor);
  else
    QApplication::restoreOverrideCursor();
}

void CDlgSendEmail::send() {
  // A second click while a send runs is ignored.
  if (m_worker) return;
  readFields();
  const CDlgSendEmailModel::Readiness ready = m_model.CheckReady();
  if (ready != CDlgSendEmailModel::Readiness::Ready) {
    // Everything typed stays; the user sends again after the settings.
    ShowMessage(CDlgSendEmailModel::ReadinessMessage(ready), IUserInterface::Ok,
                IUserInterface::Exclamation);
    // Only a missing host opens the settings. Every other readiness state just shows its message.
    if (ready == CDlgSendEmailModel::Readiness::NeedsHost) configure();
    return;
  }
  m_cancel = false;
  CSmtpOptions options = m_options;
  options.cancel = &m_cancel;
  // The worker gets its own copy, so the GUI can change m_model while the send runs.
  const CDlgSendEmailModel model = m_model;
  setSending(true);
  m_worker = QThread::create([this, model, options] { m_outcome = model.Send(options); });
  // Connected before start so a quick finish is not missed. The signal comes from the worker
  // thread and is handled on the dialog's thread.
  connect(m_worker, &QThread::finished, this, &CDlgSendEmail::sendFinished);
  m_worker->start();
}

void CDlgSendEmail::sendFinished() {
  // deleteLater because this slot runs from the thread's own finished signal.
  m_worker->deleteLater();
  m_worker = nullptr;
  setSending(false);
  if (m_outcome.sent) {
    QDialog::accept();
    return;
  }
  // The library's detail is logged even for a cancelled send. The message box appears only when
  // the user did not cancel.
  if (!m_outcome.detail.isEmpty()) WriteLog(QStringLiteral("Send by e-mail: ") + m_outcome.detail);
  if (!m_outcome.cancelled)
    ShowMessage(m_outcome.message, IUserInterface::Ok, IUserInterface::Stop);
}

void CDlgSendEmail::reject() {
  // Escape and the Cancel button both arrive here.
  if (m_worker) {
    // A send in progress is stopped; the dialog stays for another try.
    m_cancel = true;
    return;
  }
  QDialog::reject();
}
