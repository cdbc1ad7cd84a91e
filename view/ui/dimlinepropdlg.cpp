/*
 * Dialog that edits a dimension line's text side and side-line style through a form object built
 * from the line. The controls are filled from the form when the dialog is constructed. Accept
 * writes the controls back into the form and applies it to the line, adding a document checkpoint
 * only when Apply returns true. Cancel leaves the line as it was.
 */
#include "view/ui/dimlinepropdlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/dimline.h"
#include "document/quantoradoc.h"
#include "platform/stringtable.h"
#include "platform/ui/windowtitle.h"

CDlgDimLineProp::CDlgDimLineProp(CQuantoraDoc& doc, CDimLine& line, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_line(line), m_form(line) {
  setWindowTitle(tr("Dimension Line Properties"));
  auto* layout = new QVBoxLayout(this);
  m_above = new QRadioButton(tr("Text &above dimension line"), this);
  m_below = new QRadioButton(tr("Text &below dimension line"), this);
  m_above->setToolTip(tr("The length stands above the line"));
  m_below->setToolTip(tr("The length stands below the line"));
  (m_form.TextBelow() ? m_below : m_above)->setChecked(true);
  layout->addWidget(m_above);
  layout->addWidget(m_below);
  auto* form = new QFormLayout;
  m_style = new QComboBox(this);
  const QStringList items = CDlgDimLinePropModel::StyleItems();
  // Each style's data is its index in StyleItems, so the form's style number selects the matching
  // item. A style that is not in the list leaves no item selected.
  for (int i = 0; i < items.size(); ++i) m_style->addItem(items[i], i);
  m_style->setCurrentIndex(m_style->findData(m_form.Style()));
  m_style->setToolTip(tr("How the lines to the measured points are drawn"));
  auto* label = new QLabel(tr("&Side Lines:"), this);
  label->setBuddy(m_style);
  form->addRow(label, m_style);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // A fixed size: the title bar must have room for the title all the same.
  const QMargins margins = layout->contentsMargins();
  // The buttons' minimum width keeps the fixed-size dialog wide enough for its title, less the
  // layout margins.
  buttons->setMinimumWidth(windowtitle::WidthFor(windowTitle()) - margins.left() - margins.right());
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgDimLineProp::accept() {
  m_form.SetTextBelow(m_below->isChecked() ? 1 : 0);
  m_form.SetStyle(m_style->currentData().toInt());
  if (m_form.Apply(m_line)) m_doc.CheckPoint();
  QDialog::accept();
}
