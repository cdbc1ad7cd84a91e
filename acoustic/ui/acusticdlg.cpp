/*
 * Implements the Data Window page of the acoustic sheet: a tree of the building, its rooms and
 * surfaces; the room height and volume; a room picture; the reverberation panel with the room type
 * and its recommended range; and two lists, one for the basic surface and one for treatments. The
 * page keeps no acoustic state of its own. A CAcusticDlgModel it owns, built over the shared
 * CAcousticSheetModel and its database, supplies tree nodes, list rows, titles and enabled states,
 * and carries out every edit. Each command runs a chooser dialog and applies the choice through
 * that model; on success AfterChange updates the tree icons, and then Refresh redraws every widget
 * from the models. OnInitPage must run first to fill the room types and the tree.
 */
#include "acoustic/ui/acusticdlg.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "acoustic/acousticstrings.h"
#include "acoustic/heighttext.h"
#include "acoustic/numbertext.h"
#include "acoustic/ui/basematdlg.h"
#include "acoustic/ui/newtreatceilingdlg.h"
#include "acoustic/ui/newtreatmentdlg.h"
#include "acoustic/ui/reverberationpanel.h"
#include "acoustic/ui/sxbutton.h"
#include "platform/uiseam.h"

using acousticstrings::Load;
using Item = CAcusticDlgModel::ItemData;

// Registering ItemData lets it be stored in a QVariant on each tree item and read back with
// value<Item>().
Q_DECLARE_METATYPE(CAcusticDlgModel::ItemData)

namespace {

// The room picture of the Data Window.
class CRoomPreviewWidget : public QWidget {
 public:
  CRoomPreviewWidget(CAcousticSheetModel& model, CAcusticDlgModel& window, QWidget* parent)
      : QWidget(parent), m_model(model), m_window(window) {
    setFixedSize(150, 100);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // With no current room a null room is passed, so the picture is drawn without the model's
    // room.
    const CAcousticRoom* room = m_window.CurrentRoom() >= 0 ? &m_model.Room() : nullptr;
    PaintRoomPreview(p, rect(), room, m_model.PreviewSelection());
  }

