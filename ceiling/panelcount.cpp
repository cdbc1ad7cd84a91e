#include "ceiling/panelcount.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ceiling/cellgeometry.h"
#include "ceiling/services.h"
#include "platform/stringtable.h"
#include "platform/uiseam.h"

QUANTORA_STRINGS(panelcount, {{18500, "Calculating results ..."}})

namespace {

// A piece may be this much larger than the offcut it is cut from.
constexpr double kPackingSlack = 1.0;

// Whether a piece of pw x ph fits an offcut of cw x ch upright, or turned,
// with the packing slack.
bool FitsUpright(float cw, float ch, float pw, float ph) {
  return pw <= cw + kPackingSlack && ph <= ch + kPackingSlack;
}

bool Fits(float cw, float ch, float pw, float ph) {
  return FitsUpright(cw, ch, pw, ph) || FitsUpright(cw, ch, ph, pw);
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
void AppendLeftovers(CPanelOffcuts& into, float cw, float ch, float pw, float ph) {
  const float a = (cw - pw) * ch;
  const float b = (ch - ph) * cw;
  if (b < a) {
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
  const Offcut& o = m_slots[static_cast<size_t>(slot)];
  if (m_held[static_cast<size_t>(slot)])
    m_maxima.Set(slot, {std::min(o.width, o.height), std::max(o.width, o.height)});
  else
    m_maxima.Clear(slot);
}

int CPanelOffcuts::FindFirstFit(float w, float h) const {
  if (m_count == 0) return -1;
  const float shortSide = std::min(w, h);
  const float longSide = std::max(w, h);
  return m_maxima.FindFirst(
      // Whatever fits has a shorter side and a longer side at least this large.
      [&](const std::array<float, 2>& most) {
        return shortSide <= most[0] + kPackingSlack && longSide <= most[1] + kPackingSlack;
      },
      [&](int slot) {
        const Offcut& o = m_slots[static_cast<size_t>(slot)];
        return Fits(o.width, o.height, shortSide, longSide);
      });
}

std::vector<CPanelOffcuts::Offcut> CPanelOffcuts::Items() const {
  std::vector<Offcut> items;
  for (size_t i = 0; i < m_slots.size(); ++i)
    if (m_held[i]) items.push_back(m_slots[i]);
  return items;
}

// ---- cutting ---------------------------------------------------------------

bool FitPieceIntoOffcut(CFPoint container, CFPoint piece, CPanelOffcuts* from, int slot,
                        CPanelOffcuts* into) {
  const float cw = container.x;
  const float ch = container.y;
  float pw = piece.x;
  float ph = piece.y;
  // The upright way is always tried first.
  if (!FitsUpright(cw, ch, pw, ph)) {
    if (!FitsUpright(cw, ch, ph, pw)) return false;
    std::swap(pw, ph);
  }
  if (from && slot >= 0) from->Remove(slot);
  if (into) AppendLeftovers(*into, cw, ch, pw, ph);
  return true;
}

namespace {

bool FitSizeIntoOffcuts(CPanelOffcuts& first, CPanelOffcuts& second, const CFPoint& size,
                        bool small) {
  if (small) {
    const int slot = second.FindFirstFit(size.x, size.y);
    if (slot >= 0) {
      const CPanelOffcuts::Offcut o = second.At(slot);
      return FitPieceIntoOffcut(CFPoint(o.width, o.height), size, &second, slot, &second);
    }
  }
  const int slot = first.FindFirstFit(size.x, size.y);
  if (slot < 0) return false;
  const CPanelOffcuts::Offcut o = first.At(slot);
  return FitPieceIntoOffcut(CFPoint(o.width, o.height), size, &first, slot, &second);
}

}  // namespace

bool FitIntoOffcuts(CPanelOffcuts& first, CPanelOffcuts& second, const CCell* piece, bool small) {
  if (!piece) return false;
  return FitSizeIntoOffcuts(first, second, PieceSize(*piece), small);
}

// ---- counts ----------------------------------------------------------------

PanelPiece PanelPieceOf(double area, float panelArea) {
  if (panelArea - 10.0 <= area && area <= panelArea + 10.0) return PanelPiece::Whole;
  if (area <= 0.0) return PanelPiece::Skipped;
  return area < panelArea / 5 ? PanelPiece::Small : PanelPiece::Cut;
}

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

  int i = 0;
  for (const auto& cell : cells.GetCells()) {
    // About ten steps per count, each a tenth of the cells, so that the bar
    // fills; none with fewer than ten cells.
    if (step > 0) {
      const float q = static_cast<float>(i) / static_cast<float>(step);
      if (q == std::floor(q)) ui.StepProgress(step);
    }
    ++i;
    const bool counts =
        services ? services->SharesPanel(cell->GetType(), code) : cell->GetType() == code;
    if (!counts) continue;
    if (services) {
      CService* service = services->FindByType(cell->GetType());
      if (service && service != own) service->SetMarked(1);
    }
    const PanelPiece kind = PanelPieceOf(GetArea(*cell), panelArea);
    if (kind == PanelPiece::Whole) {
      ++n;
      continue;
    }
    if (kind == PanelPiece::Skipped) continue;
    // The piece turned into the grid's axes, cut from the first offcut that
    // holds it, or else from a new panel; a piece larger than a panel both
    // ways leaves no offcut.
    CCell piece(*cell);
    Rotate(piece, angle);
    const CFPoint size = PieceSize(piece);
    if (FitSizeIntoOffcuts(first, second, size, kind == PanelPiece::Small)) continue;
    ++n;
    FitPieceIntoOffcut(CFPoint(width, length), size, nullptr, -1, &first);
  }
  if (own) own->SetMarked(1);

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

bool IsInAreaRange(double area, int lowPercent, int highPercent, double panelArea) {
  const double p = area / panelArea * 100;
  return lowPercent < p && p <= highPercent;
}

int CountCellsInAreaRange(const CCells& cells, int lowPercent, int highPercent, double panelArea,
                          double* areaSum) {
  if (areaSum) *areaSum = 0.0;
  int counted = 0;
  for (const auto& cell : cells.GetCells()) {
    const double a = std::fabs(GetArea(*cell));
    if (IsInAreaRange(a, lowPercent, highPercent, panelArea)) {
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
  for (const auto& cell : cells.GetCells()) {
    const double a = std::fabs(GetArea(*cell));
    for (int i = 0; i < count; ++i) {
      if (IsInAreaRange(a, lowPercent[i], highPercent[i], panelArea)) {
        ++counted[i];
        areaSum[i] += a;
      }
    }
  }
}

bool IsFullCell(double area, double panelArea) { return !(area < panelArea - 0.05 * panelArea); }

bool AreSelectedCellsFull(const CCells& cells, double panelArea) {
  for (const CCell* cell : cells.GetSelection())
    if (!IsFullCell(GetArea(*cell), panelArea)) return false;
  return true;
}
