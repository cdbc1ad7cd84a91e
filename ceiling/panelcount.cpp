#include "ceiling/panelcount.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ceiling/cellgeometry.h"
#include "ceiling/services.h"
#include "geometry/tolerance.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"

QUANTORA_STRINGS(panelcount, {{18500, "Calculating results ..."}})

namespace {

constexpr float kNothingHeld = -std::numeric_limits<float>::infinity();

// A piece may be this much larger than the offcut it is cut from.
constexpr double kPackingSlack = 1.0;

// Whether a piece of pw x ph fits an offcut of cw x ch upright, or turned,
// with the packing slack and `slack` on top.
bool FitsUpright(float cw, float ch, float pw, float ph, double slack) {
  return pw - kPackingSlack <= cw + slack && ph - kPackingSlack <= ch + slack;
}

bool Fits(float cw, float ch, float pw, float ph, double slack) {
  return FitsUpright(cw, ch, pw, ph, slack) || FitsUpright(cw, ch, ph, pw, slack);
}

// Width and height of the bounding box of a piece.
CFPoint PieceSize(const CCell& piece) {
  CFPoint min;
  CFPoint max;
  GetBoundingRect(piece, min, max, nullptr, true);
  return CFPoint(std::fabs(max.x - min.x), std::fabs(max.y - min.y));
}

// Cuts pw x ph from the corner of cw x ch and appends the two leftovers,
// keeping the larger full-length strip whole (the full-width one on a tie).
// Strips whose areas differ by no more than sides `slack` off their lengths
// make are a tie.
void AppendLeftovers(CPanelOffcuts& into, float cw, float ch, float pw, float ph, double slack) {
  const float a = (cw - pw) * ch;
  const float b = (ch - ph) * cw;
  if (b < a - slack * (static_cast<double>(cw) + ch)) {
    into.Append(cw - pw, ch);
    into.Append(pw, ch - ph);
  } else {
    into.Append(cw - pw, ph);
    into.Append(cw, ch - ph);
  }
}

}  // namespace

// ---- offcut list -----------------------------------------------------------

int CPanelOffcuts::Append(float width, float height) {
  // An offcut is a rectangle from the origin: a negative side counts as 0.
  const Offcut o{std::max(width, 0.0f), std::max(height, 0.0f)};
  if (static_cast<int>(m_slots.size()) == m_leaves) {
    m_leaves = m_leaves == 0 ? 16 : m_leaves * 2;
    m_maxShort.assign(2 * static_cast<size_t>(m_leaves), kNothingHeld);
    m_maxLong.assign(2 * static_cast<size_t>(m_leaves), kNothingHeld);
    for (int i = 0; i < static_cast<int>(m_slots.size()); ++i) Update(i);
  }
  m_slots.push_back(o);
  m_held.push_back(1);
  ++m_count;
  const int slot = static_cast<int>(m_slots.size()) - 1;
  Update(slot);
  return slot;
}

void CPanelOffcuts::Remove(int slot) {
  if (slot < 0 || slot >= static_cast<int>(m_slots.size()) || !m_held[static_cast<size_t>(slot)])
    return;
  m_held[static_cast<size_t>(slot)] = 0;
  --m_count;
  Update(slot);
}

void CPanelOffcuts::Update(int slot) {
  size_t node = static_cast<size_t>(m_leaves + slot);
  const Offcut& o = m_slots[static_cast<size_t>(slot)];
  const bool held = m_held[static_cast<size_t>(slot)] != 0;
  m_maxShort[node] = held ? std::min(o.width, o.height) : kNothingHeld;
  m_maxLong[node] = held ? std::max(o.width, o.height) : kNothingHeld;
  for (node /= 2; node >= 1; node /= 2) {
    m_maxShort[node] = std::max(m_maxShort[2 * node], m_maxShort[2 * node + 1]);
    m_maxLong[node] = std::max(m_maxLong[2 * node], m_maxLong[2 * node + 1]);
  }
}

int CPanelOffcuts::Descend(int node, float shortSide, float longSide, double slack) const {
  const size_t n = static_cast<size_t>(node);
  // Whatever fits has a shorter side and a longer side at least this large.
  if (!(shortSide - kPackingSlack <= m_maxShort[n] + slack &&
        longSide - kPackingSlack <= m_maxLong[n] + slack))
    return -1;
  if (node >= m_leaves) {
    const int slot = node - m_leaves;
    const Offcut& o = m_slots[static_cast<size_t>(slot)];
    return Fits(o.width, o.height, shortSide, longSide, slack) ? slot : -1;
  }
  const int left = Descend(2 * node, shortSide, longSide, slack);
  return left >= 0 ? left : Descend(2 * node + 1, shortSide, longSide, slack);
}

