#pragma once
// The enabling rules of the drawing view's commands, as a pure function of
// what the document, the view and the current edit state show at the moment
// (a CViewCommandContext), so that they can be checked without a window.

#include <QString>
#include <cstdint>

#include "platform/commandregistry.h"
#include "view/modecommands.h"

class CEditController;
class CQuantoraDoc;

// Command ids of the drawing view.
namespace ViewCommand {
enum : int {
  FileSave = 57603,
  FileSaveAs = 57604,
  PageSetup = 57605,
  Print = 57607,
  PrintDirect = 57608,
  PrintPreview = 57609,
  Undo = 57643,
  Redo = 57644,
  CornerMove = 130,
  CornerRemove = 131,
  DimShapeParallel = 132,
  UnDimCorner = 133,
  DrawingStep = 134,
  DimGridParallel = 136,
  CornerAdjustGrid = 32817,
  CornerInsert = 32818,
  TogglePerimeter = 32806,
  ChangeMainRunner = 32801,
  ChangePanelType = 32811,
  Cut = 57635,
  Copy = 57634,
  Paste = 57637,
  ResultsMode = 32810,
  DrawShape = 57654,
  DrawSecondaryGrid = 57655,
  DrawMainRunners = 57656,
  DrawLongCrossTees = 57657,
  DrawShortCrossTees = 57658,
  DrawDimensions = 57659,
  DrawHangers = 57660,
  DrawCells = 57661,
  ZoomCenter = 58449,
  ZoomIn = 58450,
  ZoomOut = 58451,
  ZoomCustom = 58452,
  ZoomBestFit = 58453,
  Zoom1To100 = 32845,
  Zoom1To50 = 32846,
  Zoom1To25 = 32847,
  ShapeArea = 32808,
  ShapeRectangular = 32784,
  ShapePolygonal = 32779,
  ShapeDelete = 32778,
  ShapeMoveUp = 32913,
  ShapeMoveDown = 32914,
  ColumnRectangular = 32789,
  ColumnRounded = 32790,
  ColumnPolygonal = 32791,
  ColumnMove = 32792,
  ColumnRotate = 32809,
  ColumnDelete = 32795,
  ColumnToPolygon = 32851,
  DimHorizontal = 32825,
  DimVertical = 32827,
  DimSlant = 32829,
  DimWalls = 32837,
  DimMove = 32838,
  DimDelete = 32831,
  DimDeleteAll = 32835,
  DimProperties = 32833,
  GridNew = 32781,
  GridEdit = 32783,
  LegendNew = 32841,
  LegendMove = 32842,
  LegendRemove = 32843,
  LegendProperties = 32844,
  LegendResize = 32850,
  CeilingItems = 32782,
  PredefinedSystems = 32865,
  ProjectDetails = 32848,
  GuideSpec = 32775,
  Acoustic = 32776,
  DxfImport = 18504,
  Options = 32802,
  InternetUpdate = 32853,
  ExportXml = 32915,
  ResultsDetailed = 32812,
  ResultsOverhead = 32927,
  ResultsWaste = 32814,
  ResultsOrderForm = 32815,
  GlobalResults = 32816,
  WebSite = 18503,
  About = 57664,
  ContextHelp = 57669,
  CreatePanels = 32786,
  ShowResultDialog = 32788,
  CancelTool = 32849,
  // Private commands without a menu entry.
  PointEditEnded = 200,
  ZoomBox = 202,
  OutlineFinished = 203,
  AutoScrollEnded = 206,
  RepaintModified = 207,
  LastCornerRemoved = 209,
  StartUpMenu = 210,
};
}  // namespace ViewCommand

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
  int systemsWithGrid = 0;
  int secondarySystems = 0;
  int systemsWithCells = 0;

  // Reads the document and asks the controller's current state; the view
  // adds its own part (modeless dialogs, step grid, draw flags, annotations,
  // column buffer).
  static CViewCommandContext From(const CEditController& controller);
  // The document's part alone.
  static CViewCommandContext FromDocument(CQuantoraDoc& document);
};

class CViewCommandRules {
 public:
  // The state of command `id`; FALSE for an id these rules do not cover.
  static bool Update(int id, const CViewCommandContext& context, CCommandState& state);
  // The draw flag of a View > Draw switch, 0 for another id.
  static uint16_t DrawFlagOf(int id);
};
