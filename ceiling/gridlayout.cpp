#include "ceiling/gridlayout.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ceiling/gridcrossings.h"
#include "ceiling/gridcutting.h"
#include "ceiling/gridnet.h"
#include "ceiling/gridrows.h"
#include "ceiling/gridsystem.h"
#include "ceiling/hangerplacement.h"
#include "ceiling/linegeneration.h"
#include "ceiling/placeditems.h"
#include "core/quantoraapp.h"
#include "geometry/geomfunctions.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"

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
  settings.SetGridAngle(static_cast<uint16_t>(settings.GetGridAngle() + delta));
}

}  // namespace

double CGridLayout::EstimateWork(const CGridSystem& system) {
  const CGridSettings& settings = system.GetSettings();
  const CPolyShape& outline = system.GetRoofShape();
  const CColumns& columns = system.GetColumns();
  const double width = std::fabs(settings.GetModuleWidth());
  const double length = std::fabs(settings.GetModuleLength());
  const double channels = std::fabs(static_cast<double>(settings.GetChannelDistance()));
  const double infinite = std::numeric_limits<double>::infinity();
  if (!(width > 0.0) || !(length > 0.0)) return infinite;
  // The layout places its lines in float coordinates and moves them by
  // 1 mm; beyond kMaxCoordinate a float cannot take such a step.
  auto outOfReach = [](const CPolyShape& shape) {
    for (const auto& corner : shape.GetPointList())
      if (!(std::fabs(corner->x) <= kMaxCoordinate) || !(std::fabs(corner->y) <= kMaxCoordinate))
        return true;
    return false;
  };
  if (outOfReach(outline)) return infinite;
  for (const auto& column : columns.GetList())
    if (outOfReach(*column)) return infinite;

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
  if (!(EstimateWork(system) <= kMaxWork)) {
    return QCoreApplication::translate(
        "CGridLayout",
        "The grid cannot be laid out: the room is too large for the size of its "
        "module, or lies too far from the origin of the drawing. Check the module "
        "and the outline of the ceiling system.");
  }
  return QString();
}

