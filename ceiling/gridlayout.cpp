#include "ceiling/gridlayout.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ceiling/columnsonwalls.h"
#include "ceiling/framedroom.h"
#include "ceiling/gridcrossings.h"
#include "ceiling/gridcutting.h"
#include "ceiling/gridnet.h"
#include "ceiling/gridrows.h"
#include "ceiling/gridsystem.h"
#include "ceiling/hangerplacement.h"
#include "ceiling/layoutframe.h"
#include "ceiling/linegeneration.h"
#include "ceiling/placeditems.h"
#include "core/quantoraapp.h"
#include "geometry/geomfunctions.h"
#include "geometry/rounding.h"
#include "platform/localnumbers.h"
#include "platform/sentences.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"
#include "platform/units.h"

QUANTORA_STRINGS(gridlayout, {
                                 {CGridLayout::kMessageLinesIntersected, "The lines intersect."},
                                 {CGridLayout::kMessageProcessing, "Processing ..."},
                             })

namespace {

using LineList = CGridSettings::LineList;

constexpr double kDegreesPerRadian = 57.29577951471995;

int NormalAngle(int angle) {
  angle %= 360;
  return angle < 0 ? angle + 360 : angle;
}

// The status-bar progress of one layout; hidden again however the layout
// ends.
class ProgressScope {
 public:
  ProgressScope(const QString& text, int maximum) { UserInterface().BeginProgress(text, maximum); }
  ~ProgressScope() { UserInterface().EndProgress(); }
  ProgressScope(const ProgressScope&) = delete;
  ProgressScope& operator=(const ProgressScope&) = delete;
  void Step() { UserInterface().StepProgress(1); }
};

bool LookUpMainRunnerExtra(const QString& itemNumber, QString& extra) {
  return CQuantoraApp::Instance().FindExtraData(itemNumber, "GRIDS", "MR", QString(), extra);
}

void AdvanceAngle(CGridSettings& settings, int delta) {
  settings.SetGridAngle(static_cast<uint16_t>(NormalAngle(settings.GetGridAngle() + delta)));
}

}  // namespace

bool CGridLayout::WithinReach(const CGridSystem& system) {
  auto within = [](const CPolyShape& shape) {
    for (const auto& corner : shape.GetPointList())
      if (!(std::fabs(corner->x) <= kMaxCoordinate) || !(std::fabs(corner->y) <= kMaxCoordinate))
        return false;
    return true;
  };
  if (!within(system.GetRoofShape())) return false;
  for (const auto& column : system.GetColumns().GetList())
    if (!within(*column)) return false;
  return true;
}

QString CGridLayout::BeyondReachText(int unit) {
  const int decimals = unit == units::kMillimetres ? 0 : unit == units::kMetres ? 3 : 2;
  const QString label = CQuantoraApp::UnitsLabel(unit);
  return sentences::OneStopAfter(
             QCoreApplication::translate(
                 "CGridLayout",
                 "The grid cannot be laid out: a corner of the room or of a column lies more than "
                 "%1 %2 from the origin of the drawing, across or up. So far out the layout cannot "
                 "place its lines and cells to the millimetre; the ceiling system is kept as it "
                 "is."),
             {2}, label)
      .arg(localnumbers::FormatInTextTrimmed(LengthFromMm(kMaxCoordinate, unit), decimals), label);
}

QString CGridLayout::NotANumberText() {
  return QCoreApplication::translate(
      "CGridLayout",
      "The grid cannot be laid out: a corner of the room or of a column is not a number. "
      "Check the outline of the ceiling system; it is kept as it is.");
}

QString CGridLayout::ReachRefusal(const CGridSystem& system) {
  auto finite = [](const CPolyShape& shape) {
    for (const auto& corner : shape.GetPointList())
      if (!std::isfinite(corner->x) || !std::isfinite(corner->y)) return false;
    return true;
  };
  bool allFinite = finite(system.GetRoofShape());
  for (const auto& column : system.GetColumns().GetList()) allFinite = allFinite && finite(*column);
  if (!allFinite) return NotANumberText();
  if (!WithinReach(system)) return BeyondReachText(system.GetSettings().GetMeasurementSystem());
  return QString();
}

