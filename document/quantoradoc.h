#pragma once
// The document of one project: one project file, shown by a drawing view and
// a results pane. It owns the project spaces with their ceiling systems, the
// per-project cost settings, the user's and the customer's addresses, the
// project details and the results record; it knows the active space and
// ceiling system, whether the project is area-only, and the flags that tie
// the layout, the results and the views together. Undo works on snapshots of
// the whole document (CUndo).

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ceiling/gridlayout.h"
#include "core/editmode.h"
#include "document/projectdetails.h"
#include "document/projectspace.h"
#include "document/storedview.h"
#include "document/undo.h"
#include "platform/owninglist.h"
#include "platform/usermessages.h"
#include "results/results.h"
#include "settings/adress.h"
#include "settings/generalsettings.h"

class CCeils;
class CDocumentView;

class CQuantoraDoc : public CUndo {
 public:
  using SpaceList = COwningList<CProjectSpace>;

  static constexpr int kUndoLevels = 20;
  static constexpr int kSnapshotGrowSize = 32768;

  // Messages.
  static constexpr int kMessageConvertFile = 17705;
  static constexpr int kMessageBadVersion = 135;
  static constexpr int kMessageNotProject = 18611;
  static constexpr int kMessageZeroArea = 32900;
  static constexpr int kMessageNonCorrosiveHanger = 18597;
  static constexpr int kMessagePlenumTooDeep = 18601;

  // Dimension lines within this distance of a corner follow it, mm.
  static constexpr double kCornerReach = 1.0;

  CQuantoraDoc();
  CQuantoraDoc(const CQuantoraDoc&) = delete;
  CQuantoraDoc& operator=(const CQuantoraDoc&) = delete;
  ~CQuantoraDoc() override;

  // ---- document -----------------------------------------------------------
  // The project record (header, spaces, cost settings, customer address,
  // project details, results), for files and snapshots alike. Loading keeps
  // the stored edit mode only when it is idle or area-only (else idle), and
  // leaves the head space active; a refused version leaves the document empty,
  // GetLastLoadRefused() true and the reason in GetLastLoadMessages().
  void Serialize(CArchive& ar) override;
  // Asked before a file of an older version is converted while it is read;
  // FALSE leaves the file unread (refused). Unset: older files are converted.
  // The window that holds the document asks the user.
  using ConversionQuestion = std::function<bool()>;
  void SetConversionQuestion(ConversionQuestion question) {
    m_conversionQuestion = std::move(question);
  }
  // Empties the project: spaces with their systems, dimension lines and
  // services. Cost settings, addresses, project details, results and
  // whether the project is area-only stay.
  void DeleteContents() override;
  void SetModifiedFlag(bool modified = true) override;
  bool IsModified() const { return m_modified; }

  // Reads the project file at `path`. On success the project is laid out,
  // the undo history starts at the loaded state, the document is not
  // modified and is bound to `path`. On failure (refused version, No at the
  // conversion question, a damaged or short file) the document goes back to
  // what it held before, stays bound to its previous path and FALSE is
  // returned. What the user is to be told (why the file was refused, what
  // of it could not be read, what its layout refused) is added to
  // `messages` in order; without a list it is dropped.
  bool OnOpenDocument(const QString& path, CUserMessages* messages = nullptr);
  // Writes the project to `path` through a temporary file; the previous
  // file stays whole when writing fails (FALSE, the reason added to
  // `messages` when given). A project that would not read back (a value
  // its reader refuses) is not written. Binds the document to `path`.
  bool OnSaveDocument(const QString& path, CUserMessages* messages = nullptr);
  // The name a new file is offered under: the title without slashes, or
  // "Untitled".
  QString SuggestedFileName() const;
  // Whether closing asks to save: the save prompt is on and the project
  // changed.
  bool NeedsSavePrompt() const { return m_savePrompt && m_modified; }
  // The project file's bytes: the record, then the extension block when it
  // holds anything.
  QByteArray SaveToBytes();
  // TRUE after a load that stopped at the version (refused or cancelled).
  bool GetLastLoadRefused() const { return m_loadRefused; }
  // Why the last load stopped at the version; empty after a cancelled
  // conversion and after every other load.
  const CUserMessages& GetLastLoadMessages() const { return m_loadMessages; }

  static constexpr const char* kFileFilter = "Quantora Files (*.quantora)";
  static constexpr const char* kFileExtension = ".quantora";

