#pragma once
// The shape context menu of the drawing view: three line weights shown as
// drawn lines, Move, Move point, Color, Change text, Copy, Delete and Add to
// gallery, enabled by the selected shape's kind.

#include <QIcon>

class CPaintManager;
class IPaintView;
class QMenu;
class QPoint;
class QWidget;

class CAnnotationMenu {
 public:
  // Fills `menu`; each action carries its command id as data.
  static void Fill(QMenu& menu, const CPaintManager& manager);
  // Shows the menu at `globalPos` and carries out the chosen command.
  // Returns the chosen command id, 0 when the menu was dismissed.
  static int Run(CPaintManager& manager, IPaintView& view, const QPoint& globalPos,
                 QWidget* parent);
  // A line of the weight's thickness across the icon.
  static QIcon WeightIcon(int weight);
};