int CPanelOffcuts::FindFirstFit(float w, float h, double slack) const {
  if (m_count == 0) return -1;
  return Descend(1, std::min(w, h), std::max(w, h), slack);
}

std::vector<CPanelOffcuts::Offcut> CPanelOffcuts::Items() const {
  std::vector<Offcut> items;
  for (size_t i = 0; i < m_slots.size(); ++i)
    if (m_held[i]) items.push_back(m_slots[i]);
  return items;
}

// ---- cutting ---------------------------------------------------------------

bool FitPieceIntoOffcut(CFPoint container, CFPoint piece, CPanelOffcuts* from, int slot,
                        CPanelOffcuts* into, double slack) {
  const float cw = container.x;
  const float ch = container.y;
  float pw = piece.x;
  float ph = piece.y;
  // The upright way is always tried first.
  if (!FitsUpright(cw, ch, pw, ph, slack)) {
    if (!FitsUpright(cw, ch, ph, pw, slack)) return false;
    std::swap(pw, ph);
  }
  if (from && slot >= 0) from->Remove(slot);
  if (into) AppendLeftovers(*into, cw, ch, pw, ph, slack);
  return true;
}

namespace {

bool FitSizeIntoOffcuts(CPanelOffcuts& first, CPanelOffcuts& second, const CFPoint& size,
                        bool small, double slack) {
  if (small) {
    const int slot = second.FindFirstFit(size.x, size.y, slack);
    if (slot >= 0) {
      const CPanelOffcuts::Offcut o = second.At(slot);
      return FitPieceIntoOffcut(CFPoint(o.width, o.height), size, &second, slot, &second, slack);
    }
  }
  const int slot = first.FindFirstFit(size.x, size.y, slack);
  if (slot < 0) return false;
  const CPanelOffcuts::Offcut o = first.At(slot);
  return FitPieceIntoOffcut(CFPoint(o.width, o.height), size, &first, slot, &second, slack);
}

}  // namespace

bool FitIntoOffcuts(CPanelOffcuts& first, CPanelOffcuts& second, const CCell* piece, bool small,
                    double slack) {
  if (!piece) return false;
  return FitSizeIntoOffcuts(first, second, PieceSize(*piece), small, slack);
}

// ---- counts ----------------------------------------------------------------

namespace {

// How far a cell may stand off a bound and still be taken as on it: a side
// the bound allowance (its walls and the lines around it may stand a
// corner's tolerance off their places), and its area the area that the
// allowance sweeps along its longest side. The allowance is taken at the
// reach of all the cells counted together, so that every piece of one size
// gets the same rule.
struct CellSlack {
  double side = 0.0;
  double area = 0.0;
};

// The largest |x| or |y| of the corners of `cells`.
template <class Cells>
double ReachOfCells(const Cells& cells) {
  double reach = 0.0;
  for (const auto& cell : cells) {
    for (const CCellCorner& c : cell->GetCorners()) {
      reach = std::max(
          {reach, std::fabs(static_cast<double>(c.x)), std::fabs(static_cast<double>(c.y))});
    }
  }
  return reach;
}

CellSlack SlackOf(const CCell& cell, double allowance) {
  const auto corners = cell.GetCorners();
  if (corners.empty()) return {};
  double longest = 0.0;
  const CCellCorner* prev = &corners.back();
  for (const CCellCorner& cur : corners) {
    const double dx = static_cast<double>(cur.x) - prev->x;
    const double dy = static_cast<double>(cur.y) - prev->y;
    longest = std::max(longest, std::sqrt(dx * dx + dy * dy));
    prev = &cur;
  }
  return {allowance, allowance * longest};
}

}  // namespace

