#pragma once
// Edit > Edit Panel > Change type on every drawing view: the panels and light
// pages for the selected cells, then the change of their service.

class CQuantoraDoc;
class QWidget;

namespace systemdialogs {

// Runs the command on the active system of `document`; true when the cells
// changed.
bool RunChangeCells(CQuantoraDoc& document, QWidget* parent);
// Registers the command on every drawing view (once).
void InstallChangeCellsCommand();

}  // namespace systemdialogs