  const QString& GetPathName() const { return m_pathName; }
  void SetPathName(const QString& path);
  const QString& GetTitle() const { return m_title; }
  void SetTitle(const QString& title) { m_title = title; }

  // ---- views --------------------------------------------------------------
  // The windows that show the document subscribe to its notifications.
  void AddView(CDocumentView* view);
  void RemoveView(CDocumentView* view);
  const std::vector<CDocumentView*>& GetViews() const { return m_views; }
  // Tells every view but `sender` that the document changed.
  void UpdateAllViews(CDocumentView* sender, long hint = 0);
  // Tells every view that the font of the results changed.
  void NotifyResultsFontChanged();
  // Tells every view that the project closes: its window agreed to close
  // and goes with the next pass of the event loop.
  void NotifyClosing();

  // ---- spaces and ceiling systems -------------------------------------------
  // The active space; the head of the list when none is set, and a new space
  // at the head when the list is empty.
  CProjectSpace* GetActiveSpace();
  void SetActiveSpace(CProjectSpace* space);
  SpaceList& GetSpaces() { return m_spaces; }
  const SpaceList& GetSpaces() const { return m_spaces; }

  CGridSystem* GetActiveGridSystem() const { return m_activeGridSystem; }
  bool HasActiveGridSystem() const { return m_activeGridSystem != nullptr; }
  void SetActiveGridSystem(CGridSystem* system);
  int GetGridSystemCount();
  int CountGridSystemsWithGrid();
  int CountGridSystemsWithCells();
  CGridSystem* GetFirstGridSystem();
  void ActivateFirstGridSystem();

  // ---- layout ---------------------------------------------------------------
  // Lays out the active system: full 1 regenerates everything, other values
  // only the channel lines and hanger marks. Panel cells are built when the
  // cost settings' flag asks for them. Returns what the layout refused or
  // could not finish, for the caller to show.
  [[nodiscard]] CUserMessages RecalculateActiveGridSystem(int full);
  // Every system of the active space in list order, each made active; the
  // last stays active. The messages of every layout, in order.
  [[nodiscard]] CUserMessages RecalculateAllGridSystems();
  // Traces the panel cells of the active system and puts the services'
  // panels and lights into them.
  void BuildPanelCells();
  // Puts the services' panels and lights into the active system's cells
  // again; lays the system out again when its grid is there (its messages
  // are returned).
  [[nodiscard]] CUserMessages RefreshPanelCells();
  const CBorderSizes& GetBorderSizes() const { return m_borderSizes; }

  // ---- state ------------------------------------------------------------------
  // Marks the results for recalculation, the document modified, and updates
  // every view.
  void SetModifiedAndUpdate();

  // An area-only project: its ceiling area is typed in, not drawn. A file
  // saved in the area-only edit mode is one; the drawing view's controller
  // keeps it in step while its mode goes to and leaves area-only.
  bool IsAreaOnly() const { return m_areaOnly; }
  void SetAreaOnly(bool on) { m_areaOnly = on; }

  uint16_t GetDataVersion() const { return m_dataVersion; }
  int GetTextResultsMode() const { return m_textResultsMode; }
  void SetTextResultsMode(int mode) { m_textResultsMode = mode; }
  int GetResultsDisplayCycle() const { return m_resultsDisplayCycle; }
  void SetResultsDisplayCycle(int cycle) { m_resultsDisplayCycle = cycle; }
  // What the file says of the drawing view that last showed it, as last
  // read or stored.
  const CStoredView& GetStoredView() const { return m_storedView; }

  // 1 own project, 2 every open project.
  int GetGlobalResults() const { return m_globalResults; }
  void SetGlobalResults(int mode) { m_globalResults = mode; }
  uint8_t NeedsRecalculation() const { return m_recalculate; }
  void SetRecalculation(uint8_t on) { m_recalculate = on; }
  uint8_t IsResultsUpdateEnabled() const { return m_resultsUpdate; }
  void EnableResultsUpdate(uint8_t on) { m_resultsUpdate = on; }
  uint8_t GetSavePrompt() const { return m_savePrompt; }
  void SetSavePrompt(uint8_t on) { m_savePrompt = on; }
  uint8_t IsStartUpMenuPending() const { return m_startUpMenuPending; }
  void SetStartUpMenuPending(uint8_t on) { m_startUpMenuPending = on; }
  // A predefined ceiling system was applied to the project (not stored).
  uint8_t IsPredefinedSystemApplied() const { return m_predefinedSystemApplied; }
  void SetPredefinedSystemApplied(uint8_t on) { m_predefinedSystemApplied = on; }

