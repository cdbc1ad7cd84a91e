#pragma once
// Installs the ceiling-system dialogs as the runners of the grid commands,
// so that the drawing view's commands open the real windows.

class QWidget;

namespace systemdialogs {

// `parent`: the window the dialogs belong to (the main window); null takes
// the active window at the time a dialog opens.
void Install(QWidget* parent = nullptr);

}  // namespace systemdialogs
