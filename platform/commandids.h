#pragma once
// Every menu, toolbar and private command of the program, named once. The
// numbers never change: keyboard layouts, the profile, the language packs
// (a command's prompt is the string with its id) and the windows that post
// commands to each other know them. The rows that define a command (its
// texts, places, handler and enabling rule) and every handler or rule refer to
// these names; two names for one number, or a number written out elsewhere,
// would let the two drift apart.
//
// The list sits beside the command registry so that every folder, model and
// windows alike, can name a command.

namespace CommandId {

enum : int {
  // ---- File ---------------------------------------------------------------------------------
  FileNew = 57600,
  FileOpen = 57601,
  FileClose = 57602,
  FileSave = 57603,
  FileSaveAs = 57604,
  PageSetup = 57605,
  PrintSetup = 57606,
  Print = 57607,
  PrintDirect = 57608,
  PrintPreview = 57609,
  // The recent files, 1 to 4.
  RecentFile1 = 57616,
  RecentFile2 = 57617,
  RecentFile3 = 57618,
  RecentFile4 = 57619,
  AppExit = 57665,

  // ---- Edit ---------------------------------------------------------------------------------
  Undo = 57643,
  Redo = 57644,
  Copy = 57634,
  Cut = 57635,
  Paste = 57637,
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

  // ---- View ---------------------------------------------------------------------------------
  StatusBar = 59393,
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
  NextPane = 57680,
  PrevPane = 57681,
  // The zoom boxes of the main toolbar: their control ids, whose update
  // rules enable them.
  GraphicZoom = 2000,
  TextZoom = 2001,
  // View > Toolbars: each toolbar's command shares its control id.
  ToolBarMain = 59392,
  ToolBarOnDraw = 32787,
  ToolBarTools = 58454,
  ToolBarEditPoint = 32793,
  ToolBarEditGridRow = 32800,
  ToolBarZoom = 32796,
  ToolBarResults = 143,
  ToolBarColumns = 32803,
  ToolBarDimLines = 32836,
  ToolBarPaint = 32799,

  // ---- Tools: rooms, columns, dimension lines, the legend -----------------------------------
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
  LegendNew = 32841,
  LegendMove = 32842,
  LegendRemove = 32843,
  LegendProperties = 32844,
  LegendResize = 32850,

  // ---- Tools: the ceiling systems, the dialogs --------------------------------------------
  GridNew = 32781,
  GridEdit = 32783,
  CeilingItems = 32782,
  CreatePanels = 32786,
  ShowResultDialog = 32788,
  PredefinedSystems = 32865,
  ProjectDetails = 32848,
  GuideSpec = 32775,
  Acoustic = 32776,
  DxfImport = 18504,
  Options = 32802,
  InternetUpdate = 32853,
  ExportXml = 32915,
  CancelTool = 32849,

  // ---- Results ------------------------------------------------------------------------------
  ResultsDetailed = 32812,
  ResultsOverhead = 32927,
  ResultsWaste = 32814,
  ResultsOrderForm = 32815,
  GlobalResults = 32816,
  ExportResults = 32852,
  PrintActivePage = 32876,
  SendByEmail = 32925,

  // ---- Paint: the annotation tools and the shape context menu --------------------------------
  PaintLine = 32854,
  PaintRect = 32855,
  PaintRoundRect = 32856,
  PaintCircle = 32857,
  PaintArrow = 32861,
  PaintDoubleArrow = 32862,
  PaintText = 32863,
  PaintGallery = 32864,
  PaintPolygon = 32866,
  AnnotationWeight1 = 32870,
  AnnotationWeight2 = 32871,
  AnnotationWeight3 = 32872,
  AnnotationMove = 32873,
  AnnotationColor = 32874,
  AnnotationCopy = 32875,
  AnnotationDelete = 32877,
  AnnotationChangeText = 32878,
  AnnotationAddToGallery = 32879,
  AnnotationMovePoint = 32880,

  // ---- Help ---------------------------------------------------------------------------------
  HelpTopics = 57666,
  Help = 57670,
  ContextHelp = 57669,
  WebSite = 18503,
  About = 57664,

  // ---- Private commands without a menu entry, posted by dialogs and windows -----------------
  PointEditEnded = 200,
  // A zoom box changed; the main window's ZoomBoxSender() names the box.
  ZoomBox = 202,
  OutlineFinished = 203,
  AutoScrollEnded = 206,
  RepaintModified = 207,
  LastCornerRemoved = 209,
  StartUpMenu = 210,
  // The results pane splits the project window once it is shown.
  InitialSplit = 211,
};

}  // namespace CommandId