double CGridLayout::EstimateWork(const CGridSystem& system) {
  const CGridSettings& settings = system.GetSettings();
  const CPolyShape& outline = system.GetRoofShape();
  const CColumns& columns = system.GetColumns();
  const double width = std::fabs(settings.GetModuleWidth());
  const double length = std::fabs(settings.GetModuleLength());
  const double channels = std::fabs(static_cast<double>(settings.GetChannelDistance()));
  const double infinite = std::numeric_limits<double>::infinity();
  if (!(width > 0.0) || !(length > 0.0)) return infinite;
  if (!WithinReach(system)) return infinite;

  // Lines of a family at any angle cross a wall of extent dx, dy at most
  // (|dx| + |dy|) / spacing + 1 times: the pieces the walls cut them into.
  double pieces = 0.0;
  auto addWalls = [&](const CPolyShape& shape) {
    const auto& corners = shape.GetPointList();
    if (corners.IsEmpty()) return;
    const CDPoint* previous = corners.GetTail();
    for (const auto& corner : corners) {
      const double reach = std::fabs(corner->x - previous->x) + std::fabs(corner->y - previous->y);
      pieces += reach / width + reach / length + 2.0;
      if (channels > 0.0) pieces += reach / channels + 1.0;
      previous = corner.get();
    }
  };
  addWalls(outline);
  for (const auto& column : columns.GetList()) addWalls(*column);
  // The cells, the stock lengths the main and channel lines are cut into
  // and the hanger marks along them.
  const double area = std::fabs(PolygonArea(outline.GetPointList()));
  const double mainLength = area / width;
  const double channelLength = channels > 0.0 ? area / channels : 0.0;
  const double cells = area / (width * length);
  auto stockPieces = [](double total, double stock) { return stock >= 1.0 ? total / stock : 0.0; };
  const double cut = stockPieces(mainLength, system.GetMainRunner().GetLength()) +
                     stockPieces(channelLength, system.GetChannel().GetLength());
  const double spacing = settings.GetHangerDistance();
  const double hangers =
      spacing > 0.0 ? std::max(mainLength, channelLength) / std::max(1.0, spacing) : 0.0;
  const double work = cells + pieces + cut + hangers;
  return std::isfinite(work) ? work : infinite;
}

double CGridLayout::EstimateCells(const CGridSystem& system) {
  const CGridSettings& settings = system.GetSettings();
  const double module =
      std::fabs(settings.GetModuleWidth()) * std::fabs(settings.GetModuleLength());
  const double area = std::fabs(PolygonArea(system.GetRoofShape().GetPointList()));
  if (!(module > 0.0)) return std::numeric_limits<double>::infinity();
  const double cells = area / module;
  return std::isfinite(cells) ? cells : std::numeric_limits<double>::infinity();
}

int CGridLayout::MaxShiftPasses(const CGridSettings& settings) {
  const double side = settings.GetModuleMaxSide();
  if (!(side >= 1.0)) return 1;
  if (side > 100000.0) return 100000;
  return static_cast<int>(std::ceil(side));
}

