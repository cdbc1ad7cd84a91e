#include "platform/ui/focusorder.h"

#include <QAbstractScrollArea>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

namespace focusorder {

namespace {

bool TakesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; }

void VisitWidget(QWidget* w, QList<QWidget*>& order);

// The items of a layout in reading order: a grid and a form by row, then
// by column (a form's label before its field); any other layout as it holds
// them.
QList<QLayoutItem*> ItemsInOrder(QLayout* layout) {
  struct Placed {
    int row, column, index;
    QLayoutItem* item;
  };
  QList<Placed> placed;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    int row = 0, column = i;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
      int rowSpan = 0, columnSpan = 0;
      grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
      QFormLayout::ItemRole role = QFormLayout::LabelRole;
      form->getItemPosition(i, &row, &role);
      column = static_cast<int>(role);
    }
    placed.append({row, column, i, item});
  }
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  QList<QLayoutItem*> items;
  for (const Placed& p : placed) items.append(p.item);
  return items;
}

void VisitLayout(QLayout* layout, QList<QWidget*>& order) {
  if (auto* stack = qobject_cast<QStackedLayout*>(layout)) {
    if (QWidget* current = stack->currentWidget()) VisitWidget(current, order);
    return;
  }
  for (QLayoutItem* item : ItemsInOrder(layout)) {
    if (QWidget* w = item->widget())
      VisitWidget(w, order);
    else if (QLayout* inner = item->layout())
      VisitLayout(inner, order);
  }
}

void VisitWidget(QWidget* w, QList<QWidget*>& order) {
  if (w->isWindow() && !order.isEmpty()) return;  // another window
  if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    if (QTabBar* bar = tabs->tabBar(); bar && TakesTab(bar)) order.append(bar);
    if (QWidget* page = tabs->currentWidget()) VisitWidget(page, order);
    return;
  }
  if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
    if (QWidget* page = stack->currentWidget()) VisitWidget(page, order);
    return;
  }
  if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
    if (TakesTab(scroll) && !scroll->widget()) order.append(scroll);
    if (QWidget* inner = scroll->widget()) VisitWidget(inner, order);
    return;
  }
  QLayout* layout = w->layout();
  if (!layout) {
    // A widget whose focus goes to a proxy (a spin box to its line) stands
    // for it.
    const QWidget* taker = w->focusProxy() ? w->focusProxy() : w;
    if (TakesTab(taker)) order.append(w);
    return;
  }
  // A container (a group box that can be ticked, a button box that hands
  // its focus to a button) comes before what it holds.
  if (TakesTab(w) && !w->focusProxy()) order.append(w);
  VisitLayout(layout, order);
}

}  // namespace

QList<QWidget*> LayoutOrder(QWidget* root) {
  QList<QWidget*> order;
  if (!root) return order;
  if (QLayout* layout = root->layout()) VisitLayout(layout, order);
  return order;
}

QWidget* FirstField(QWidget* root) {
  for (QWidget* w : LayoutOrder(root))
    if (w->isVisibleTo(root) && w->isEnabled()) return w;
  return nullptr;
}

void ChainTabs(QWidget* root) {
  // A container that hands its focus to a widget inside (a button box to one
  // of its buttons, hidden or disabled as it may be) would be a stop of its
  // own: its widgets are the stops.
  for (QWidget* w : root->findChildren<QWidget*>()) {
    QWidget* proxy = w->focusProxy();
    if (w->layout() && proxy && w->isAncestorOf(proxy)) {
      w->setFocusProxy(nullptr);
      w->setFocusPolicy(Qt::NoFocus);
    }
  }
  const QList<QWidget*> order = LayoutOrder(root);
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Arrange(QWidget* root) {
  ChainTabs(root);
  QWidget* focus = root->window()->focusWidget();
  if (focus && focus != root && root->isAncestorOf(focus)) return;
  if (QWidget* first = FirstField(root)) first->setFocus(Qt::TabFocusReason);
}

}  // namespace focusorder
