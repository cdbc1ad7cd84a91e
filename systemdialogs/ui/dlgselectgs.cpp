/*
 * Builds the ceiling system chooser: a list of systems, buttons to edit, add and remove systems,
 * the current module, an area field and the selected system's items. Each user act calls one model
 * handler and then Refresh, which rebuilds every list, caption and enabled state from the model.
 * The area field writes m_area as text is typed and is parsed again on OK. The model is
 * initialised before the area field and lists are first filled.
 */
#include "systemdialogs/ui/dlgselectgs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/localnumbers.h"
#include "platform/numbers.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"

CDlgSelectGS::CDlgSelectGS(CQuantoraDoc* document, CGridSystem* target, QWidget* parent)
    : QDialog(parent), m_model(document, target) {
  setObjectName(QStringLiteral("DlgSelectGS"));
  setWindowTitle(tr("Select Ceiling System"));
  auto* layout = new QGridLayout(this);

  auto* caption = new QLabel(tr("&Available Systems"), this);
  m_systems = new QComboBox(this);
  m_systems->setObjectName(QStringLiteral("listSystems"));
  m_systems->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  caption->setBuddy(m_systems);
  m_edit = new QPushButton(QStringLiteral("< - >"), this);
  m_edit->setObjectName(QStringLiteral("buttonEditItems"));
  m_edit->setToolTip(tr("Change the items of this system"));
  m_add = new QPushButton(QStringLiteral("+"), this);
  m_add->setObjectName(QStringLiteral("buttonAdd"));
  m_add->setToolTip(tr("Save these items as a new predefined system"));
  m_remove = new QPushButton(QStringLiteral("-"), this);
  m_remove->setObjectName(QStringLiteral("buttonRemove"));
  m_remove->setToolTip(tr("Delete the chosen predefined system"));
  // These buttons never become the default, so Enter in the area field goes to the button box's
  // OK.
  for (QPushButton* b : {m_edit, m_add, m_remove}) b->setAutoDefault(false);

  auto* settings = new QGroupBox(tr("Current settings"), this);
  m_module = new QLabel(settings);
  m_module->setObjectName(QStringLiteral("labelModule"));
  (new QVBoxLayout(settings))->addWidget(m_module);
  auto* areaGroup = new QGroupBox(tr("Area"), this);
  m_area = new QLineEdit(areaGroup);
  m_area->setObjectName(QStringLiteral("editArea"));
  m_area->setAlignment(Qt::AlignRight);
  (new QVBoxLayout(areaGroup))->addWidget(m_area);

  auto* itemsCaption = new QLabel(tr("Items included in the selected system"), this);
  m_items = new QTreeWidget(this);
  m_items->setObjectName(QStringLiteral("listItems"));
  m_items->setRootIsDecorated(false);
  m_items->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The two column captions are loaded from the string table.
  m_items->setHeaderLabels({CStringTable::Load(18543), CStringTable::Load(18544)});
  m_items->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_items->header()->setStretchLastSection(true);
  m_items->setMinimumSize(480, 200);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_ok = buttons->button(QDialogButtonBox::Ok);
  m_ok->setObjectName(QStringLiteral("buttonOk"));
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgSelectGS::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgSelectGS::reject);

  layout->addWidget(caption, 0, 0);
  layout->addWidget(m_systems, 1, 0);
  layout->addWidget(m_edit, 1, 1);
  layout->addWidget(m_add, 1, 2);
  layout->addWidget(m_remove, 1, 3);
  layout->addWidget(settings, 2, 0);
  // The area group sits under the three buttons and spans their three columns.
  layout->addWidget(areaGroup, 2, 1, 1, 3);
  layout->addWidget(itemsCaption, 3, 0, 1, 4);
  layout->addWidget(m_items, 4, 0, 1, 4);
  layout->addWidget(buttons, 5, 0, 1, 4);

  // textEdited fires only for the user's typing, not for setText. Text that does not parse leaves
  // m_area unchanged, and accept parses it again.
  connect(m_area, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (const auto v = localnumbers::Parse(text)) m_model.m_area = *v;
  });
  // activated fires only on a user choice, so the setCurrentIndex in Refresh does not call back
  // into this handler.
  connect(m_systems, &QComboBox::activated, this, [this](int index) {
    m_model.OnSelchangeSystem(index);
    Refresh();
  });
  connect(m_edit, &QPushButton::clicked, this, [this] {
    m_model.OnEditItems();
    Refresh();
  });
  connect(m_add, &QPushButton::clicked, this, [this] {
    // The model gets a name callback: AskName may change the name it is given, and returns false
    // when the user cancels.
    m_model.OnAddSystem([this](QString& name) { return AskName(this, name); });
    Refresh();
  });
  connect(m_remove, &QPushButton::clicked, this, [this] {
    m_model.OnRemoveSystem();
    Refresh();
  });
  connect(m_items, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
    // Refresh adds the tree rows in the order of the model's Items, so the top-level index is the
    // model's row index.
    m_model.OnDblclkItemList(m_items->indexOfTopLevelItem(item));
    Refresh();
  });

  // The model must be initialised before its area, enabling and lists are read below.
  m_model.Initialise();
  m_area->setEnabled(m_model.AreaEnabled());
  m_area->setText(localnumbers::Format(m_model.m_area, 2));
  Refresh();
}

CDlgSelectGS::~CDlgSelectGS() = default;

// This loops until the trimmed name passes CheckNewName (an empty reason means it passes) or the
// user cancels. Each retry opens with the trimmed name; for example, "  Main  " is offered again
// as "Main". On cancel it returns false, and `name` keeps the last trimmed text.
bool CDlgSelectGS::AskName(QWidget* parent, QString& name) {
  for (;;) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, tr("New Predefined System"), tr("&Name:"),
                                               QLineEdit::Normal, name, &ok);
    if (!ok) return false;
    name = text.trimmed();
    const QString why = CDlgSelectGSModel::CheckNewName(name);
    if (why.isEmpty()) return true;
    ShowMessage(why, IUserInterface::Ok, IUserInterface::Exclamation);
  }
}

// Everything is rebuilt from scratch. Clearing and refilling the combo does not emit activated, so
// the handlers are not re-entered.
void CDlgSelectGS::Refresh() {
  m_systems->clear();
  m_systems->addItems(m_model.Entries());
  m_systems->setCurrentIndex(m_model.Selection());
  m_items->clear();
  for (const auto& row : m_model.Items())
    m_items->addTopLevelItem(new QTreeWidgetItem(QStringList{row.type, row.value}));
  m_module->setText(m_model.ModuleText());
  m_remove->setEnabled(m_model.RemoveEnabled());
  m_ok->setEnabled(m_model.OkEnabled());
  m_edit->setEnabled(m_model.EditEnabled());
}

void CDlgSelectGS::accept() {
  const auto area = localnumbers::Parse(m_area->text());
  // Text that is not a number keeps the dialog open, with the focus on the area field.
  if (!area) {
    ShowMessage(tr("Please enter a number."), IUserInterface::Ok, IUserInterface::Exclamation);
    m_area->setFocus();
    return;
  }
  m_model.m_area = *area;
  // The dialog closes only when the model's OnOK succeeds.
  if (m_model.OnOK()) QDialog::accept();
}