 private:
  CAcousticSheetModel& m_model;
  CAcusticDlgModel& m_window;
};

// An id becomes a resource path; for example, 355 gives ":/acoustic/icons/355.svg".
QString IconPath(int id) { return QStringLiteral(":/acoustic/icons/%1.svg").arg(id); }

// The tree images by number: normal and selected picture of each.
QIcon TreeIcon(int image) {
  static const int kBitmaps[] = {339, 338, 336, 337, 335, 353, 357, 358, 364, 365};
  // Clearing the lowest bit picks a pair: image 7 gives normal index 6, so kBitmaps[6] is drawn
  // normally and kBitmaps[7] when selected. Any image outside 0..9 falls back to the pair at 0.
  const int normal = image >= 0 && image < 10 ? image & ~1 : 0;
  QIcon icon;
  icon.addFile(IconPath(kBitmaps[normal]), QSize(16, 16), QIcon::Normal);
  icon.addFile(IconPath(kBitmaps[normal + 1]), QSize(16, 16), QIcon::Selected);
  return icon;
}

// The list images: a material, a window, a door.
QIcon RowIcon(int kind) {
  static const int kIcons[] = {360, 355, 356};
  // A kind outside 0..2 falls back to the first icon.
  return QIcon(IconPath(kIcons[kind >= 0 && kind < 3 ? kind : 0]));
}

QTreeWidget* MakeList(QWidget* parent) {
  auto* list = new QTreeWidget(parent);
  // Each list is flat with two columns, a name and a value; the name column stretches and the
  // value column fits its contents.
  list->setColumnCount(2);
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setAllColumnsShowFocus(true);
  list->setIconSize(QSize(16, 16));
  list->header()->setSectionsClickable(false);
  list->header()->setStretchLastSection(false);
  list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  return list;
}

CSXButton* MakeButton(const QString& text, const QString& tip, QWidget* parent) {
  auto* button = new CSXButton(text, parent);
  button->setToolTip(tip);
  button->setStatusTip(tip);
  // Without auto-default, these buttons do not become the dialog's default button when they take
  // the focus, so Enter does not press them.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

CAcusticDlg::CAcusticDlg(CAcousticSheetModel& model)
    : CPropertyPage(tr("Data Window")),
      m_model(model),
      m_window(std::make_unique<CAcusticDlgModel>(model, model.Database())) {
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(BuildStructureColumn(), 1);
  auto* right = new QVBoxLayout;
  right->addLayout(BuildPictureAndTimes());
  right->addWidget(BuildBasicSurfaceGroup(), 1);
  right->addWidget(BuildTreatmentGroup(), 1);
  layout->addLayout(right, 3);
  // The widgets are connected last, because the connections need every widget the Build functions
  // create.
  ConnectWidgets();
}

// Left: the structure tree, the room's height and volume, and Clear all.
QVBoxLayout* CAcusticDlg::BuildStructureColumn() {
  const bool metric = m_model.Metric();
  auto* left = new QVBoxLayout;
  auto* treeLabel = new QLabel(tr("&Structure"), this);
  m_tree = new QTreeWidget(this);
  m_tree->setHeaderHidden(true);
  m_tree->setIconSize(QSize(16, 16));
  m_tree->setToolTip(tr("Rooms and their surfaces"));
  treeLabel->setBuddy(m_tree);
  left->addWidget(treeLabel);
  left->addWidget(m_tree, 1);
  auto* roomGroup = new QGroupBox(tr("Room"), this);
  auto* form = new QFormLayout(roomGroup);
  m_height = new QLineEdit(roomGroup);
  m_height->setObjectName(QStringLiteral("height"));
  m_height->setToolTip(tr("Height of the room"));
  m_volume = new QLineEdit(roomGroup);
  m_volume->setObjectName(QStringLiteral("volume"));
  m_volume->setReadOnly(true);
  const int numberWidth =
      m_height->fontMetrics().horizontalAdvance(QStringLiteral("000000.00")) + 12;
  m_height->setMaximumWidth(numberWidth);
  m_volume->setMaximumWidth(numberWidth);
  // The unit shown in each label depends on whether the model is metric.
  form->addRow(tr("&Height %1:").arg(Load(metric ? 77 : 76)), m_height);
  form->addRow(tr("Volume %1:").arg(Load(metric ? 71 : 75)), m_volume);
  left->addWidget(roomGroup);
  m_clearAll = new QPushButton(tr("&Clear all selections"), this);
  m_clearAll->setToolTip(tr("Remove every material, door and window of the room"));
  m_clearAll->setAutoDefault(false);
  left->addWidget(m_clearAll);
  return left;
}

// The room picture beside the times with the frequency, compute and sound
// buttons; the room type and its recommended range go under the frequency.
QHBoxLayout* CAcusticDlg::BuildPictureAndTimes() {
  auto* top = new QHBoxLayout;
  m_preview = new CRoomPreviewWidget(m_model, *m_window, this);
  top->addWidget(m_preview, 0, Qt::AlignTop);
  m_reverb = new CReverberationPanel(m_model, nullptr, this);
  auto* typeGrid = new QGridLayout;
  // The combo box and its labels are parented to the panel. The grid is inserted at index 1 of the
  // panel's column only when that layout is a QVBoxLayout; otherwise these widgets are placed in
  // no layout.
  m_type = new QComboBox(m_reverb);
  m_type->setToolTip(tr("Use of the room"));
  m_type->setStatusTip(m_type->toolTip());
  m_type->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* typeLabel = new QLabel(tr("Ty&pe:"), m_reverb);
  typeLabel->setBuddy(m_type);
  typeGrid->addWidget(typeLabel, 0, 0);
  typeGrid->addWidget(m_type, 0, 1);
  typeGrid->addWidget(new QLabel(tr("Recommended for 500Hz:"), m_reverb), 1, 0);
  m_range = new QLabel(QStringLiteral("?"), m_reverb);
  typeGrid->addWidget(m_range, 1, 1);
  typeGrid->setColumnStretch(2, 1);
  if (auto* column = qobject_cast<QVBoxLayout*>(m_reverb->layout()))
    column->insertLayout(1, typeGrid);
  top->addWidget(m_reverb, 1);
  return top;
}

// The basic material with its windows and doors, and the full area.
QGroupBox* CAcusticDlg::BuildBasicSurfaceGroup() {
  auto* basicGroup = new QGroupBox(tr("Basic Surface"), this);
  auto* basicLayout = new QVBoxLayout(basicGroup);
  auto* basicButtons = new QHBoxLayout;
  m_addBasic = MakeButton(tr("Add"), tr("Choose the basic material"), basicGroup);
  m_editBasic =
      MakeButton(tr("Edit"), tr("Change the selected material, window or door"), basicGroup);
  m_addWindow = MakeButton(QString(), tr("Add a window"), basicGroup);
  m_addWindow->SetIcon(355, 16, 16);
  m_door = MakeButton(QString(), tr("Add a door"), basicGroup);
  m_door->SetIcon(356, 16, 16);
  m_removeOpening = MakeButton(tr("Remove"), tr("Remove the selected window or door"), basicGroup);
  // The casts give the initializer list a single element type.
  for (QWidget* b : {static_cast<QWidget*>(m_addBasic), static_cast<QWidget*>(m_editBasic),
                     static_cast<QWidget*>(m_addWindow), static_cast<QWidget*>(m_door),
                     static_cast<QWidget*>(m_removeOpening)})
    basicButtons->addWidget(b);
  basicButtons->addStretch(1);
  basicButtons->addWidget(new QLabel(tr("Full area:"), basicGroup));
  m_fullArea = new QLabel(QStringLiteral("???"), basicGroup);
  m_fullArea->setMinimumWidth(
      m_fullArea->fontMetrics().horizontalAdvance(QStringLiteral("00000.00 (m2)")));
  basicButtons->addWidget(m_fullArea);
  basicLayout->addLayout(basicButtons);
  m_basicList = MakeList(basicGroup);
  m_basicList->setHeaderLabels({m_window->MaterialTitle(), m_window->BasicValueTitle()});
  basicLayout->addWidget(m_basicList);
  return basicGroup;
}

// The treatments or objects, with the treated time.
QGroupBox* CAcusticDlg::BuildTreatmentGroup() {
  // FillLists sets this title and the value column's title again on every refresh.
  m_treatmentGroup = new QGroupBox(m_window->TreatmentGroupTitle(), this);
  auto* treatmentLayout = new QVBoxLayout(m_treatmentGroup);
  auto* treatmentButtons = new QHBoxLayout;
  m_addTreatment = MakeButton(tr("Add"), tr("Add a treatment or object"), m_treatmentGroup);
  m_editTreatment =
      MakeButton(tr("Edit"), tr("Change the selected treatment or object"), m_treatmentGroup);
  m_removeTreatment =
      MakeButton(tr("Remove"), tr("Remove the selected treatment or object"), m_treatmentGroup);
  m_removeTreatment->SetIcon(370, 16, 16);
  treatmentButtons->addWidget(m_addTreatment);
  treatmentButtons->addWidget(m_editTreatment);
  treatmentButtons->addWidget(m_removeTreatment);
  treatmentButtons->addStretch(1);
  // Adding the treated-row widget to this layout moves it from the panel into the treatment group.
  treatmentButtons->addWidget(m_reverb->TreatedRow());
  treatmentLayout->addLayout(treatmentButtons);
  m_treatmentList = MakeList(m_treatmentGroup);
  m_treatmentList->setHeaderLabels({m_window->MaterialTitle(), m_window->TreatmentValueTitle()});
  treatmentLayout->addWidget(m_treatmentList);
  return m_treatmentGroup;
}

void CAcusticDlg::ConnectWidgets() {
  // Tab moves from the tree to the height, then to Clear all, then to the room type.
  setTabOrder(m_tree, m_height);
  setTabOrder(m_height, m_clearAll);
  setTabOrder(m_clearAll, m_type);

  connect(m_tree, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { SelectItem(item); });
  connect(m_height, &QLineEdit::editingFinished, this, [this] { ApplyHeight(); });
  // A height being typed makes both times stale at once; it is read when
  // the field is left.
  connect(m_height, &QLineEdit::textEdited, this, [this] {
    if (m_window->CurrentRoom() >= 0) m_model.MarkStale();
  });
  // The tree taking the focus leaves nothing to edit or remove until a row
  // of a list is clicked again.
  m_tree->installEventFilter(this);
  // itemClicked is connected as well as selection changes. Clicking a row that is already selected
  // changes no selection, yet must re-enable the buttons that eventFilter disabled when the tree
  // took the focus.
  connect(m_basicList, &QTreeWidget::itemClicked, this, [this] { UpdateEnabling(); });
  connect(m_treatmentList, &QTreeWidget::itemClicked, this, [this] { UpdateEnabling(); });
  // activated fires only on the user's choice, so setting the index in Refresh does not change the
  // room type.
  connect(m_type, &QComboBox::activated, this, [this](int index) {
    m_window->SetRoomType(index);
    m_range->setText(m_window->RangeText());
  });
  connect(m_clearAll, &QPushButton::clicked, this, &CAcusticDlg::OnClearAllSelections);
  connect(m_addBasic, &QPushButton::clicked, this, &CAcusticDlg::OnAddBasicMaterial);
  connect(m_editBasic, &QPushButton::clicked, this, &CAcusticDlg::OnEditBasicList);
  connect(m_addWindow, &QPushButton::clicked, this, [this] { OnAddOpening(true); });
  connect(m_door, &QPushButton::clicked, this, [this] { OnAddOpening(false); });
  connect(m_removeOpening, &QPushButton::clicked, this, &CAcusticDlg::OnRemoveOpening);
  connect(m_addTreatment, &QPushButton::clicked, this, &CAcusticDlg::OnAddTreatment);
  connect(m_editTreatment, &QPushButton::clicked, this, &CAcusticDlg::OnEditTreatment);
  connect(m_removeTreatment, &QPushButton::clicked, this, &CAcusticDlg::OnRemoveTreatment);
  connect(m_basicList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateEnabling(); });
  connect(m_treatmentList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateEnabling(); });
  // A double-click runs the same edit as the Edit button of that list.
  connect(m_basicList, &QTreeWidget::itemDoubleClicked, this, [this] { OnEditBasicList(); });
  connect(m_treatmentList, &QTreeWidget::itemDoubleClicked, this, [this] { OnEditTreatment(); });
}