QString CGridLayout::Refusal(const CGridSystem& system, int full) {
  const CGridSettings& settings = system.GetSettings();
  if (settings.GetSystemType() == CGridSettings::TypeNoGrid) return QString();
  const CRoofShape& outline = system.GetRoofShape();
  const QString systemText = settings.GetSystemText();
  const bool h4j4 = systemText.contains("H4J4");
  const bool hookOn = systemText.contains("Hook-on");
  const bool pairedChannels =
      !h4j4 && !hookOn && (systemText.contains("H2J2") || systemText.contains("QV2"));
  const int angle = settings.GetGridAngle();
  struct Family {
    int direction;
    int angle;
  };
  // A far corner would confuse every other test: it goes first.
  if (const QString far = ReachRefusal(system); !far.isEmpty()) return far;
  std::vector<Family> families;
  if (full == 1) {
    families.push_back({0, angle});
    families.push_back({1, angle + 90});
  }
  if (h4j4 || hookOn || pairedChannels) families.push_back({2, angle + 90});
  for (const Family& f : families) {
    const auto status = CLineGeneration::CheckSpacing(settings, outline, f.direction, f.angle);
    if (status != CLineGeneration::kGenerated)
      return CLineGeneration::SpacingMessage(status, f.direction);
  }
  // A layout past what any real ceiling needs would take minutes and more
  // memory than there is.
  if (!(EstimateWork(system) <= kMaxWork) || !(EstimateCells(system) <= kMaxCells)) {
    return QCoreApplication::translate(
        "CGridLayout",
        "The grid cannot be laid out: the room is too large for the size of its "
        "module, or lies too far from the origin of the drawing. Check the module "
        "and the outline of the ceiling system.");
  }
  return QString();
}

namespace {

// The edge detail of the system's text decides how its channel lines are
// made.
struct EdgeDetail {
  bool h4j4 = false;
  bool hookOn = false;
  // H2J2 and QV2: two offset lists either side of each channel axis.
  bool pairedChannels = false;

  explicit EdgeDetail(const QString& systemText)
      : h4j4(systemText.contains("H4J4")),
        hookOn(systemText.contains("Hook-on")),
        pairedChannels(!h4j4 && !hookOn &&
                       (systemText.contains("H2J2") || systemText.contains("QV2"))) {}
};

// Band grid: told by the extra information of the main runner. The band
// length stays when the flag goes.
void SetBandGridFromMainRunner(CGridSystem& system, const CGridLayout::Options& options) {
  CGridSettings& settings = system.GetSettings();
  settings.SetBandGrid(0);
  const CGridElement& mainRunner = system.GetMainRunner();
  if (!system.UsesExtraInfo() || mainRunner.GetItemNumber().isEmpty()) return;
  QString extra;
  const bool found = options.findMainRunnerExtra
                         ? options.findMainRunnerExtra(mainRunner.GetItemNumber(), extra)
                         : LookUpMainRunnerExtra(mainRunner.GetItemNumber(), extra);
  if (found && extra.contains("Bandraster")) {
    settings.SetBandGrid(1);
    settings.SetBandLength(mainRunner.GetHeight());
  }
}

// The loop that generates the main, cross and channel lines: while a main
// end meets a cross end, the grid is shifted by 1 mm and generated again.
class LineLoop {
 public:
  // The lines run across `outline` and `columns`, the system's own with
  // their straight walls made whole.
  LineLoop(CGridSystem& system, const CPolyShape& outline, const CColumns& columns, bool fullLayout,
           const EdgeDetail& edge, CGridLayout::Report& report)
      : m_settings(system.GetSettings()),
        m_cellPoints(system.GetCells().GetScratch().cellPoints),
        m_source{m_settings, outline, &columns, &m_cellPoints},
        m_full(fullLayout),
        m_edge(edge),
        m_report(report) {}

  // Runs the passes; the message shown when a family of lines was refused,
  // else an empty text.
  QString Run();

 private:
  void Generate(LineList& list, int direction, int* counter, int mode);
  // The channel lines of the pass, at the cross lines' angle.
  void GenerateChannelLines();
  // Whether the lines of this pass are kept.
  bool LastPass();

