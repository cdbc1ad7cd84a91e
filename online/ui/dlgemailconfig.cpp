/*
 * A settings dialog whose widgets mirror a CDlgEmailConfigModel held in m_model. The caller fills
 * the model first, and the first show copies it into the widgets through load(). Picking an
 * authentication entry turns the account fields on or off. On OK, the raw texts and selected
 * indexes go to the model's Apply. If Apply names a field, its message is shown, the dialog stays
 * open and focus moves to that field.
 */
#include "online/ui/dlgemailconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/uiseam.h"

namespace {

// Editable so the user can type a value that is not in the list. NoInsert keeps typed text from
// becoming a new item, which SelectedIndex relies on to tell typed text from a real entry.
QComboBox* EditableCombo(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  return box;
}

// Selects the entry of `data`, or shows "???" when no entry has it.
void SelectByData(QComboBox* box, const std::vector<CDlgEmailConfigModel::Entry>& entries,
                  int data) {
  // IndexOfData returns a negative index when no entry carries `data`. setCurrentIndex(-1) then
  // clears the selection before the placeholder text is shown.
  const int index = CDlgEmailConfigModel::IndexOfData(entries, data);
  box->setCurrentIndex(index);
  if (index < 0) box->setEditText(QStringLiteral("???"));
}

// The selected entry, -1 when the text shown is no entry's.
int SelectedIndex(const QComboBox* box) {
  // An editable combo keeps the index of the last chosen item even after the user edits its text.
  // So the index only counts while the shown text still equals that item's text. For example,
  // index 2 with its item text unchanged gives 2, but after one typed character it gives -1.
  const int index = box->currentIndex();
  return index >= 0 && box->itemText(index) == box->currentText() ? index : -1;
}

}  // namespace

CDlgEmailConfig::CDlgEmailConfig(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("EmailConfig"));
  setWindowTitle(tr("E-mail Configuration"));
  auto* layout = new QVBoxLayout(this);

  auto* sender = new QGroupBox(tr("Sender"), this);
  auto* senderForm = new QFormLayout(sender);
  m_auth = EditableCombo(sender, "Auth");
  // Items are added in AuthEntries order, so a combo index is also an index into AuthEntries.
  // updateAccountFields and the model's Apply depend on this.
  for (const auto& e : CDlgEmailConfigModel::AuthEntries()) m_auth->addItem(e.Text(), e.data);
  m_auth->setToolTip(tr("How the server checks who you are"));
  senderForm->addRow(tr("&Authentication Method"), m_auth);
  m_user = new QLineEdit(sender);
  m_user->setObjectName(QStringLiteral("Username"));
  m_userLabel = new QLabel(tr("&Username"), sender);
  m_userLabel->setBuddy(m_user);
  senderForm->addRow(m_userLabel, m_user);
  m_password = new QLineEdit(sender);
  m_password->setObjectName(QStringLiteral("Password"));
  m_password->setEchoMode(QLineEdit::Password);
  m_password->setToolTip(
      tr("Kept in the desktop's password store, never written to the settings file; "
         "without such a store only until the program ends"));
  m_passwordLabel = new QLabel(tr("&Password"), sender);
  m_passwordLabel->setBuddy(m_password);
  senderForm->addRow(m_passwordLabel, m_password);
  layout->addWidget(sender);

  auto* server = new QGroupBox(tr("Server"), this);
  auto* serverForm = new QFormLayout(server);
  m_host = new QLineEdit(server);
  m_host->setObjectName(QStringLiteral("Host"));
  m_host->setToolTip(tr("Name or address of the SMTP server"));
  serverForm->addRow(tr("&Host Name/Address"), m_host);
  m_port = new QLineEdit(server);
  m_port->setObjectName(QStringLiteral("Port"));
  m_port->setToolTip(tr("25, 587 (STARTTLS) or 465 (TLS)"));
  serverForm->addRow(tr("P&ort Number"), m_port);
  layout->addWidget(server);

  auto* misc = new QGroupBox(tr("Misc"), this);
  auto* miscForm = new QFormLayout(misc);
  m_bind = EditableCombo(misc, "Bind");
  m_bind->setToolTip(tr("Local address to send from"));
  miscForm->addRow(tr("&Bind To"), m_bind);
  m_encoding = EditableCombo(misc, "Encoding");
  // Each item's data is its row in the Charsets table, not a data field of the entry.
  for (int row = 0; row < static_cast<int>(CDlgEmailConfigModel::Charsets().size()); ++row)
    m_encoding->addItem(CDlgEmailConfigModel::Charsets()[static_cast<size_t>(row)].Text(), row);
  miscForm->addRow(tr("&Encoding"), m_encoding);
  m_priority = EditableCombo(misc, "Priority");
  for (const auto& e : CDlgEmailConfigModel::PriorityEntries())
    m_priority->addItem(e.Text(), e.data);
  miscForm->addRow(tr("Message P&riority"), m_priority);
  m_mime = new QCheckBox(tr("Send all messages &MIME encoded"), misc);
  m_mime->setObjectName(QStringLiteral("Mime"));
  miscForm->addRow(m_mime);
  m_autodial = new QCheckBox(tr("Auto-&connect to the Internet"), misc);
  m_autodial->setObjectName(QStringLiteral("Autodial"));
  // Dialling a connection has no counterpart on this system: the value is kept.
  m_autodial->setEnabled(false);
  miscForm->addRow(m_autodial);
  layout->addWidget(misc);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgEmailConfig::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgEmailConfig::reject);
  layout->addWidget(buttons);
  // Connected only after the items are added, so filling the combo does not call
  // updateAccountFields before the account widgets are set up.
  connect(m_auth, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CDlgEmailConfig::updateAccountFields);
}

