#pragma once
// The layout of one ceiling system: turns its room outline, columns and
// grid settings into main, cross and channel lines, stock-length pieces,
// hanger marks, the grid net and (on request) the panel cells. Runs on the
// system alone; what the project adds (whether panel cells are wanted, the
// services placed in cells, the border sizes shown in the dialogs) comes in
// through the options. Progress goes through the user-interface seam; what
// went wrong comes back in the report for the caller to show.

#include <QString>
#include <functional>

#include "ceiling/celltracing.h"
#include "ceiling/gridsettings.h"
#include "platform/usermessages.h"

class CGridSystem;
class CPolyShape;
class CServices;

// Distances in whole millimetres from the outermost grid lines to the walls
// parallel to them; -1 where no wall is parallel.
struct CBorderSizes {
  int top = 0;
  int bottom = 0;
  int right = 0;
  int left = 0;
};

class CGridLayout {
 public:
  enum class Result {
    // A system without grid (type 6): nothing done.
    Skipped,
    // The outline crosses itself or a column crosses it: nothing changed.
    InvalidOutline,
    // A spacing, band or stock length that cannot be laid out was refused;
    // the messages say why.
    Refused,
    Done,
  };

  struct Options {
    // The project's general settings ask for panel cells after a layout.
    bool buildPanelCells = true;
    // The services of the project space, for the items placed in cells.
    CServices* services = nullptr;
    // The document's border sizes; updated by a full layout when given.
    CBorderSizes* borders = nullptr;
    // Extra information of the main runner's item number (type "GRIDS",
    // sub-type "MR"); true when found. Unset: the application's lookup.
    std::function<bool(const QString& itemNumber, QString& extra)> findMainRunnerExtra;
    // Shown the settings of a full layout once its lines are split where
    // they cross and before any is cut into stock lengths: the lists the
    // cuts start from, in the numbers the layout works in.
    std::function<void(const CGridSettings& settings)> linesSplit;
    // Shown the settings of a full layout once its runners are cut and its
    // hangers placed, still in the numbers the layout works in.
    std::function<void(const CGridSettings& settings)> linesHung;
  };

  struct Report {
    Result result = Result::Skipped;
    // Passes of the line loop (1 when the first lines passed the test).
    int linePasses = 0;
    // The loop stopped at its bound with ends still meeting.
    bool shiftCapped = false;
    // Whether panel cells were traced, and how the trace ended.
    bool cellsTraced = false;
    CellTraceStatus cellStatus = CellTraceStatus::Complete;
    // What the user is to be told, in order: why the layout was refused or
    // what of a done layout is not whole.
    CUserMessages messages;
  };

  // Message ids of the layout.
  static constexpr int kMessageLinesIntersected = 18455;
  static constexpr int kMessageProcessing = 18502;

  explicit CGridLayout(CGridSystem& system) : m_system(system) {}

  // Lays the system out: full 1 regenerates everything, any other value
  // keeps the main and cross lines, the net and the cells and regenerates
  // the channel lines and the hanger marks.
  Report Run(int full, const Options& options);
  Report Run(int full) { return Run(full, Options()); }

  // Why Run(full) would refuse the system before laying anything out (a
  // spacing that never ends a family of lines, a room too large or too far
  // out), or an empty text when it would lay it out. Shows nothing.
  static QString Refusal(const CGridSystem& system, int full);

  // Bound of the one-millimetre shift loop of a full layout: the module's
  // larger side in whole millimetres (shifting further repeats the grid).
  static int MaxShiftPasses(const CGridSettings& settings);

  // The work of a layout, told before it is done: the cells of the room
  // (its area over the module's), the pieces into which the walls of the
  // room and of its columns cut the lines of every family, the stock
  // lengths of the main and channel lines and the hanger marks along them.
  // Infinite when the numbers are not finite or a corner lies beyond
  // kMaxCoordinate.
  static double EstimateWork(const CGridSystem& system);
  // More work than any real ceiling needs: such a layout is refused. The
  // largest real halls (300 m x 300 m in 600 mm tiles, 250,000 cells) come
  // to some 420,000. With the cells bounded by kMaxCells as well, the
  // largest layout admitted stays well within 2 GB and 20 seconds.
  static constexpr double kMaxWork = 1.5e6;
  // The panel cells of the room, told before they are traced: its area over
  // the module's. Infinite when the module has no area.
  static double EstimateCells(const CGridSystem& system);
  // More cells than the largest real halls hold (250,000): a layout that
  // would trace them is refused too, whatever the rest of its work. A
  // narrow module (16 x 1 mm) in a small room otherwise stays within
  // kMaxWork with over half a million cells, each far dearer to trace and
  // hold than a piece of a line.
  static constexpr double kMaxCells = 300000.0;
  // Corners farther from the origin than this (mm, 2^21, some 2.1 km),
  // across or up, are not laid out. The layout's lines, cells and hanger
  // marks are floats; out to here a room and its columns keep the cells they
  // have at the origin; farther out the spacing of floats (a quarter
  // millimetre beyond here, a millimetre from 8.4 km) moves the lines' ends
  // along shallow walls, adds cells and, from some 8 km, leaves cells
  // untraced.
  static constexpr double kMaxCoordinate = 2097152.0;
  // Whether every corner of the room and of its columns lies within
  // kMaxCoordinate of the origin, across and up.
  static bool WithinReach(const CGridSystem& system);
  // Why a system with a corner beyond kMaxCoordinate is not laid out, with
  // the limit in display unit `unit`.
  static QString BeyondReachText(int unit);
  // Why a system with a corner that is not a finite number is not laid out.
  static QString NotANumberText();
  // Why the room or a column of `system` lies where the layout cannot reach
  // it (a corner not a number, or beyond kMaxCoordinate), or an empty text.
  // Tested before anything else that a far corner would confuse.
  static QString ReachRefusal(const CGridSystem& system);

  // ---- steps, also used on their own -------------------------------------------
  // The first and the last main-line rows become main runners.
  static void MarkFirstAndLastRows(CGridSettings& settings);
  // Forces the kinds of the row-kind list on `list` where the neighbouring
  // rows allow it.
  static void ApplyStoredRowKinds(CGridSettings& settings, CGridSettings::LineList& list);
  // The four border sizes from the head and tail pieces of the main and
  // cross lines; an empty list leaves its two sizes as they are.
  static void UpdateBorderSizes(const CGridSettings& settings, const CPolyShape& outline,
                                CBorderSizes& borders);

 private:
  CGridSystem& m_system;
};
