#pragma once
// Makers of the two panes of a project window: the drawing view (row 0) and
// the results pane (row 1). The folder that builds a pane installs its maker
// in the shell's list of panes (shell/ui/panes.cpp, one line each); a pane
// without a maker is shown as an empty placeholder.
//
// A pane that takes menu commands also derives from CCommandTarget
// (platform/commandregistry.h): the project window offers commands to the
// active pane first and to the other pane last. A pane that shows the
// document derives from CDocumentView and adds itself to the document.

#include <QWidget>
#include <functional>

class CQuantoraDoc;

class CProjectPanes {
 public:
  enum Pane { DrawingView = 0, ResultsPane = 1 };
  using Maker = std::function<QWidget*(CQuantoraDoc& document, QWidget* parent)>;

  static void SetMaker(Pane pane, Maker maker);
  static bool HasMaker(Pane pane);
  // The pane for `document`, or null without a maker.
  static QWidget* Create(Pane pane, CQuantoraDoc& document, QWidget* parent);
};