CGridLayout::Report CGridLayout::Run(int full, const Options& options) {
  Report report;
  CGridSystem& system = m_system;
  CGridSettings& settings = system.GetSettings();
  CRoofShape& outline = system.GetRoofShape();
  CColumns& columns = system.GetColumns();
  CCells& cells = system.GetCells();
  const bool fullLayout = full == 1;

  // 1. A system without grid is not laid out.
  if (settings.GetSystemType() == CGridSettings::TypeNoGrid) return report;

  // 2. The outline and the columns must be sound; nothing changes otherwise.
  if (!outline.NoEdgeCrossings() || !columns.AreValid(outline)) {
    ShowMessage(kMessageLinesIntersected, IUserInterface::Ok, IUserInterface::Exclamation);
    report.result = Result::InvalidOutline;
    return report;
  }

  const QString systemText = settings.GetSystemText();
  const bool h4j4 = systemText.contains("H4J4");
  const bool hookOn = systemText.contains("Hook-on");
  const bool pairedChannels =
      !h4j4 && !hookOn && (systemText.contains("H2J2") || systemText.contains("QV2"));

  // 3. Band grid: told by the extra information of the main runner. The
  // band length stays when the flag goes.
  settings.SetBandGrid(0);
  const CGridElement& mainRunner = system.GetMainRunner();
  if (system.UsesExtraInfo() && !mainRunner.GetItemNumber().isEmpty()) {
    QString extra;
    const bool found = options.findMainRunnerExtra
                           ? options.findMainRunnerExtra(mainRunner.GetItemNumber(), extra)
                           : LookUpMainRunnerExtra(mainRunner.GetItemNumber(), extra);
    if (found && extra.contains("Bandraster")) {
      settings.SetBandGrid(1);
      settings.SetBandLength(mainRunner.GetHeight());
    }
  }

  // Spacings that would never let a family of lines end, and layouts past
  // what any real ceiling needs, are refused before anything is regenerated.
  if (const QString refusal = Refusal(system, full); !refusal.isEmpty()) {
    ShowMessage(refusal, IUserInterface::Ok, IUserInterface::Exclamation);
    report.result = Result::Refused;
    return report;
  }

  // 4. Progress: ten steps, fifteen when the cells are traced as well.
  ProgressScope progress(CStringTable::Load(kMessageProcessing), options.buildPanelCells ? 15 : 10);
  progress.Step();

  // 5.
  if (fullLayout) {
    cells.RemoveAll();
    outline.Normalize();
    progress.Step();
  }

  // 6. Line loop: while a main end meets a cross end, shift by 1 mm.
  LineList& mainLines = settings.GetMainLines();
  LineList& crossLines = settings.GetCrossLines();
  LineList& channelLines = settings.GetChannelLines();
  // The end points for the cell tracing, of the last pass only.
  std::vector<CDPoint>& cellPoints = cells.GetScratch().cellPoints;
  cellPoints.clear();
  const CLineSource source{settings, outline, &columns, &cellPoints};
  const int maxPasses = MaxShiftPasses(settings);
  CLineGeneration::Status generated = CLineGeneration::kGenerated;
  int failedDirection = 0;
  auto generate = [&](LineList& list, int direction, int* counter, int mode) {
    const auto status = CLineGeneration::GenerateGridLines(source, list, direction, counter, mode);
    if (status != CLineGeneration::kGenerated && generated == CLineGeneration::kGenerated) {
      generated = status;
      failedDirection = direction;
    }
  };
  for (;;) {
    ++report.linePasses;
    if (fullLayout) {
      cellPoints.clear();
      generate(mainLines, 0, nullptr, 1);
      MarkFirstAndLastRows(settings);
      ApplyStoredRowKinds(settings, mainLines);
    }
    // Cross and channel lines run at the angle of the main lines plus 90.
    AdvanceAngle(settings, 90);
    if (fullLayout) generate(crossLines, 1, nullptr, 1);
    channelLines.RemoveAll();
    if (h4j4 || hookOn) {
      generate(channelLines, 2, nullptr, 1);
      CGridCutting::SetKindOfAll(CCeils::KindChannel, channelLines);
    } else if (pairedChannels) {
      // Two lists of lines 75 mm (measured across the lines) either side of
      // the channel axis, split at the main lines and merged by turns.
      const int a = NormalAngle(settings.GetGridAngle());
      const double d = (a == 90 || a == 270 || a == 180 || a == 0)
                           ? 75.0
                           : 75.0 / std::sin((90 - a) / kDegreesPerRadian);
      const float c = settings.GetChannelShift();
      LineList listA;
      LineList listB;
      int counter = 0;
      settings.SetChannelShift(static_cast<float>(c - d));
      generate(listA, 2, &counter, 1);
      settings.SetChannelShift(static_cast<float>(c + d));
      generate(listB, 2, &counter, 2);
      CLineGeneration::SplitOffsetLineAtMainLines(settings, listA);
      CLineGeneration::SplitOffsetLineAtMainLines(settings, listB);
      CLineGeneration::MergeOffsetLineLists(settings, listA, listB);
      settings.SetChannelShift(c);
      CGridCutting::SetKindOfAll(CCeils::KindChannel, channelLines);
      CLineGeneration::UpdateSegmentLengths(channelLines);
    }
    if (generated != CLineGeneration::kGenerated) {
      AdvanceAngle(settings, -90);
      break;
    }
    // A partial layout keeps the main and cross lines, which the last full
    // layout tested before it cut them into pieces; shifting could not
    // change them, so one pass is all there is.
    if (!fullLayout || CLineGeneration::HasNoCoincidentEnds(settings)) {
      AdvanceAngle(settings, -90);
      break;
    }
    // The passes are bounded: once the grid has been shifted by a whole
    // module it repeats itself. The lines of the last pass are kept.
    if (report.linePasses >= maxPasses) {
      AdvanceAngle(settings, -90);
      report.shiftCapped = true;
      break;
    }
    if (h4j4) {
      // The main lines of these systems follow the channel shift.
      settings.SetChannelShift(static_cast<float>(settings.GetChannelShift() + 1.0));
    } else {
      settings.SetGridShift(settings.GetMainRunnerShift() + 1, settings.GetCrossTeeShift());
    }
    AdvanceAngle(settings, -90);
  }
  if (generated != CLineGeneration::kGenerated) {
    ShowMessage(CLineGeneration::SpacingMessage(generated, failedDirection), IUserInterface::Ok,
                IUserInterface::Exclamation);
    report.result = Result::Refused;
    return report;
  }
  if (fullLayout) {
    for (const CDPoint& p : cellPoints) cells.AddPoint(p);
  }

  // 7. Borders, net, cross-tee split and stock lengths.
  progress.Step();
  const int angle = NormalAngle(settings.GetGridAngle());
  if (fullLayout) {
    if (options.borders) UpdateBorderSizes(settings, outline, *options.borders);
    progress.Step();
    BuildNet(cells, mainLines, crossLines, 0, 1, 0);
    progress.Step();
    // The reversal flag follows the direction in which the generator runs
    // the lines, which repeats every 180 degrees (a grid at 270 is the grid
    // at 90).
    BuildNet(cells, crossLines, mainLines, 1, 2, (angle % 180) < 90 ? 1 : 0);
    progress.Step();
    // The cells are traced from the net alone, before the lines are cut
    // into pieces: the trace uses the net up and frees it, and the pieces
    // then take the memory it held.
    cells.SetGridReady(1);
    if (options.buildPanelCells) {
      report.cellsTraced = true;
      report.cellStatus = BuildPanelCells(cells, outline, columns, settings, &system.GetPanels(),
                                          options.services, &UserInterface());
    } else {
      cells.ReleaseOldCells();
    }
    const double shortLength = system.GetShortCrossTee().GetLength();
    CGridCutting::SplitAtCrossings(settings, mainLines, crossLines, 0, 0, shortLength);
    progress.Step();
    CGridCutting::SplitAtCrossings(settings, crossLines, mainLines, 0, 1, shortLength);
    progress.Step();
    const CGridElement& channel = system.GetChannel();
    if (h4j4) {
      CGridCutting::CutMainRunners(settings, mainRunner, mainLines, mainRunner.GetLength());
      CGridCutting::CutChannels(settings, channelLines, channel.GetLength());
      CGridCutting::SetKindOfAll(CCeils::KindMainRunner, channelLines);
      CGridCutting::SetKindOfAll(CCeils::KindChannel, mainLines);
    } else if (hookOn) {
      CGridCutting::SetKindOfAll(CCeils::KindMainRunner, channelLines);
      CGridCutting::SetKindOfAll(CCeils::KindChannel, mainLines);
      CGridCutting::CutMainRunners(settings, mainRunner, channelLines, mainRunner.GetLength());
      CGridCutting::CutChannels(settings, mainLines, channel.GetLength());
    } else {
      CGridCutting::CutMainRunners(settings, mainRunner, mainLines, mainRunner.GetLength());
    }
  }

  // 8. Hanger marks. A partial layout keeps the main lines, so their marks
  // are placed again too rather than left out until the next full layout.
  progress.Step();
  settings.RemoveHangerMarks();
  if (h4j4 || hookOn) {
    CHangerPlacement::PlaceHangers(settings, channelLines, 0, 0);
  } else if (system.IsPlankLayoutWithoutGrid()) {
    CHangerPlacement::PlaceHangersWithoutGrid(settings, crossLines, 0, 0,
                                              system.GetLongCrossTee().GetItemNumber());
  } else {
    CHangerPlacement::PlaceHangers(settings, mainLines, 0, 0);
  }

  // 9. The grid is there.
  settings.SetHasGrid();

  // 10. Hook-on channels were only needed to place the hangers.
  if (hookOn) channelLines.RemoveAll();

  // 11. The half of each band beyond its middle line holds no cross tees
  // and no cells.
  if (settings.IsBandGrid() && settings.GetBandLength() > 0.0) {
    CLineGeneration::RemoveBandCrossSegments(crossLines, mainLines);
    CLineGeneration::RemoveBandCells(cells, mainLines);
  }

  // 12.
  progress.Step();
  report.result = Result::Done;

  if (report.shiftCapped) {
    ShowMessage(QCoreApplication::translate(
                    "CGridLayout",
                    "Main and cross lines still meet at their ends after the grid was shifted "
                    "%1 times by one millimetre. The last layout is kept; change the grid "
                    "shift to move the lines apart.")
                    .arg(report.linePasses - 1),
                IUserInterface::Ok, IUserInterface::Exclamation);
  }
  if (report.cellsTraced && report.cellStatus != CellTraceStatus::Complete) {
    ShowMessage(QCoreApplication::translate(
                    "CGridLayout",
                    "Not every panel cell of the room could be traced. The panel count of this "
                    "ceiling system is incomplete."),
                IUserInterface::Ok, IUserInterface::Exclamation);
  }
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
