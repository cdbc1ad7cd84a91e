#pragma once
// How many panels the traced cells need: whole cells take a panel each, cut
// pieces are cut first-fit from the offcuts of panels already opened. Also
// the area-range counts of the cut-piece rows and the whole-panel test of the
// selection.

#include <cstdint>
#include <vector>

#include "ceiling/cells.h"
#include "geometry/fpoint.h"
#include "geometry/slotmaxima.h"

class CServices;

// How the panel count takes a cell of `area` mm2 for a panel of `panelArea`
// (held as a float, as the count holds it): a whole panel within 10 mm2 of
// it, nothing at no area, a small piece below a fifth of the panel (small
// pieces may be cut from the offcuts of offcuts), else a cut piece.
enum class PanelPiece { Whole, Skipped, Small, Cut };
PanelPiece PanelPieceOf(double area, float panelArea);

// Number of panels of W x L needed for the cells of type `code`. Pieces are
// turned by -`angle` degrees into the grid's axes before they are packed.
// `offcutCount` receives the number of offcut rectangles left over, `waste`
// their area in whole mm2. Marks the services that took part.
int CountPanels(const CCells& cells, double width, double length, double* offcutCount,
                double* waste, uint8_t code, int angle, CServices* services);

// Whether a cell of `area` mm2 (its absolute area) lies above `lowPercent`
// and at most at `highPercent` of the panel area: the area in percent of
// the panel, as worked out in doubles, is compared with the two bounds.
bool IsInAreaRange(double area, int lowPercent, int highPercent, double panelArea);

// Number of cells whose area lies above `lowPercent` and at most at
// `highPercent` of the panel area; `areaSum` receives their summed area.
int CountCellsInAreaRange(const CCells& cells, int lowPercent, int highPercent, double panelArea,
                          double* areaSum);
// The same for `count` ranges at once, in one walk over the cells: range i
// runs above `lowPercent[i]` up to `highPercent[i]`; its count goes to
// `counted[i]` and its summed area to `areaSum[i]`.
void CountCellsInAreaRanges(const CCells& cells, int count, const int* lowPercent,
                            const int* highPercent, double panelArea, int* counted,
                            double* areaSum);

// Whether a cell of signed `area` takes a light that needs a whole panel:
// it is not below the panel area less 5 % of it.
bool IsFullCell(double area, double panelArea);
// FALSE as soon as a selected cell is smaller than 95 % of the panel area.
bool AreSelectedCellsFull(const CCells& cells, double panelArea);

// The offcut rectangles of one count, in the order they were made. Each
// offcut keeps its slot (a stable position) until it is removed; removing one
// keeps the order of the others. The first offcut that holds a piece is found
// without walking the offcuts that cannot hold it.
class CPanelOffcuts {
 public:
  struct Offcut {
    float width;
    float height;
  };
  // Appends at the tail; returns the new offcut's slot.
  int Append(float width, float height);
  void Remove(int slot);
  const Offcut& At(int slot) const { return m_slots[static_cast<size_t>(slot)]; }
  // Slot of the first offcut, in list order, that holds a piece of w x h
  // upright or turned with 1 mm of slack; -1 when none does.
  int FindFirstFit(float w, float h) const;
  // The offcuts still held, in order.
  std::vector<Offcut> Items() const;
  int GetCount() const { return m_count; }
  bool IsEmpty() const { return m_count == 0; }

 private:
  void Update(int slot);

  std::vector<Offcut> m_slots;
  std::vector<char> m_held;
  // The largest shorter and longer side held below each node.
  CSlotMaxima<float, 2> m_maxima;
  int m_count = 0;
};

// Cuts a piece of `piece` size from a rectangle of `container` size, upright
// when it fits that way (1 mm of slack) or else turned. The offcut at `slot`
// of `from` (when both are given) is removed, and the two leftovers are
// appended to `into` (when given): the larger of the two full-length strips
// stays whole, the full-width one on a tie. FALSE, nothing changed, when the
// piece fits neither way.
bool FitPieceIntoOffcut(CFPoint container, CFPoint piece, CPanelOffcuts* from, int slot,
                        CPanelOffcuts* into);
// Cuts `piece` from the first offcut that holds it: small pieces look in the
// second-cut offcuts first, then in the first-cut ones; other pieces only in
// the first-cut ones. Leftovers go to the second-cut offcuts.
bool FitIntoOffcuts(CPanelOffcuts& first, CPanelOffcuts& second, const CCell* piece, bool small);
