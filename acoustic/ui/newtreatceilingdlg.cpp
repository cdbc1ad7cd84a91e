/*
 * Lists every ceiling product with the model's value text, beside the covered surface, its
 * percent, the total and available areas and a best-first check box. CDlgNewTreatCeilingModel
 * supplies the rows, texts and coefficients. The list is refilled when the model reports that a
 * surface edit needs it, or when best-first changes, and it keeps the selected product by name.
 * The coefficient group follows the current row. On OK the surface text goes to the model before
 * the selected name, and the dialog closes only if the model accepts.
 */
#include "acoustic/ui/newtreatceilingdlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "acoustic/acousticstrings.h"
#include "acoustic/ui/newtreatmentdlg.h"
#include "acoustic/ui/tooltiplistctrl.h"
#include "platform/uiseam.h"

using acousticstrings::Load;

CDlgNewTreatCeiling::CDlgNewTreatCeiling(CDlgNewTreatCeilingModel& choice, QWidget* parent)
    : QDialog(parent), m_choice(choice) {
  setWindowTitle(tr("Ceiling Treatment Selection"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  m_list = new CToolTipListCtrl(this);
  m_list->setColumnCount(2);
  m_list->setHeaderLabels({Load(22), Load(80)});
  m_list->headerItem()->setTextAlignment(1, Qt::AlignCenter);
  m_list->header()->setSectionsClickable(false);
  m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  m_list->header()->setStretchLastSection(false);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->SetColumnToolTip(1, Load(88));
  top->addWidget(m_list, 1);

  auto* form = new QFormLayout;
  m_surface = new QLineEdit(choice.SurfaceText(), this);
  m_surface->setToolTip(tr("Area of the ceiling the product covers"));
  auto* surfaceLabel = new QLabel(choice.SurfaceLabel(), this);
  surfaceLabel->setBuddy(m_surface);
  form->addRow(surfaceLabel, m_surface);
  m_percent = new QLineEdit(choice.PercentText(), this);
  // The percent is only ever rewritten from the model's PercentText, never typed.
  m_percent->setReadOnly(true);
  const int numberWidth =
      m_surface->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) + 12;
  m_surface->setMaximumWidth(numberWidth);
  m_percent->setMaximumWidth(numberWidth);
  form->addRow(new QLabel(tr("Percent:"), this), m_percent);
  form->addRow(new QLabel(choice.TotalLabel(), this), new QLabel(choice.TotalText(), this));
  form->addRow(new QLabel(choice.AvailableLabel(), this), new QLabel(choice.AvailableText(), this));
  m_bestFirst = new QCheckBox(tr("Show best first"), this);
  m_bestFirst->setChecked(choice.BestFirst());
  form->addRow(m_bestFirst);
  top->addLayout(form);
  layout->addLayout(top, 1);
  layout->addWidget(MakeCoefficientGroup(this, m_values));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // Start-up selection: the edited product, else the first row.
  const auto rows = choice.Rows();
  // FillList finds no selection yet, so it makes the first row current. InitialRow then replaces
  // that when it gives a row; a negative result leaves the first row.
  FillList();
  const int initial = choice.InitialRow(rows);
  if (initial >= 0) {
    m_list->setCurrentItem(m_list->topLevelItem(initial));
    m_list->scrollToItem(m_list->currentItem());
  }
  // Called once before the selection signal is connected, so the start-up row's coefficients show
  // at once.
  ShowCoefficients();
  connect(m_list, &QTreeWidget::currentItemChanged, this, [this] { ShowCoefficients(); });
  connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
  connect(m_surface, &QLineEdit::textEdited, this, [this](const QString& text) {
    // SetSurfaceText reports whether the rows must be rebuilt. The percent is refreshed in either
    // case.
    const bool refill = m_choice.SetSurfaceText(text);
    m_percent->setText(m_choice.PercentText());
    if (refill) FillList();
  });
  connect(m_bestFirst, &QCheckBox::toggled, this, [this](bool on) {
    // A toggle that matches the model's state changes nothing and causes no refill.
    if (on == m_choice.BestFirst()) return;
    m_choice.SetBestFirst(on);
    FillList();
  });
  m_list->setFocus();

  const QFontMetrics fm = fontMetrics();
  int widest = 0;
  for (const auto& p : choice.Products()) widest = std::max(widest, fm.horizontalAdvance(p.name));
  // The value column fits its header text plus four spaces. The list's minimum width fits the
  // longest product name plus that column plus 40.
  const int valueWidth = fm.horizontalAdvance(Load(80) + QStringLiteral("    "));
  m_list->header()->resizeSection(1, valueWidth);
  m_list->setMinimumWidth(widest + valueWidth + 40);
  resize(widest + valueWidth +
             fm.horizontalAdvance(choice.AvailableLabel() + QStringLiteral(" 0000.00")) + 100,
         fm.height() * 22);
}

// Returns an empty QString when there is no current item or the current item is not selected.
QString CDlgNewTreatCeiling::SelectedName() const {
  const QTreeWidgetItem* item = m_list->currentItem();
  return item && item->isSelected() ? item->text(0) : QString();
}

void CDlgNewTreatCeiling::FillList() {
  // The name is read before clear(), because clear() deletes the items.
  const QString selected = SelectedName();
  const auto rows = m_choice.Rows();
  m_list->clear();
  QTreeWidgetItem* again = nullptr;
  for (const auto& r : rows) {
    auto* item = new QTreeWidgetItem(m_list, {r.name, r.text});
    item->setTextAlignment(1, Qt::AlignCenter);
    // The first row whose name matches the old selection, ignoring case, becomes current again.
    // For example, with "Tile A" selected and "tile a" now in row 3, row 3 is current. Without a
    // match the first row is used, and with no rows nothing is selected.
    if (!again && r.name.compare(selected, Qt::CaseInsensitive) == 0) again = item;
  }
  if (!again) again = m_list->topLevelItem(0);
  if (again) {
    m_list->setCurrentItem(again);
    m_list->scrollToItem(again);
  }
}

void CDlgNewTreatCeiling::ShowCoefficients() {
  const QStringList values = m_choice.Coefficients(SelectedName());
  // Missing values show "-", so a list with fewer than seven entries leaves the trailing labels as
  // dashes.
  for (int i = 0; i < 7; ++i) m_values[i]->setText(values.value(i, QStringLiteral("-")));
}

void CDlgNewTreatCeiling::accept() {
  // The edit's current text is handed to the model again, so Accept judges the selection against
  // the surface as it stands now.
  m_choice.SetSurfaceText(m_surface->text());
  if (m_choice.Accept(SelectedName())) QDialog::accept();
}

int CDlgNewTreatCeiling::Run(CDlgNewTreatCeilingModel& choice, QWidget* parent) {
  // An unusable model shows message 3 instead of the dialog and reports Rejected.
  if (!choice.Usable()) {
    ShowMessage(acousticstrings::Message(3));
    return QDialog::Rejected;
  }
  CDlgNewTreatCeiling dlg(choice, parent);
  return dlg.exec();
}