CAcusticDlg::~CAcusticDlg() = default;

void CAcusticDlg::OnInitPage() {
  // The combo box is cleared first, so running OnInitPage again does not add the names twice.
  m_type->clear();
  m_type->addItems(m_window->RoomTypeNames());
  BuildTree();
  // The first room is selected.
  QTreeWidgetItem* building = m_tree->topLevelItem(0);
  // setCurrentItem emits currentItemChanged, which reaches SelectItem and Refresh; with no room
  // there, Refresh is called directly.
  if (building && building->childCount() > 0) {
    m_tree->setCurrentItem(building->child(0));
  } else {
    Refresh();
  }
  m_tree->setFocus();
}

void CAcusticDlg::BuildTree() {
  // Signals stay blocked while the tree is rebuilt, so the items briefly made current never reach
  // SelectItem.
  const QSignalBlocker block(m_tree);
  m_tree->clear();
  std::vector<QTreeWidgetItem*> parents;
  for (const auto& node : m_window->Tree()) {
    // parents holds one item per depth above the node. With depths 0, 1, 2, 1, the third node
    // becomes a child of the second and the fourth a child of the first, while depth 0 makes a
    // top-level item.
    parents.resize(std::size_t(node.depth));
    auto* item =
        parents.empty() ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(parents.back());
    item->setText(0, node.text);
    item->setData(0, Qt::UserRole, QVariant::fromValue(node.data));
    item->setIcon(0, TreeIcon(node.image));
    parents.push_back(item);
  }
  if (QTreeWidgetItem* building = m_tree->topLevelItem(0)) building->setExpanded(true);
}

