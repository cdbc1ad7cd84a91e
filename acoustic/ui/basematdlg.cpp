/*
 * Lets the user pick a basic material name from the model's list in a CSimpleCombo. When the model
 * is changing an existing choice, the combo starts on the current name. Activating an item accepts
 * at once. accept passes the edit text to the model and closes only if the model takes it, so a
 * rejected name keeps the dialog open.
 */
#include "acoustic/ui/basematdlg.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "acoustic/acousticstrings.h"
#include "acoustic/ui/simplecombo.h"
#include "platform/uiseam.h"

CBaseMatDlg::CBaseMatDlg(CBaseMatDlgModel& choice, QWidget* parent)
    : QDialog(parent), m_choice(choice) {
  setWindowTitle(tr("Basic Surface Material"));
  auto* layout = new QVBoxLayout(this);
  m_combo = new CSimpleCombo(this);
  m_combo->setToolTip(tr("Material of the surface"));
  const QStringList names = choice.Names();
  m_combo->SetItems(names);
  if (choice.Changing()) {
    // If the current name is not in the list, indexOf gives -1, but the edit still shows the name.
    m_combo->SelectIndex(int(names.indexOf(choice.Name())));
    m_combo->Edit()->setText(choice.Name());
  }
  layout->addWidget(m_combo, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_combo, &CSimpleCombo::activated, this, &QDialog::accept);
  const QFontMetrics fm = fontMetrics();
  int widest = fm.horizontalAdvance(tr("Material of the surface"));
  for (const QString& n : names) widest = std::max(widest, fm.horizontalAdvance(n));
  m_combo->setMinimumWidth(widest + fm.height() * 3);
  resize(widest + fm.height() * 5, fm.height() * 16);
}

void CBaseMatDlg::accept() {
  if (m_choice.Accept(m_combo->EditText())) QDialog::accept();
}

int CBaseMatDlg::Run(CBaseMatDlgModel& choice, QWidget* parent) {
  // An unusable model shows message 3 instead of the dialog and reports Rejected.
  if (!choice.Usable()) {
    ShowMessage(acousticstrings::Message(3));
    return QDialog::Rejected;
  }
  CBaseMatDlg dlg(choice, parent);
  return dlg.exec();
}