void CDlgEmailConfig::showEvent(QShowEvent* event) {
  // Loads only on the first show. Changes made to the model after that are not copied into the
  // widgets when the dialog is shown again.
  if (!m_loaded) load();
  QDialog::showEvent(event);
}

void CDlgEmailConfig::load() {
  m_loaded = true;
  // The bind list is refilled from BindEntries each time load runs, not once in the constructor.
  m_bind->clear();
  m_bind->addItems(CDlgEmailConfigModel::BindEntries());
  // An empty bound address is shown as the any-address text, so it can match that entry in the
  // list.
  const QString bound = m_model.boundAddress.isEmpty() ? CDlgEmailConfigModel::AnyAddressText()
                                                       : m_model.boundAddress;
  m_port->setText(QString::number(m_model.port));
  m_host->setText(m_model.host);
  m_autodial->setChecked(m_model.autodial);
  m_mime->setChecked(m_model.mime);
  QStringList encodings;
  for (int i = 0; i < m_encoding->count(); ++i) encodings << m_encoding->itemText(i);
  // A value that matches no entry is kept as the edit text. accept then passes it on as text with
  // index -1, so the model sees what was typed.
  const int encoding = CDlgEmailConfigModel::MatchEntry(encodings, m_model.encodingDisplay);
  m_encoding->setCurrentIndex(encoding);
  if (encoding < 0) m_encoding->setEditText(m_model.encodingDisplay);
  QStringList binds;
  for (int i = 0; i < m_bind->count(); ++i) binds << m_bind->itemText(i);
  const int bind = CDlgEmailConfigModel::MatchEntry(binds, bound);
  m_bind->setCurrentIndex(bind);
  if (bind < 0) m_bind->setEditText(bound);
  SelectByData(m_auth, CDlgEmailConfigModel::AuthEntries(), m_model.auth);
  SelectByData(m_priority, CDlgEmailConfigModel::PriorityEntries(), m_model.priority);
  m_user->setText(m_model.username);
  m_password->setText(m_model.password);
  // Called directly because setCurrentIndex does not emit currentIndexChanged when the index stays
  // the same.
  updateAccountFields();
}

void CDlgEmailConfig::updateAccountFields() {
  // Uses currentIndex rather than SelectedIndex. Text typed over an entry therefore leaves the
  // fields as that entry set them, while a cleared selection passes -1 to the model.
  const bool on = CDlgEmailConfigModel::AccountFieldsEnabled(m_auth->currentIndex());
  for (QWidget* w : {static_cast<QWidget*>(m_userLabel), static_cast<QWidget*>(m_user),
                     static_cast<QWidget*>(m_passwordLabel), static_cast<QWidget*>(m_password)})
    w->setEnabled(on);
}

void CDlgEmailConfig::accept() {
  // No checks are made here. Apply validates the input, writes the model on success and fills
  // `message` on failure.
  CDlgEmailConfigModel::Input in;
  in.port = m_port->text();
  in.host = m_host->text();
  in.autodial = m_autodial->isChecked();
  in.mime = m_mime->isChecked();
  in.encodingText = m_encoding->currentText();
  in.encodingIndex = SelectedIndex(m_encoding);
  in.bindText = m_bind->currentText();
  in.authIndex = SelectedIndex(m_auth);
  in.priorityIndex = SelectedIndex(m_priority);
  in.username = m_user->text();
  in.password = m_password->text();
  QString message;
  const CDlgEmailConfigModel::Field field = m_model.Apply(in, message);
  if (field == CDlgEmailConfigModel::Field::None) {
    QDialog::accept();
    return;
  }
  ShowMessage(message, IUserInterface::Ok, IUserInterface::Exclamation);
  // Port and Host get their own field. Any other failing field moves focus to the username box.
  QWidget* focus = field == CDlgEmailConfigModel::Field::Port   ? static_cast<QWidget*>(m_port)
                   : field == CDlgEmailConfigModel::Field::Host ? static_cast<QWidget*>(m_host)
                                                                : static_cast<QWidget*>(m_user);
  focus->setFocus();
}
