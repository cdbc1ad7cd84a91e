/*
 * Builds and runs the shape context menu from the items of CAnnotationTools::ContextMenu. Fill
 * turns each item into a separator or an action tagged with its command id. Run shows the menu
 * modally and passes the chosen id back to CAnnotationTools::RunContextCommand. Weight items get a
 * drawn line as their icon and only a number as their text.
 */
#include "annotations/ui/annotationmenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "annotations/annotationtools.h"
#include "annotations/paintmanager.h"

QIcon CAnnotationMenu::WeightIcon(int weight) {
  QIcon icon;
  // Two pixmaps of 48 x 16 logical pixels, at device pixel ratio 1 and 2, so the icon stays sharp
  // on high-density screens.
  for (int scale : {1, 2}) {
    QPixmap pixmap(48 * scale, 16 * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Weight 3 draws 5 pixels, weight 2 draws 3, and any other weight 1. The bar is centred on y
    // 8, so thickness 5 spans 5.5 to 10.5.
    const int thickness = weight == 3 ? 5 : weight == 2 ? 3 : 1;
    painter.fillRect(QRectF(2, 8 - thickness / 2.0, 44, thickness), Qt::black);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

void CAnnotationMenu::Fill(QMenu& menu, const CPaintManager& manager) {
  for (const CAnnotationTools::MenuItem& item : CAnnotationTools::ContextMenu(manager)) {
    // An item id of 0 marks a separator.
    if (item.id == 0) {
      menu.addSeparator();
      continue;
    }
    QAction* action = item.weight > 0 ? menu.addAction(WeightIcon(item.weight),
                                                       QStringLiteral("&%1").arg(item.weight))
                                      : menu.addAction(item.text);
    if (item.weight > 0) {
      const QString tip =
          QCoreApplication::translate("CAnnotationMenu", "Line weight %1").arg(item.weight);
      action->setToolTip(tip);
      action->setStatusTip(tip);
      action->setIconVisibleInMenu(true);
    }
    action->setData(item.id);
    action->setEnabled(item.enabled);
    action->setObjectName(QStringLiteral("annotation%1").arg(item.id));
  }
  menu.setToolTipsVisible(true);
}

int CAnnotationMenu::Run(CPaintManager& manager, IPaintView& view, const QPoint& globalPos,
                         QWidget* parent) {
  QMenu menu(parent);
  menu.setObjectName(QStringLiteral("annotationMenu"));
  Fill(menu, manager);
  // exec blocks until the user picks an action or dismisses the menu; null means dismissed.
  QAction* chosen = menu.exec(globalPos);
  if (!chosen) return 0;
  const int id = chosen->data().toInt();
  CAnnotationTools::RunContextCommand(id, manager, view);
  return id;
}