void CAcusticDlg::SelectItem(QTreeWidgetItem* item) {
  if (!item) return;
  // The stored ItemData tells the window model which building, room or surface was chosen.
  m_window->Select(item->data(0, Qt::UserRole).value<Item>());
  Refresh();
}

void CAcusticDlg::UpdateImages() {
  // Every item's icon is recomputed, since a change may alter the image of items other than the
  // current one.
  for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
    const Item d = (*it)->data(0, Qt::UserRole).value<Item>();
    (*it)->setIcon(0, TreeIcon(m_window->ImageOf(d)));
  }
}

bool CAcusticDlg::OnSetActive() {
  if (IsInitialized()) Refresh();
  return true;
}

bool CAcusticDlg::OnKillActive() {
  // A rejected height keeps the user on this page.
  if (!ApplyHeight()) return false;
  // Leaving the page computes both times without messages.
  m_reverb->ComputeSilently();
  return true;
}

bool CAcusticDlg::eventFilter(QObject* watched, QEvent* event) {
  // The focus event is only observed here; the base class still receives it.
  if (watched == m_tree && event->type() == QEvent::FocusIn) {
    for (QPushButton* b :
         {static_cast<QPushButton*>(m_editBasic), static_cast<QPushButton*>(m_removeOpening),
          static_cast<QPushButton*>(m_editTreatment), static_cast<QPushButton*>(m_removeTreatment)})
      b->setEnabled(false);
  }
  return CPropertyPage::eventFilter(watched, event);
}