  CGeneralSettings& GetSettings() { return m_settings; }
  const CGeneralSettings& GetSettings() const { return m_settings; }
  CAdress& GetUserAdress() { return m_userAdress; }
  CAdress& GetCustomerAdress() { return m_customerAdress; }
  const CAdress& GetCustomerAdress() const { return m_customerAdress; }
  CProjectDetails& GetProjectDetails() { return m_projectDetails; }
  CResults& GetResults() { return m_results; }

  // ---- dimension lines of the active space ------------------------------------
  // Of the lines within `tolerance` of `point` the shortest; null when none
  // is in reach.
  CDimLine* FindDimLineAt(const CDPoint& point, double tolerance);
  // Removes `line` (a line of the active space; null does nothing). The
  // views are told of every line removed here and below.
  void DeleteDimLine(CDimLine* line);
  void DeleteAllDimLines();
  // Lines with an end point exactly at `point`.
  void DeleteDimLinesAtPoint(const CFPoint& point);
  // Lines with a point within 1 mm of a corner of `shape`.
  void DeleteDimLinesAtPoints(const CPolyShape* shape);
  void MoveDimLinesWithPoints(const CPolyShape* shape, const CFPoint& offset);
  void MoveDimLinesAtPoint(const CFPoint& oldPoint, const CFPoint& newPoint);
  // `shape` holds its corners before they are turned by `angle` degrees.
  void RotateDimLines(const CPolyShape* shape, const CFPoint& centre, int angle);
  // The automatic lines at the selected corner of `edited` (an outline of
  // the active system, normally its room), from the corner along each wall
  // to the nearest grid line. Nothing without an outline.
  void CreateAutoDimLines(CPolyShape* edited);
  // Makes the automatic lines at every corner of the active room again,
  // each corner of `edited` there becoming its selected corner in turn.
  // Nothing without an outline.
  void UpdateAutoDimLines(CPolyShape* edited);
  // The automatic lines at the selected corner of `edited` go.
  void DeleteAutoDimLinesAtCorner(CPolyShape* edited);
  // The grid of the active system was laid out again (by a dialog): the
  // views let the automatic lines at their edited outline follow it.
  void NotifyGridLaidOut();

  // ---- selection, hit tests and snapping --------------------------------------
  // Every system of the active space drops its selected corners, walls and
  // columns.
  void ClearSelections();
  void ClearCellSelectionsExcept(const CGridSystem* system);
  // The last system whose outline contains the point or has a wall within
  // `tolerance` becomes active (TRUE); none otherwise.
  bool SelectGridSystemAt(const CFPoint& point, double tolerance);
  bool SnapPoint(const CFPoint& point, CFPoint* out);
  // Whether a corner of `shape` may move from `oldCorner` (null: a new
  // corner) to `newCorner` without crossing the active room or a column.
  bool CanMoveActiveCorner(const CPolyShape* shape, const CFPoint& newCorner,
                           const CFPoint* oldCorner);
  bool HitTestActiveShape(const CPolyShape* shape, const CFPoint& point, const CFPoint* oldCorner) {
    return CanMoveActiveCorner(shape, point, oldCorner);
  }
  CDPoint GetShapeStartPoint() const;
  // The rectangle of every room outline of the active space, with the
  // dimension lines when asked and the legend once placed. FALSE when no
  // room outline contributed.
  bool GetExtents(CFPoint& min, CFPoint& max, bool withDimLines);

  // ---- geometry helpers of the layout ------------------------------------------
  int GetLineIntersections(const CFPoint& start, const CFPoint& end,
                           std::vector<std::unique_ptr<CDPoint>>& out) const;
  static int RoundToInt(double value);
  static double GetAngleOffset(double length, int angle);
  void MeasureBorderDistances(const CCeils* first, const CCeils* second, int distances[2]) const;