  CGridSettings& m_settings;
  std::vector<CDPoint>& m_cellPoints;
  const CLineSource m_source;
  const bool m_full;
  const EdgeDetail m_edge;
  CGridLayout::Report& m_report;
  // The first refusal of a pass and the family it refused.
  CLineGeneration::Status m_generated = CLineGeneration::kGenerated;
  int m_failedDirection = 0;
};

void LineLoop::Generate(LineList& list, int direction, int* counter, int mode) {
  const auto status = CLineGeneration::GenerateGridLines(m_source, list, direction, counter, mode);
  if (status != CLineGeneration::kGenerated && m_generated == CLineGeneration::kGenerated) {
    m_generated = status;
    m_failedDirection = direction;
  }
}

void LineLoop::GenerateChannelLines() {
  LineList& channelLines = m_settings.GetChannelLines();
  channelLines.RemoveAll();
  if (m_edge.h4j4 || m_edge.hookOn) {
    Generate(channelLines, 2, nullptr, 1);
    CGridCutting::SetKindOfAll(CCeils::KindChannel, channelLines);
    return;
  }
  if (!m_edge.pairedChannels) return;
  // Two lists of lines 75 mm (measured across the lines) either side of
  // the channel axis, split at the main lines and merged by turns.
  const int a = NormalAngle(m_settings.GetGridAngle());
  const double d = (a == 90 || a == 270 || a == 180 || a == 0)
                       ? 75.0
                       : 75.0 / std::sin((90 - a) / kDegreesPerRadian);
  const float c = m_settings.GetChannelShift();
  LineList listA;
  LineList listB;
  int counter = 0;
  m_settings.SetChannelShift(static_cast<float>(c - d));
  Generate(listA, 2, &counter, 1);
  m_settings.SetChannelShift(static_cast<float>(c + d));
  Generate(listB, 2, &counter, 2);
  CLineGeneration::SplitOffsetLineAtMainLines(m_settings, listA);
  CLineGeneration::SplitOffsetLineAtMainLines(m_settings, listB);
  CLineGeneration::MergeOffsetLineLists(m_settings, listA, listB);
  m_settings.SetChannelShift(c);
  CGridCutting::SetKindOfAll(CCeils::KindChannel, channelLines);
  CLineGeneration::UpdateSegmentLengths(channelLines);
}

bool LineLoop::LastPass() {
  if (m_generated != CLineGeneration::kGenerated) return true;
  // A partial layout keeps the main and cross lines, which the last full
  // layout tested before it cut them into pieces; shifting could not
  // change them, so one pass is all there is.
  if (!m_full || CLineGeneration::HasNoCoincidentEnds(m_settings)) return true;
  // The passes are bounded: once the grid has been shifted by a whole
  // module it repeats itself. The lines of the last pass are kept.
  if (m_report.linePasses >= CGridLayout::MaxShiftPasses(m_settings)) {
    m_report.shiftCapped = true;
    return true;
  }
  return false;
}

QString LineLoop::Run() {
  // The end points for the cell tracing, of the last pass only.
  m_cellPoints.clear();
  for (;;) {
    ++m_report.linePasses;
    if (m_full) {
      m_cellPoints.clear();
      Generate(m_settings.GetMainLines(), 0, nullptr, 1);
      CGridLayout::MarkFirstAndLastRows(m_settings);
      CGridLayout::ApplyStoredRowKinds(m_settings, m_settings.GetMainLines());
    }
    // Cross and channel lines run at the angle of the main lines plus 90.
    AdvanceAngle(m_settings, 90);
    if (m_full) Generate(m_settings.GetCrossLines(), 1, nullptr, 1);
    GenerateChannelLines();
    const bool last = LastPass();
    // The shift is taken at the cross lines' angle, before the angle goes
    // back: the shift setters do not read the angle, so the order only
    // follows the way the loop has always run.
    if (!last) {
      if (m_edge.h4j4) {
        // The main lines of these systems follow the channel shift (a float,
        // moved on by at least 1 mm however large it is).
        m_settings.SetChannelShift(FloatMovedOn(m_settings.GetChannelShift(), 1.0));
      } else {
        m_settings.SetGridShift(m_settings.GetMainRunnerShift() + 1, m_settings.GetCrossTeeShift());
      }
    }
    AdvanceAngle(m_settings, -90);
    if (last) break;
  }
  if (m_generated != CLineGeneration::kGenerated) {
    const QString message = CLineGeneration::SpacingMessage(m_generated, m_failedDirection);
    m_report.messages.Add(message);
    return message;
  }
  return QString();
}

// The nets of the main and cross lines, and the cells traced from them
// when asked for.
void BuildNetAndCells(CGridSystem& system, const CGridLayout::Options& options,
                      CGridLayout::Report& report, ProgressScope& progress) {
  CGridSettings& settings = system.GetSettings();
  CCells& cells = system.GetCells();
  const int angle = NormalAngle(settings.GetGridAngle());
  BuildNet(cells, settings.GetMainLines(), settings.GetCrossLines(), 0, 1, 0);
  progress.Step();
  // The reversal flag follows the direction in which the generator runs
  // the lines, which repeats every 180 degrees (a grid at 270 is the grid
  // at 90).
  BuildNet(cells, settings.GetCrossLines(), settings.GetMainLines(), 1, 2,
           (angle % 180) < 90 ? 1 : 0);
  progress.Step();
  // The cells are traced from the net alone, before the lines are cut
  // into pieces: the trace uses the net up and frees it, and the pieces
  // then take the memory it held.
  cells.SetGridReady(1);
  if (options.buildPanelCells) {
    report.cellsTraced = true;
    report.cellStatus = BuildPanelCells(cells, system.GetRoofShape(), system.GetColumns(), settings,
                                        &system.GetPanels(), options.services, &UserInterface());
  } else {
    cells.ReleaseOldCells();
  }
}

// The main and cross lines split where they cross, and the runners (main
// lines, or channel lines of H4J4 and Hook-on systems) cut into stock
// lengths.
void CutLines(CGridSystem& system, const EdgeDetail& edge, const CGridLayout::Options& options,
              CUserMessages& messages, ProgressScope& progress) {
  CGridSettings& settings = system.GetSettings();
  LineList& mainLines = settings.GetMainLines();
  LineList& crossLines = settings.GetCrossLines();
  LineList& channelLines = settings.GetChannelLines();
  const double shortLength = system.GetShortCrossTee().GetLength();
  CGridCutting::SplitAtCrossings(settings, mainLines, crossLines, 0, 0, shortLength);
  progress.Step();
  CGridCutting::SplitAtCrossings(settings, crossLines, mainLines, 0, 1, shortLength);
  progress.Step();
  if (options.linesSplit) options.linesSplit(settings);
  const CGridElement& mainRunner = system.GetMainRunner();
  const CGridElement& channel = system.GetChannel();
  if (edge.h4j4) {
    CGridCutting::CutMainRunners(settings, mainRunner, mainLines, mainRunner.GetLength(),
                                 &messages);
    CGridCutting::CutChannels(settings, channelLines, channel.GetLength(), &messages);
    CGridCutting::SetKindOfAll(CCeils::KindMainRunner, channelLines);
    CGridCutting::SetKindOfAll(CCeils::KindChannel, mainLines);
  } else if (edge.hookOn) {
    CGridCutting::SetKindOfAll(CCeils::KindMainRunner, channelLines);
    CGridCutting::SetKindOfAll(CCeils::KindChannel, mainLines);
    CGridCutting::CutMainRunners(settings, mainRunner, channelLines, mainRunner.GetLength(),
                                 &messages);
    CGridCutting::CutChannels(settings, mainLines, channel.GetLength(), &messages);
  } else {
    CGridCutting::CutMainRunners(settings, mainRunner, mainLines, mainRunner.GetLength(),
                                 &messages);
  }
}

// Hanger marks along the runners. A partial layout keeps the main lines,
// so their marks are placed again too rather than left out until the next
// full layout.
void PlaceHangerMarks(CGridSystem& system, const EdgeDetail& edge) {
  CGridSettings& settings = system.GetSettings();
  settings.RemoveHangerMarks();
  if (edge.h4j4 || edge.hookOn) {
    CHangerPlacement::PlaceHangers(settings, settings.GetChannelLines(), 0, 0);
  } else if (system.IsPlankLayoutWithoutGrid()) {
    CHangerPlacement::PlaceHangersWithoutGrid(settings, settings.GetCrossLines(), 0, 0,
                                              system.GetLongCrossTee().GetItemNumber());
  } else {
    CHangerPlacement::PlaceHangers(settings, settings.GetMainLines(), 0, 0);
  }
}

// What the user is told about a layout that was done but is not whole.
void AddLayoutWarnings(CGridLayout::Report& report) {
  if (report.shiftCapped) {
    report.messages.Add(
        QCoreApplication::translate(
            "CGridLayout",
            "Main and cross lines still meet at their ends after the grid was shifted "
            "%1 times by one millimetre. The last layout is kept; change the grid "
            "shift to move the lines apart.")
            .arg(report.linePasses - 1));
  }
  if (report.cellsTraced && report.cellStatus != CellTraceStatus::Complete) {
    report.messages.Add(QCoreApplication::translate(
        "CGridLayout",
        "Not every panel cell of the room could be traced. The panel count of this "
        "ceiling system is incomplete."));
  }
}

}  // namespace