bool CAcusticDlg::ApplyHeight() {
  // Nothing needs applying when no text was typed or when no room is selected.
  if (!m_height->isModified() || m_window->CurrentRoom() < 0) return true;
  if (!m_model.SetHeightText(m_height->text())) {
    QMessageBox::warning(this, Load(69), m_model.HeightRefusal());
    // A height of 0 gives way to the old one; other text stays as typed.
    if (ReadHeightText(m_height->text(), true, 0.0, 0.0).ok) {
      m_height->setText(m_model.HeightText());
      m_height->setModified(false);
    }
    // Returning false here is what makes OnKillActive keep the page.
    m_height->setFocus();
    return false;
  }
  // The flag is cleared before Refresh, so Refresh writes the model's height text into the field.
  m_height->setModified(false);
  Refresh();
  return true;
}

void CAcusticDlg::FillLists() {
  const auto fill = [](QTreeWidget* list, const std::vector<CAcusticDlgModel::ListRow>& rows,
                       bool icons) {
    // Signals are blocked while a list is refilled, so UpdateEnabling is not called for each item;
    // Refresh calls it once after FillLists.
    const QSignalBlocker block(list);
    list->clear();
    for (const auto& r : rows) {
      auto* item = new QTreeWidgetItem(list, {r.name, r.value});
      item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
      // Only the basic list gets row icons.
      if (icons) item->setIcon(0, RowIcon(r.kind));
    }
  };
  fill(m_basicList, m_window->BasicRows(), true);
  fill(m_treatmentList, m_window->TreatmentRows(), false);
  m_treatmentList->headerItem()->setText(1, m_window->TreatmentValueTitle());
  m_treatmentGroup->setTitle(m_window->TreatmentGroupTitle());
}

int CAcusticDlg::BasicRow() const {
  const auto selected = m_basicList->selectedItems();
  // In single selection the first selected item is the only one; -1 means no row is selected.
  return selected.isEmpty() ? -1 : m_basicList->indexOfTopLevelItem(selected.front());
}

int CAcusticDlg::TreatmentRow() const {
  const auto selected = m_treatmentList->selectedItems();
  return selected.isEmpty() ? -1 : m_treatmentList->indexOfTopLevelItem(selected.front());
}

void CAcusticDlg::UpdateEnabling() {
  // The window model decides every enabled state from the two selected rows, where -1 means none.
  const auto e = m_window->Enabled(BasicRow(), TreatmentRow());
  m_addBasic->setEnabled(e.addBasic);
  m_editBasic->setEnabled(e.editBasic);
  m_addWindow->setEnabled(e.addWindow);
  m_door->setEnabled(e.addDoor);
  m_removeOpening->setEnabled(e.removeOpening);
  m_addTreatment->setEnabled(e.addTreatment);
  m_editTreatment->setEnabled(e.editTreatment);
  m_removeTreatment->setEnabled(e.removeTreatment);
  m_clearAll->setEnabled(e.clearAll);
  m_height->setEnabled(e.height);
  // The compute buttons need a room.
  const QRegularExpression computeName(QStringLiteral("^compute"));
  // The treated row is searched separately because it was moved into the treatment group and is no
  // longer a child of the panel. findChildren searches all descendants for buttons whose object
  // name starts with "compute".
  for (QWidget* holder : {static_cast<QWidget*>(m_reverb), m_reverb->TreatedRow()})
    for (auto* compute : holder->findChildren<QPushButton*>(computeName))
      compute->setEnabled(e.compute);
}

void CAcusticDlg::Refresh() {
  m_preview->update();
  const bool room = m_window->CurrentRoom() >= 0;
  if (!room) {
    // Without a room, both fields are emptied.
    m_height->clear();
    m_volume->clear();
  } else {
    // Text the user has typed but not yet applied is never overwritten.
    if (!m_height->isModified()) m_height->setText(m_model.HeightText());
    m_volume->setText(numbertext::Fixed(m_model.DisplayedVolume(), 2));
  }
  {
    const QSignalBlocker block(m_type);
    // The index is set with signals blocked, since it is being set from the model rather than by
    // the user.
    m_type->setCurrentIndex(m_window->RoomTypeIndex());
  }
  m_range->setText(m_window->RangeText());
  m_fullArea->setText(m_window->FullAreaText());
  // The lists are refilled before UpdateEnabling, so enabling is computed with no row selected in
  // either list.
  FillLists();
  UpdateEnabling();
  m_reverb->Refresh();
}

