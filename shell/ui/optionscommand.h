#pragma once
// Tools > Options on a project: the option sheet on the project's settings
// and user address.

#include <QString>

class CQuantoraDoc;
class QWidget;

// Runs the option sheet. The results panes take the grid font in any case
// (the font is stored when it is chosen); the project counts as modified
// only when the sheet closed with OK. TRUE for OK.
bool RunOptionsCommand(QWidget* parent, CQuantoraDoc& doc);
// The text of the status bar's country pane.
QString CountryPaneText();