CGridLayout::Report CGridLayout::Run(int full, const Options& options) {
  Report report;
  CGridSystem& system = m_system;
  CGridSettings& settings = system.GetSettings();
  CRoofShape& outline = system.GetRoofShape();
  CCells& cells = system.GetCells();
  const bool fullLayout = full == 1;

  // A system without grid is not laid out.
  system.SetLayoutRefusal(QString());
  if (settings.GetSystemType() == CGridSettings::TypeNoGrid) return report;
  // Beyond the reach of the drawing the walls' own numbers are too coarse to
  // tell whether they cross: that is said first, and nothing changes.
  if (const QString far = ReachRefusal(system); !far.isEmpty()) {
    report.messages.Add(far);
    system.SetLayoutRefusal(far);
    report.result = Result::Refused;
    return report;
  }
  // The outline and the columns must be sound; nothing changes otherwise.
  // The columns are checked as the layout will take them: in the room's
  // frame, with the tolerance of its own size, wherever it lies; a column a
  // hair over a wall stands on it, as one a hair inside does.
  const bool outlineSound = outline.NoEdgeCrossings();
  QString columnFault;
  bool columnsSound = true;
  if (outlineSound) {
    const CFramedRoom framed(outline, system.GetColumns());
    CRoofShape checkedOutline;
    CColumns checkedColumns;
    MakeLayoutShapes(framed.Room(), framed.Columns(), checkedOutline, checkedColumns);
    columnsSound = checkedColumns.AreValid(checkedOutline);
    if (!columnsSound) columnFault = checkedColumns.DescribeFault(checkedOutline);
  }
  if (!outlineSound || !columnsSound) {
    // A column at fault is named after the message.
    QString why = CStringTable::Load(kMessageLinesIntersected);
    if (outlineSound) why = sentences::Join(why, columnFault);
    report.messages.Add(why);
    system.SetLayoutRefusal(why);
    report.result = Result::InvalidOutline;
    return report;
  }
  const EdgeDetail edge(settings.GetSystemText());
  SetBandGridFromMainRunner(system, options);
  // Spacings that would never let a family of lines end, and layouts past
  // what any real ceiling needs, are refused before anything is regenerated.
  if (const QString refusal = Refusal(system, full); !refusal.isEmpty()) {
    report.messages.Add(refusal);
    system.SetLayoutRefusal(refusal);
    report.result = Result::Refused;
    return report;
  }

  // The layout runs in the frame of its room: moved by whole millimetres, a room
  // is laid out with the numbers it has at the origin (what the layout
  // makes is moved back into the drawing however the layout ends).
  const CLayoutFrame frame(system);

  // Ten progress steps, fifteen when the cells are traced as well.
  ProgressScope progress(CStringTable::Load(kMessageProcessing), options.buildPanelCells ? 15 : 10);
  progress.Step();
  if (fullLayout) {
    // What the last layout made on its grid goes before the new grid is
    // made, so that the two are never held at once (the hanger marks are
    // placed anew at the end).
    cells.RemoveAll();
    settings.RemoveHangerMarks();
    outline.Normalize();
    progress.Step();
  }

  // The lines are laid across the outline and the columns with every wall
  // split into pieces on one line made whole again, and noise of a hair
  // taken out: a line through the corner between two pieces would
  // otherwise be moved as at a real corner, and the cells would depend on
  // how the walls were drawn. The outline kept keeps its corners.
  CRoofShape straightOutline;
  CColumns straightColumns;
  MakeLayoutShapes(outline, system.GetColumns(), straightOutline, straightColumns);

  if (const QString refusal =
          LineLoop(system, straightOutline, straightColumns, fullLayout, edge, report).Run();
      !refusal.isEmpty()) {
    system.SetLayoutRefusal(refusal);
    report.result = Result::Refused;
    return report;
  }
  if (fullLayout) {
    for (const CDPoint& p : cells.GetScratch().cellPoints) cells.AddPoint(p);
  }

  progress.Step();
  if (fullLayout) {
    if (options.borders) UpdateBorderSizes(settings, straightOutline, *options.borders);
    progress.Step();
    BuildNetAndCells(system, options, report, progress);
    CutLines(system, edge, options, report.messages, progress);
  }
  progress.Step();
  PlaceHangerMarks(system, edge);
  if (fullLayout && options.linesHung) options.linesHung(settings);
  settings.SetHasGrid();

  // Hook-on channels were only needed to place the hangers.
  if (edge.hookOn) settings.GetChannelLines().RemoveAll();
  // The half of each band beyond its middle line holds no cross tees and
  // no cells.
  if (settings.IsBandGrid() && settings.GetBandLength() > 0.0) {
    CLineGeneration::RemoveBandCrossSegments(settings.GetCrossLines(), settings.GetMainLines());
    CLineGeneration::RemoveBandCells(cells, settings.GetMainLines());
  }

  progress.Step();
  report.result = Result::Done;
  AddLayoutWarnings(report);
  return report;
}

