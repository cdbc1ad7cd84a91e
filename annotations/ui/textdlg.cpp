/*
 * A one-line text prompt. CTextDlgModel supplies the caption and the label for the mode and
 * decides in Confirm whether the typed text is accepted. Ask builds the dialog, runs it modally
 * and copies the text back only when the dialog is accepted.
 */
#include "annotations/ui/textdlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CTextDlg::CTextDlg(int mode, const QString& text, QWidget* parent)
    : QDialog(parent), m_question(mode, text) {
  setWindowTitle(m_question.Caption());
  m_label = new QLabel(m_question.Label(), this);
  m_label->setObjectName(QStringLiteral("label"));
  m_edit = new QLineEdit(text, this);
  m_edit->setObjectName(QStringLiteral("text"));
  // The edit is at least 48 average characters wide.
  m_edit->setMinimumWidth(m_edit->fontMetrics().averageCharWidth() * 48);
  m_label->setBuddy(m_edit);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("buttons"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &CTextDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CTextDlg::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_label);
  layout->addWidget(m_edit);
  layout->addWidget(buttons);
  // The dialog keeps the size its layout needs, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  m_edit->setFocus();
  // The preset text is selected, so typing replaces it.
  m_edit->selectAll();
}

void CTextDlg::accept() {
  // A refused text stays in the edit for correction.
  if (!m_question.Confirm(m_edit->text())) {
    m_edit->setFocus();
    return;
  }
  QDialog::accept();
}

bool CTextDlg::Ask(int mode, QString& text, QWidget* parent) {
  // Without a given parent, the dialog is parented to the active window, which may be null.
  if (!parent) parent = QApplication::activeWindow();
  CTextDlg dialog(mode, text, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The result is read through GetText from the model after Confirm accepted it, not from the
  // edit.
  text = dialog.GetText();
  return true;
}
