/*
 * Extends the element page for hangers with a checkable accessory list below the form's first row
 * and length labels at its end. The derived model pointer and the base's owning pointer refer to
 * one object. Focus decides whose price, discount and time the fields show: the product list
 * taking focus returns the model to the hanger, while the accessory list taking focus or changing
 * row selects that accessory. m_filling silences the list's own signals while FillAccessoryList
 * rewrites it, so refills never feed back into the model.
 */
#include "systemdialogs/ui/hangersprop.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

// The base is built first and owns the pointer from model.get(); release() then only hands the
// same pointer to m_hangers, so the base alone deletes it.
CHangersProp::CHangersProp(std::unique_ptr<CHangersPropModel> model, QWidget* parent)
    : CElementPropPage(std::unique_ptr<CElementPropPageModel>(model.get()), parent),
      m_hangers(model.release()) {}

void CHangersProp::OnInitPage() {
  CElementPropPage::OnInitPage();
  m_accessories = new QListWidget(this);
  m_accessories->setObjectName(QStringLiteral("accessoryList"));
  m_accessories->setToolTip(tr("Tick the accessories that go with this hanger"));
  m_accessories->setStatusTip(
      tr("Select a ticked accessory to edit its price, discount and installation time"));
  const int line = m_accessories->fontMetrics().height();
  m_accessories->setMinimumHeight(line * 5);
  m_accessories->setMaximumHeight(line * 8);
  auto* label = new QLabel(tr("&Accessories for this hanger:"), this);
  label->setBuddy(m_accessories);
  Form()->insertRow(1, label, m_accessories);
  m_minLength = new QLabel(this);
  m_minLength->setObjectName(QStringLiteral("minLength"));
  m_maxLength = new QLabel(this);
  m_maxLength->setObjectName(QStringLiteral("maxLength"));
  Form()->addRow(tr("Length Min:"), m_minLength);
  Form()->addRow(tr("Length Max:"), m_maxLength);

  // Row -1 arrives when the list is cleared; it is ignored, as are row changes caused by a refill.
  connect(m_accessories, &QListWidget::currentRowChanged, this, [this](int row) {
    if (m_filling || row < 0) return;
    m_hangers->SelectEntry(row);
    ShowValues();
  });
  // A tick writes the model, redraws the fields, re-evaluates the tab light and marks the page
  // modified.
  connect(m_accessories, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (m_filling) return;
    m_hangers->SetTicked(m_accessories->row(item), item->checkState() == Qt::Checked);
    ShowValues();
    UpdateTabLight();
    SetModified(true);
  });
  // Both controls are watched for focus-in, so moving between them swaps whose values the fields
  // show.
  ProductList()->installEventFilter(this);
  m_accessories->installEventFilter(this);
  setTabOrder(ProductList(), m_accessories);
  // Finds the base's price edit by object name; without it the tab order after the list stays
  // unchanged.
  if (auto* price = findChild<QLineEdit*>(QStringLiteral("price")))
    setTabOrder(m_accessories, price);
  ShowValues();
}

bool CHangersProp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Only switches back when an accessory is being edited, so refocusing the hanger list does not
    // redraw needlessly.
    if (watched == ProductList() && !m_hangers->IsEditingHanger()) {
      m_hangers->EditHanger();
      ShowValues();
    } else if (watched == m_accessories && m_accessories->currentRow() >= 0 &&
               m_hangers->SelectedEntry() != m_accessories->currentRow()) {
      m_hangers->SelectEntry(m_accessories->currentRow());
      ShowValues();
    }
  }
  // The event is never consumed; the base filter still sees it.
  return CElementPropPage::eventFilter(watched, event);
}

void CHangersProp::ShowValues() {
  CElementPropPage::ShowValues();
  // ShowValues may run before OnInitPage has made the accessory controls; the extra part is
  // skipped then.
  if (!m_accessories) return;
  FillAccessoryList();
  m_minLength->setText(m_hangers->MinLengthText());
  m_maxLength->setText(m_hangers->MaxLengthText());
}

void CHangersProp::FillAccessoryList() {
  m_filling = true;
  const auto& entries = m_hangers->Entries();
  // Items are kept only when count and every name match: entries "A","B" against items "A","B"
  // keep them, a renamed or added entry rebuilds the list.
  bool same = m_accessories->count() == static_cast<int>(entries.size());
  for (int i = 0; same && i < m_accessories->count(); ++i)
    same = m_accessories->item(i)->text() == entries[static_cast<std::size_t>(i)].name;
  // The items stay while the entries do, so a click in progress keeps its item.
  if (!same) {
    m_accessories->clear();
    for (const HangerAccessoryEntry& e : entries) {
      auto* item = new QListWidgetItem(e.name, m_accessories);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setToolTip(e.itemNr);
    }
  }
  // Ticks and selection are rewritten on every call, even when the items stay.
  for (int i = 0; i < m_accessories->count(); ++i)
    m_accessories->item(i)->setCheckState(m_hangers->IsTicked(i) ? Qt::Checked : Qt::Unchecked);
  // setCurrentRow may emit currentRowChanged; the m_filling guard drops it.
  if (m_hangers->SelectedEntry() >= 0)
    m_accessories->setCurrentRow(m_hangers->SelectedEntry());
  else
    m_accessories->clearSelection();
  m_filling = false;
}
