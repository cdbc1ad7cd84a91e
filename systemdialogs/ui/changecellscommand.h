#pragma once
// Edit > Edit Panel > Change type on every drawing view: the panels and light
// pages for the selected cells, then the change of their service.

#include <QObject>

#include "platform/commandregistry.h"

class CQuantoraDoc;
class CQuantoraView;
class QWidget;

namespace systemdialogs {

// The command on one drawing view; the view owns it.
class CChangeCellsCommand : public QObject {
 public:
  explicit CChangeCellsCommand(CQuantoraView& view);

  void ChangeCells();
  void Rule(int id, CCommandState& state);

  static const TCommandTable<CChangeCellsCommand>& Commands();

 private:
  CQuantoraView& m_view;
};

// Runs the command on the active system of `document`; true when the cells
// changed.
bool RunChangeCells(CQuantoraDoc& document, QWidget* parent);
// Registers the command on every drawing view (once).
void InstallChangeCellsCommand();

}  // namespace systemdialogs