void CGridLayout::MarkFirstAndLastRows(CGridSettings& settings) {
  LineList& list = settings.GetMainLines();
  if (list.IsEmpty()) return;
  const uint16_t headRow = list.GetHead()->GetNumber();
  for (auto it = list.begin(); it != list.end() && (*it)->GetNumber() == headRow; ++it) {
    (*it)->SetKind(CCeils::KindMainRunner);
  }
  const uint16_t tailRow = list.GetTail()->GetNumber();
  for (auto it = list.Items().rbegin(); it != list.Items().rend() && (*it)->GetNumber() == tailRow;
       ++it) {
    (*it)->SetKind(CCeils::KindMainRunner);
  }
}

void CGridLayout::ApplyStoredRowKinds(CGridSettings& settings, LineList& list) {
  for (const auto& entry : settings.GetRowKinds()) {
    for (auto& segment : list) {
      if (segment->GetNumber() != entry->GetNumber()) continue;
      if (CGridRows::CheckAdjacentRows(settings, list, segment.get())) {
        segment->SetKind(entry->GetKind());
      }
    }
  }
}

void CGridLayout::UpdateBorderSizes(const CGridSettings& settings, const CPolyShape& outline,
                                    CBorderSizes& borders) {
  const int a = NormalAngle(settings.GetGridAngle());
  const bool mainFirst = (a >= 45 && a < 136) || (a >= 225 && a < 316);
  const LineList& first = mainFirst ? settings.GetMainLines() : settings.GetCrossLines();
  const LineList& second = mainFirst ? settings.GetCrossLines() : settings.GetMainLines();
  int distances[2];
  if (!first.IsEmpty()) {
    CGridCrossings::MeasureBorderDistances(outline, first.GetHead(), first.GetTail(), distances);
    borders.top = distances[0];
    borders.bottom = distances[1];
  }
  if (!second.IsEmpty()) {
    CGridCrossings::MeasureBorderDistances(outline, second.GetHead(), second.GetTail(), distances);
    borders.right = distances[0];
    borders.left = distances[1];
  }
}
