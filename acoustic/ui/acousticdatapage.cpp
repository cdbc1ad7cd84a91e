/*
 * Builds the Data Window page: a tree of rooms and surfaces, the room height and volume, a room
 * picture, the reverberation panel and a table of named rows with area and percent. Every view
 * reads the shared CAcousticSheetModel. Choosing in the tree, finishing the height or removing a
 * row changes the model, and Refresh then redraws all views from it. OnInitPage fills the tree
 * before Refresh runs through OnSetActive. Leaving the page first applies a pending height and
 * refuses to leave while that text is rejected.
 */
#include "acoustic/ui/acousticdatapage.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include "acoustic/acoustic.h"
#include "acoustic/acousticdatabase.h"
#include "acoustic/acousticreport.h"
#include "acoustic/acousticstrings.h"
#include "acoustic/rtfbuilder.h"
#include "acoustic/ui/reverberationpanel.h"
#include "platform/rtfreader.h"
#include "platform/ui/propertysheet.h"
#include "platform/ui/shellinterfaces.h"

using acousticstrings::Load;

namespace {

// The room picture of the Data Window.
class CRoomPreviewWidget : public QWidget {
 public:
  CRoomPreviewWidget(CAcousticSheetModel& model, QWidget* parent)
      : QWidget(parent), m_model(model) {
    setFixedSize(150, 100);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The picture is drawn from the model's current room and its preview selection, so update() is
    // enough to redraw it after a change.
    PaintRoomPreview(p, rect(), &m_model.Room(), m_model.PreviewSelection());
  }

 private:
  CAcousticSheetModel& m_model;
};

// The C locale always writes '.' as the decimal point, whatever the user's locale, with exactly
// two decimals; for example 3.14159 becomes "3.14" and 12 becomes "12.00".
QString Num(double v) { return QLocale::c().toString(v, 'f', 2); }
}  // namespace

// --- Data Window ---

CAcousticDataPage::CAcousticDataPage(CAcousticSheetModel& model)
    : CPropertyPage(QStringLiteral("Data Window")), m_model(model) {
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* treeLabel = new QLabel(QStringLiteral("&Structure"), this);
  m_tree = new QTreeWidget(this);
  m_tree->setHeaderHidden(true);
  treeLabel->setBuddy(m_tree);
  left->addWidget(treeLabel);
  left->addWidget(m_tree);
  auto* form = new QFormLayout;
  m_height = new QLineEdit(this);
  m_volume = new QLabel(this);
  const bool metric = m_model.Metric();
  // The unit shown in each label depends on whether the model is metric.
  form->addRow(QStringLiteral("&Height ") + Load(metric ? 77 : 76) + QLatin1Char(':'), m_height);
  form->addRow(QStringLiteral("Volume ") + Load(metric ? 71 : 75) + QLatin1Char(':'), m_volume);
  left->addLayout(form);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  auto* top = new QHBoxLayout;
  m_preview = new CRoomPreviewWidget(m_model, this);
  top->addWidget(m_preview, 0, Qt::AlignTop);
  m_reverb = new CReverberationPanel(m_model, nullptr, this);
  top->addWidget(m_reverb, 1);
  right->addLayout(top);
  // The table has three columns, holding each row's name, area and percent.
  m_rows = new QTableWidget(0, 3, this);
  m_rows->setHorizontalHeaderLabels({QString(), Load(metric ? 74 : 73), QStringLiteral("%")});
  m_rows->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  m_rows->verticalHeader()->hide();
  m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_rows->setSelectionMode(QAbstractItemView::SingleSelection);
  right->addWidget(m_rows);
  auto* remove = new QPushButton(QStringLiteral("&Remove"), this);
  remove->setToolTip(QStringLiteral("Remove the selected treatment"));
  auto* treatedRow = new QHBoxLayout;
  treatedRow->addWidget(remove);
  treatedRow->addStretch();
  // The panel's treated-row widget is placed here beside Remove rather than inside the panel.
  treatedRow->addWidget(m_reverb->TreatedRow());
  right->addLayout(treatedRow);
  layout->addLayout(right, 2);

  connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!item) return;
    // UserRole holds the item's index into Tree(), stored by OnInitPage; an index outside the
    // current tree is ignored.
    const int index = item->data(0, Qt::UserRole).toInt();
    const auto tree = m_model.Tree();
    if (index < 0 || index >= int(tree.size())) return;
    const auto& t = tree[std::size_t(index)];
    // The room is changed only when it differs from the current one; the surface is selected every
    // time.
    if (t.room != m_model.CurrentRoom()) m_model.SelectRoom(t.room);
    m_model.SelectSurface(t.surface);
    Refresh();
  });
  connect(m_height, &QLineEdit::editingFinished, this, [this] { ApplyHeight(); });
  connect(remove, &QPushButton::clicked, this, [this] {
    // currentRow() is -1 when no row is selected, and RemoveRow decides what that means; the views
    // are refreshed only when something was removed.
    if (m_model.RemoveRow(m_rows->currentRow())) Refresh();
  });
}

void CAcousticDataPage::OnInitPage() {
  m_tree->clear();
  QTreeWidgetItem* roomItem = nullptr;
  const auto tree = m_model.Tree();
  for (std::size_t i = 0; i < tree.size(); ++i) {
    // Room entries become top-level items. Every other entry becomes a child of the last room seen
    // before it.
    QTreeWidgetItem* item =
        tree[i].isRoom ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(roomItem);
    if (tree[i].isRoom) roomItem = item;
    item->setText(0, tree[i].text);
    // The index stored here is what the currentItemChanged handler reads back.
    item->setData(0, Qt::UserRole, int(i));
  }
  m_tree->expandAll();
  Refresh();
}

bool CAcousticDataPage::OnSetActive() {
  // Refresh runs only after OnInitPage has run.
  if (IsInitialized()) Refresh();
  return true;
}

bool CAcousticDataPage::OnKillActive() {
  // A rejected height keeps the user on this page.
  if (!ApplyHeight()) return false;
  // Leaving the page computes both times without messages.
  m_reverb->ComputeSilently();
  return true;
}

bool CAcousticDataPage::ApplyHeight() {
  // An unmodified field has nothing new since the last apply, so the model is left alone.
  if (!m_height->isModified()) return true;
  if (!m_model.SetHeightText(m_height->text())) {
    // On rejection the text stays as typed and the modified flag stays set, so the next attempt
    // tries the same text again.
    QMessageBox::warning(this, Load(69), Load(15));
    m_height->setFocus();
    return false;
  }
  // The flag is cleared before Refresh, so Refresh replaces the typed text with the model's own
  // height text.
  m_height->setModified(false);
  Refresh();
  return true;
}

void CAcousticDataPage::Refresh() {
  m_preview->update();
  // Text the user has typed but not yet applied is never overwritten.
  if (!m_height->isModified()) m_height->setText(m_model.HeightText());
  m_volume->setText(Num(m_model.DisplayedVolume()));
  const auto rows = m_model.Rows();
  // setRowCount trims or extends the table, and setItem then replaces every cell of each row.
  m_rows->setRowCount(int(rows.size()));
  for (int r = 0; r < int(rows.size()); ++r) {
    const auto& row = rows[std::size_t(r)];
    m_rows->setItem(r, 0, new QTableWidgetItem(row.name));
    m_rows->setItem(r, 1, new QTableWidgetItem(Num(row.area)));
    m_rows->setItem(r, 2, new QTableWidgetItem(Num(row.percent)));
  }
  m_reverb->Refresh();
}
