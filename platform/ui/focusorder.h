#pragma once
// The keyboard order of a dialog: Tab moves through the fields in the order
// of the layouts (rows from the top, each row from the left, a nested layout
// or group box where it stands, only the page shown of a stack or tab
// widget), and the dialog opens with the focus in its first field.
//
//   Arrange(this);   // last thing in a dialog's constructor
//
// A property sheet arranges itself each time a page becomes active.

#include <QList>

class QWidget;

namespace focusorder {

// The widgets under `root` that Tab stops at, in the order of the layouts.
// Hidden and disabled widgets are listed too (Tab skips them while they are).
QList<QWidget*> LayoutOrder(QWidget* root);
// The first of them that is shown and enabled; null when there is none.
QWidget* FirstField(QWidget* root);
// Chains the tab order of `root`'s widgets in layout order.
void ChainTabs(QWidget* root);
// ChainTabs and, unless a widget of `root` has the focus already, gives the
// first field the focus.
void Arrange(QWidget* root);

}  // namespace focusorder
