#pragma once
// The enabling rules of the drawing view's commands, as a pure function of
// what the document, the view and the current edit state show at the moment
// (a CViewCommandContext), so that they can be checked without a window.

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/commandids.h"
#include "platform/commandregistry.h"
#include "view/modecommands.h"

class CEditController;
class CQuantoraDoc;

// What the rules look at.
struct CViewCommandContext {
  bool textMode = false;
  // What the current edit state lets the commands do.
  CModeCommands mode;
  bool modelessOpen = false;
  int systems = 0;
  bool activeSystem = false;
  bool activeIsFirst = false;
  bool activeIsLast = false;
  bool activeHasGrid = false;
  // The active system, or the first one without an active one, has a grid.
  bool activeOrFirstHasGrid = false;
  QString activeSystemName;
  int activeSystemType = 6;
  bool editedShape = false;
  bool editedShapeIsColumn = false;
  int editedShapeKind = 1;
  bool selectedCorner = false;
  bool selectedWall = false;
  bool selectedColumn = false;
  // Kind of the selected column (0 rectangular, 1 polygonal, 2 rounded).
  int selectedColumnKind = 0;
  bool columnInBuffer = false;
  bool annotationSelected = false;
  bool annotationCanPaste = false;
  bool selectedCells = false;
  bool dimLineSelected = false;
  int dimLines = 0;
  bool legendPlaced = false;
  bool legendSelected = false;
  bool canUndo = false;
  bool canRedo = false;
  bool stepGrid = true;
  int openDocuments = 1;
  int globalResults = 1;
  int resultsPage = 0;
  uint16_t drawFlags = 0xFF;
  // Some room has a grid, takes the channels of a secondary grid, has cells.
  bool anyGrid = false;
  bool anySecondary = false;
  bool anyCells = false;

  // Reads the document and asks the controller's current state; the view
  // adds its own part (modeless dialogs, step grid, draw flags, annotations,
  // column buffer).
  static CViewCommandContext From(const CEditController& controller);
  // The document's part alone.
  static CViewCommandContext FromDocument(CQuantoraDoc& document);

  // What most rules ask.
  bool Has(CModeCommands::Feature feature) const { return mode.Has(feature); }
  bool Graphics() const { return !textMode; }
  // No modeless dialog of the view (point edit, new shape) is open.
  bool Free() const { return !modelessOpen; }
};

// One command of the drawing view and the rule that decides its state.
struct CViewCommandRule {
  struct State {
    bool enabled = false;
    bool checked = false;
  };
  // The state of the row's command `id` as `context` shows it.
  using Decide = State (*)(int id, const CViewCommandContext& context);

  int id = 0;
  Decide decide = nullptr;
  // A View > Draw switch: the draw flag it shows and toggles; 0 otherwise.
  uint16_t drawFlag = 0;
};

class CViewCommandRules {
 public:
  // Every command whose state the drawing view decides, one row each.
  static const std::vector<CViewCommandRule>& Rows();
  // The row of `id`; null for an id these rules do not cover.
  static const CViewCommandRule* Find(int id);
  // The state of command `id` into `state` (its text and visibility are
  // left alone); FALSE for an id these rules do not cover.
  static bool Update(int id, const CViewCommandContext& context, CCommandState& state);
  // The draw flag of a View > Draw switch, 0 for another id.
  static uint16_t DrawFlagOf(int id);
};