  // ---- area, costs and checks -----------------------------------------------------
  // Of the active system, in m² (display units 0, 1) or ft² (2, 3), 2 decimals.
  double GetCeilingArea() const;
  // Area-only projects: the area typed in the display unit becomes the active
  // system's area. An area of 0 is stored only when `confirmZero`, when
  // given, agrees (the dialog asks the user); a
  // negative or non-finite area is refused (FALSE, the reason added to
  // `messages`). TRUE and nothing stored outside an area-only project.
  bool SetCeilingArea(double area, CUserMessages& messages,
                      const std::function<bool()>& confirmZero);
  static double ApplyDiscount(double value, double percentage, const QString& item);
  double GetCarpenterCost(double installationTime) const;
  // Removes `system` from the active space with its service uses and
  // deletes it; no system stays active, and the views drop their edited
  // outline.
  void DeleteGridSystem(CGridSystem* system);
  // DeleteGridSystem of each of `systems`, in one walk over the active
  // space's list: the services and the legend are brought up to date once,
  // however many go.
  void DeleteGridSystems(const std::vector<CGridSystem*>& systems);
  // Appends the hanger warnings of every system of the active space.
  bool CollectHangerWarnings(QStringList& warnings) const;
  // The project's important notices, printed on the first page of the
  // results: the hanger warnings of the active space as the project stands
  // now. They follow from the project and are kept nowhere.
  QStringList GetImportantNotices() const;

 protected:
  void OnSnapshotLoadFailed(const QString& reason, CUserMessages& messages) override;
  // Annotations are kept out of snapshots: each space's manager is set
  // aside before a load and goes to the space at its place afterwards.
  void OnBeforeSnapshotLoad() override;
  void OnSnapshotLoaded() override;
  // What a snapshot replaces (spaces, cost settings, customer address,
  // project details, the header's view state) waits here until it read
  // whole.
  void SetContentsAside() override;
  void DropContentsSetAside() override;
  void RestoreContentsSetAside() override;

 private:
  friend class CProjectFile;

  // A document only to read a project's bytes back into: no space, no
  // history, not among the open documents.
  struct ReadBackOnly {};
  explicit CQuantoraDoc(ReadBackOnly);
  // Why `bytes` would not open as a project: the reader's reason, empty
  // when every record reads.
  static QString ReadBackRefusal(const QByteArray& bytes);

  void TakeProfileDefaults();
  // After every load: references into the old content are gone, the stored
  // mode keeps no tool state, the head space is active, and the views are
  // told.
  void ResetAfterLoad();
  // Readies and lays out every system of every space after an open; returns
  // the messages of the layouts, but for the refusals of the systems beyond
  // the drawing's reach in a space too wide for it (told of as a space).
  CUserMessages PrepareLoadedSystems();
  // After an open: each space with a room or column beyond the drawing that
  // one whole-metre shift brings within it is moved by that shift, as a
  // whole. What the user is told of it (one text for the file, naming
  // `path` and, unless the whole project moved by one shift, each space
  // moved); empty when no space moved. A space too wide for the drawing
  // stays where it is.
  QString MoveSpacesIntoDrawing(const QString& path);
  // What the user is told of each space too wide for the drawing, in its
  // stead of the layout's refusals of its systems beyond the drawing's reach
  // (PrepareLoadedSystems leaves those out).
  CUserMessages SpacesTooWideForDrawing(const QString& path) const;
  // Tells the views that `line` (null: any number of lines) was removed.
  void ForgetDimLine(const CDimLine* line);
  // Tells every view, in the order they subscribed.
  void NotifyViews(void (CDocumentView::*notification)());

  // Header of the record.
  uint16_t m_dataVersion;
  int m_textResultsMode = 0;
  int m_globalResults = 1;
  uint8_t m_recalculate = 1;
  CStoredView m_storedView;
  CGridSystem* m_activeGridSystem = nullptr;
  CGeneralSettings m_settings;
  CAdress m_userAdress;
  CAdress m_customerAdress;
  bool m_areaOnly = false;
  CResults m_results;
  int m_resultsDisplayCycle = 0;
  uint8_t m_savePrompt = 1;
  SpaceList m_spaces;
  CProjectSpace* m_activeSpace = nullptr;
  CProjectDetails m_projectDetails;
  uint8_t m_resultsUpdate = 1;
  uint8_t m_startUpMenuPending = 0;
  uint8_t m_predefinedSystemApplied = 0;

  CBorderSizes m_borderSizes{-1, -1, -1, -1};
  bool m_modified = false;
  bool m_loadRefused = false;
  CUserMessages m_loadMessages;
  ConversionQuestion m_conversionQuestion;
  QString m_pathName;
  QString m_title;
  std::vector<CDocumentView*> m_views;
  // Annotation managers set aside while the spaces are read again.
  std::vector<CProjectSpace::PaintManagerPtr> m_keptManagers;
  struct ContentsSetAside;
  std::unique_ptr<ContentsSetAside> m_setAside;
};
