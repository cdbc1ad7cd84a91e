/*
 * Builds the start-up menu over CDlgStartUpMenuModel, which receives the caller's result pointer
 * and holds the three options. Item clicks, double clicks and Return are passed to the model by
 * row. Whenever the model reports a choice, or Open or Exit is pressed, Finish copies the check
 * boxes into the model, stores them and ends the dialog; the close box stores them too. m_finished
 * turns item clicks and double clicks that come after the end into no-ops. The update-check button
 * appears only if its handler was installed before the menu is built.
 */
#include "shell/ui/dlgstartupmenu.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/stringtable.h"

namespace {

// This is a function-local static, so one handler is shared by every menu and stays empty until
// SetCheckForUpdatesHandler runs.
std::function<void(QWidget*)>& UpdatesHandler() {
  static std::function<void(QWidget*)> handler;
  return handler;
}

}  // namespace

void CDlgStartUpMenu::SetCheckForUpdatesHandler(std::function<void(QWidget*)> open) {
  UpdatesHandler() = std::move(open);
}

QIcon CDlgStartUpMenu::ItemIcon(int index) {
  // Simple pictures of the six ways to start, on a light tile.
  QPixmap pixmap(72, 72);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 90, 90), 1.5));
  p.setBrush(QColor(236, 240, 246));
  p.drawRoundedRect(QRectF(2, 2, 68, 68), 8, 8);
  const QColor ink(30, 80, 150);
  p.setPen(QPen(ink, 3));
  p.setBrush(Qt::NoBrush);
  // Draws thin lines every 10 px inside r, for example at x 24, 34, 44 and 54 for the 44-wide rect
  // starting at 14. Save and restore keep the thick ink pen for the outline drawn afterwards.
  auto grid = [&p](const QRectF& r) {
    p.save();
    p.setPen(QPen(QColor(120, 150, 190), 1));
    for (double x = r.left() + 10; x < r.right(); x += 10)
      p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    for (double y = r.top() + 10; y < r.bottom(); y += 10)
      p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.restore();
  };
  // Indexes 0 to 4 have their own pictures; any other index, 5 included, gets the filled ring with
  // eight spokes.
  switch (index) {
    case 0: {  // only the surface: an area without an outline
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(120, 160, 210));
      p.drawRect(QRectF(16, 16, 40, 40));
      p.setPen(QPen(Qt::white, 2));
      p.drawText(QRectF(16, 16, 40, 40), Qt::AlignCenter, QStringLiteral("m²"));
      break;
    }
    case 1:
      grid(QRectF(14, 20, 44, 32));
      p.drawRect(QRectF(14, 20, 44, 32));
      break;
    case 2: {
      QPolygonF shape({{14, 18}, {44, 18}, {44, 32}, {58, 32}, {58, 56}, {14, 56}});
      // The grid is clipped to the L-shaped outline so it stays out of the notch, and restore
      // drops the clip before the outline itself is drawn.
      p.save();
      QPainterPath clip;
      clip.addPolygon(shape);
      p.setClipPath(clip);
      grid(QRectF(14, 18, 44, 38));
      p.restore();
      p.drawPolygon(shape);
      break;
    }
    case 3:
      p.setBrush(Qt::white);
      p.drawRect(QRectF(20, 12, 32, 48));
      p.setPen(QPen(ink, 2));
      for (int y = 22; y <= 50; y += 7) p.drawLine(26, y, 46, y);
      break;
    case 4:
      p.drawEllipse(QPointF(24, 36), 5, 5);
      // Draws three arcs with radii 12, 21 and 30 around the dot, each spanning -45 to +45
      // degrees; Qt counts arc angles in sixteenths of a degree.
      for (int r = 12; r <= 30; r += 9)
        p.drawArc(QRectF(24 - r, 36 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
      break;
    default:
      p.setBrush(QColor(120, 160, 210));
      p.drawEllipse(QPointF(36, 36), 16, 16);
      p.setBrush(QColor(236, 240, 246));
      p.drawEllipse(QPointF(36, 36), 6, 6);
      for (int a = 0; a < 360; a += 45) {
        p.save();
        p.translate(36, 36);
        p.rotate(a);
        p.drawLine(QPointF(16, 0), QPointF(22, 0));
        p.restore();
      }
      break;
  }
  return QIcon(pixmap);
}