int CountPanels(const CCells& cells, double width, double length, double* offcutCount,
                double* waste, uint8_t code, int angle, CServices* services) {
  const float panelArea = static_cast<float>(width * length);
  CService* own = services ? services->FindByType(code) : nullptr;
  int n = 0;
  CPanelOffcuts first;
  CPanelOffcuts second;

  const int cellCount = static_cast<int>(cells.GetCells().GetCount());
  const int step = cellCount / 10;
  IUserInterface& ui = UserInterface();
  ui.BeginProgress(CStringTable::Load(18500), cellCount);

  const double allowance = BoundAllowanceAt(ReachOfCells(cells.GetCells()));
  // The cut pieces in list order: their sizes turned into the grid's axes.
  struct Piece {
    CFPoint size;
    bool small;
  };
  std::vector<Piece> pieces;
  int i = 0;
  for (const auto& cell : cells.GetCells()) {
    // About ten steps per count; none with fewer than ten cells.
    if (step > 0) {
      const float q = static_cast<float>(i) / static_cast<float>(step);
      if (q == std::floor(q)) ui.StepProgress(1);
    }
    ++i;
    const bool counts =
        services ? services->SharesPanel(cell->GetType(), code) : cell->GetType() == code;
    if (!counts) continue;
    if (services) {
      CService* service = services->FindByType(cell->GetType());
      if (service && service != own) service->SetMarked(1);
    }
    const double a = GetArea(*cell);
    if (panelArea - 10.0 <= a && a <= panelArea + 10.0) {
      ++n;
      continue;
    }
    if (a <= 0.0) continue;
    CCell piece(*cell);
    Rotate(piece, angle);
    // A piece within the allowance of a fifth of the panel is taken as that.
    pieces.push_back({PieceSize(piece), a + SlackOf(*cell, allowance).area < panelArea / 5});
  }
  if (own) own->SetMarked(1);

  // Pieces of one size cut where the numbers lie differently come out a
  // float step or two apart: they are given one size, so that each is cut
  // as the others are.
  std::vector<float> sides;
  sides.reserve(2 * pieces.size());
  for (const Piece& p : pieces) sides.insert(sides.end(), {p.size.x, p.size.y});
  std::sort(sides.begin(), sides.end());
  const double noise = 2.0 * NoiseStepAt(ReachOfCells(cells.GetCells()));
  std::vector<float> runs;
  for (const float side : sides)
    if (runs.empty() || side - static_cast<double>(runs.back()) > noise) runs.push_back(side);
  const auto unified = [&runs](float side) {
    return *(std::upper_bound(runs.begin(), runs.end(), side) - 1);
  };
  for (Piece& p : pieces) {
    const CFPoint size(unified(p.size.x), unified(p.size.y));
    // A piece within the allowance of an offcut it fits with the packing
    // slack is cut from it.
    if (FitSizeIntoOffcuts(first, second, size, p.small, allowance)) continue;
    // A new panel; a piece larger than a panel both ways leaves no offcut.
    ++n;
    FitPieceIntoOffcut(CFPoint(width, length), size, nullptr, -1, &first, allowance);
  }

  double sum = 0.0;
  int k = 0;
  for (const CPanelOffcuts* list : {&first, &second}) {
    for (const auto& o : list->Items()) {
      sum += static_cast<double>(o.width) * o.height;
      ++k;
    }
  }
  if (sum < 0.0) sum = 0.0;
  if (offcutCount) *offcutCount = k;
  if (waste) *waste = std::trunc(sum);
  ui.EndProgress();
  return n;
}

namespace {

// Whether a cell of area `a` (and `slack`) is above `low` and at most `high`
// percent of `panelArea`.
bool InRange(double a, double slack, int low, int high, double panelArea) {
  return a - slack > low * panelArea / 100 && a - slack <= high * panelArea / 100;
}

}  // namespace

int CountCellsInAreaRange(const CCells& cells, int lowPercent, int highPercent, double panelArea,
                          double* areaSum) {
  if (areaSum) *areaSum = 0.0;
  int counted = 0;
  const double allowance = BoundAllowanceAt(ReachOfCells(cells.GetCells()));
  for (const auto& cell : cells.GetCells()) {
    const double a = std::fabs(GetArea(*cell));
    if (InRange(a, SlackOf(*cell, allowance).area, lowPercent, highPercent, panelArea)) {
      ++counted;
      if (areaSum) *areaSum += a;
    }
  }
  return counted;
}

void CountCellsInAreaRanges(const CCells& cells, int count, const int* lowPercent,
                            const int* highPercent, double panelArea, int* counted,
                            double* areaSum) {
  for (int i = 0; i < count; ++i) {
    counted[i] = 0;
    areaSum[i] = 0.0;
  }
  const double allowance = BoundAllowanceAt(ReachOfCells(cells.GetCells()));
  for (const auto& cell : cells.GetCells()) {
    const double a = std::fabs(GetArea(*cell));
    const double slack = SlackOf(*cell, allowance).area;
    for (int i = 0; i < count; ++i) {
      if (InRange(a, slack, lowPercent[i], highPercent[i], panelArea)) {
        ++counted[i];
        areaSum[i] += a;
      }
    }
  }
}

bool AreSelectedCellsFull(const CCells& cells, double panelArea) {
  // A cell within the allowance of 95 % of the panel is taken as that.
  const double allowance = BoundAllowanceAt(ReachOfCells(cells.GetCells()));
  for (const CCell* cell : cells.GetSelection())
    if (GetArea(*cell) + SlackOf(*cell, allowance).area < panelArea - 0.05 * panelArea)
      return false;
  return true;
}