void CAcusticDlg::AfterChange() {
  // Icons are updated first, since a change can alter which image a tree item shows.
  UpdateImages();
  Refresh();
}

// --- The commands of the lists ---

void CAcusticDlg::OnAddBasicMaterial() {
  auto choice = m_window->BaseMaterialChoice(false);
  // A null choice or a cancelled dialog leaves everything unchanged.
  if (!choice || CBaseMatDlg::Run(*choice, this) != QDialog::Accepted) return;
  if (m_window->AddBasicMaterial(choice->Name())) AfterChange();
}

void CAcusticDlg::OnEditBasicList() {
  const int row = BasicRow();
  if (row < 0) {
    ShowMessage(acousticstrings::Message(acousticstrings::NoItemSelected));
    return;
  }
  // Row 0 of the basic list is the basic material; later rows are its windows and doors.
  if (row == 0) {
    auto choice = m_window->BaseMaterialChoice(true);
    if (!choice || CBaseMatDlg::Run(*choice, this) != QDialog::Accepted) return;
    if (m_window->ChangeBasicMaterial(choice->Name())) AfterChange();
    return;
  }
  auto choice = m_window->OpeningChoice(CDlgNewTreatmentModel::Windows, row);
  if (!choice || CDlgNewTreatment::Run(*choice, this) != QDialog::Accepted) return;
  // The kind applied follows the edited row: WindowRow gives Windows, and any other row gives
  // Doors.
  const auto kind = m_window->BasicRows()[std::size_t(row)].kind == CAcusticDlgModel::WindowRow
                        ? CDlgNewTreatmentModel::Windows
                        : CDlgNewTreatmentModel::Doors;
  if (m_window->ApplyOpening(*choice, kind)) AfterChange();
}

void CAcusticDlg::OnAddOpening(bool window) {
  const auto kind = window ? CDlgNewTreatmentModel::Windows : CDlgNewTreatmentModel::Doors;
  auto choice = m_window->OpeningChoice(kind);
  if (!choice || CDlgNewTreatment::Run(*choice, this) != QDialog::Accepted) return;
  if (m_window->ApplyOpening(*choice, kind)) AfterChange();
}

void CAcusticDlg::OnRemoveOpening() {
  // With no row selected, -1 is passed, and RemoveOpening decides the outcome; the views are
  // refreshed only on success.
  if (m_window->RemoveOpening(BasicRow())) AfterChange();
}

void CAcusticDlg::OnAddTreatment() {
  if (m_window->IsCeiling()) {
    auto choice = m_window->CeilingChoice();
    if (!choice || CDlgNewTreatCeiling::Run(*choice, this) != QDialog::Accepted) return;
    // An empty name makes the ceiling choice a new treatment; OnEditTreatment passes the edited
    // row's name instead.
    if (m_window->ApplyCeilingTreatment(*choice, QString())) AfterChange();
    return;
  }
  auto choice = m_window->TreatmentChoice();
  if (!choice || CDlgNewTreatment::Run(*choice, this) != QDialog::Accepted) return;
  if (m_window->ApplyTreatment(*choice)) AfterChange();
}

void CAcusticDlg::OnEditTreatment() {
  const int row = TreatmentRow();
  if (row < 0) {
    ShowMessage(acousticstrings::Message(acousticstrings::NoItemSelected));
    return;
  }
  if (m_window->IsCeiling()) {
    // The name is taken before the dialog runs, because it tells ApplyCeilingTreatment which
    // treatment the choice replaces.
    const QString edited = m_window->TreatmentRows()[std::size_t(row)].name;
    auto choice = m_window->CeilingChoice(row);
    if (!choice || CDlgNewTreatCeiling::Run(*choice, this) != QDialog::Accepted) return;
    if (m_window->ApplyCeilingTreatment(*choice, edited)) AfterChange();
    return;
  }
  auto choice = m_window->TreatmentChoice(row);
  if (!choice || CDlgNewTreatment::Run(*choice, this) != QDialog::Accepted) return;
  if (m_window->ApplyTreatment(*choice)) AfterChange();
}

void CAcusticDlg::OnRemoveTreatment() {
  if (m_window->RemoveTreatment(TreatmentRow())) AfterChange();
}

void CAcusticDlg::OnClearAllSelections() {
  m_window->ClearAllSelections();
  {
    const QSignalBlocker block(m_tree);
    // The building is made current with signals blocked, so SelectItem is not called and the
    // selection stays as ClearAllSelections left it.
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
  }
  AfterChange();
}