// OnInitDialog runs first because the fast-selection box below takes its initial state from the
// model; the other two boxes start unchecked.
CDlgStartUpMenu::CDlgStartUpMenu(int* result, QWidget* parent) : QDialog(parent), m_model(result) {
  setObjectName(QStringLiteral("startUpMenu"));
  setWindowTitle(CStringTable::Load(195));
  m_model.OnInitDialog();

  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("startItems"));
  m_list->setViewMode(QListView::IconMode);
  m_list->setIconSize(QSize(72, 72));
  m_list->setMovement(QListView::Static);
  m_list->setResizeMode(QListView::Adjust);
  m_list->setWordWrap(true);
  m_list->setGridSize(QSize(130, 120));
  // Leaves room for three columns and two rows of the 130 by 120 grid cells plus margins, which is
  // 414 by 256 pixels.
  m_list->setMinimumSize(3 * 130 + 24, 2 * 120 + 16);
  for (int i = 0; i < static_cast<int>(CDlgStartUpMenuModel::Items().size()); ++i) {
    const CDlgStartUpMenuModel::Item& item = CDlgStartUpMenuModel::Items()[i];
    auto* entry = new QListWidgetItem(ItemIcon(i), CStringTable::Load(item.textId), m_list);
    entry->setToolTip(QStringLiteral("<p style='max-width:300px'>%1</p>")
                          .arg(CStringTable::Load(item.tipId).toHtmlEscaped()));
    entry->setStatusTip(CStringTable::Load(item.tipId));
  }
  // Double clicks arrive at the viewport and key presses at the list itself, so the filter is
  // installed on both.
  m_list->viewport()->installEventFilter(this);
  m_list->installEventFilter(this);
  // One click on an icon starts with it (the second click of a double
  // click then finds the menu closed).
  connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (!m_finished && m_model.OnClick(m_list->row(item))) Finish(true);
  });

  auto* open = new QPushButton(tr("&Open Existing Project ..."), this);
  open->setObjectName(QStringLiteral("openExisting"));
  auto* exit = new QPushButton(tr("E&xit Application"), this);
  exit->setObjectName(QStringLiteral("exitApplication"));
  auto* check = new QPushButton(tr("&Check for new product data now"), this);
  check->setObjectName(QStringLiteral("checkForUpdates"));
  check->setVisible(static_cast<bool>(UpdatesHandler()));
  // None of these becomes the dialog's default button, so Return does not press whichever of them
  // has focus.
  for (QPushButton* b : {open, exit, check}) b->setAutoDefault(false);
  connect(open, &QPushButton::clicked, this, [this] {
    m_model.OnOpenExisting();
    Finish(true);
  });
  connect(exit, &QPushButton::clicked, this, [this] {
    m_model.OnExit();
    Finish(true);
  });
  connect(check, &QPushButton::clicked, this, [this] {
    if (UpdatesHandler()) UpdatesHandler()(this);
  });

  m_fastSelection = new QCheckBox(
      tr("Use the \"&Select Ceiling System\" dialog to choose from predefined systems"), this);
  m_fastSelection->setObjectName(QStringLiteral("fastSelection"));
  m_fastSelection->setChecked(m_model.m_fastSelection);
  m_doNotShow = new QCheckBox(tr("&Do not show this start-up menu next time"), this);
  m_doNotShow->setObjectName(QStringLiteral("doNotShow"));
  m_disableWizard = new QCheckBox(tr("Disable &Wizard assistant"), this);
  m_disableWizard->setObjectName(QStringLiteral("disableWizard"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open);
  buttons->addWidget(exit);
  buttons->addStretch(1);
  buttons->addWidget(check);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_list, 1);
  layout->addLayout(buttons);
  layout->addWidget(m_fastSelection);
  layout->addWidget(m_doNotShow);
  layout->addWidget(m_disableWizard);
  m_list->setFocus();
}

// m_finished is set before anything else, so clicks still queued while the dialog closes are
// ignored.
void CDlgStartUpMenu::Finish(bool accepted) {
  m_finished = true;
  m_model.m_doNotShow = m_doNotShow->isChecked();
  m_model.m_disableWizard = m_disableWizard->isChecked();
  m_model.m_fastSelection = m_fastSelection->isChecked();
  m_model.StoreOptions();
  done(accepted ? Accepted : Rejected);
}

bool CDlgStartUpMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      // The event is swallowed so that a double click after the menu ended reaches neither the
      // model nor the list.
      if (m_finished) return true;
      QListWidgetItem* item = m_list->itemAt(mouse->position().toPoint());
      // A double click on empty space passes row -1, and the menu ends either way.
      m_model.OnDoubleClick(item ? m_list->row(item) : -1);
      Finish(true);
      return true;
    }
  }
  if (watched == m_list && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      const QList<QListWidgetItem*> selected = m_list->selectedItems();
      // Enter with an item is a choice like a double-click on it; without
      // one it ends the menu without a choice.
      if (!selected.isEmpty() && m_model.OnEnter(m_list->row(selected.first())))
        Finish(true);
      else
        accept();
      // The key is consumed so the list does not also act on it.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CDlgStartUpMenu::closeEvent(QCloseEvent* event) {
  // The close box ends the menu without a choice but keeps the options.
  m_model.m_doNotShow = m_doNotShow->isChecked();
  m_model.m_disableWizard = m_disableWizard->isChecked();
  m_model.m_fastSelection = m_fastSelection->isChecked();
  m_model.StoreOptions();
  QDialog::closeEvent(event);
}

int RunStartUpMenu(QWidget* parent) {
  // This stays 0 unless the model writes a choice through the pointer.
  int result = 0;
  CDlgStartUpMenu menu(&result, parent);
  menu.exec();
  return result;
}
