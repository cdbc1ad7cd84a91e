#pragma once
// Cutting the generated grid lines into the pieces that are installed:
// cross tees between crossings, main runners and channels in stock lengths.

#include <QString>
#include <cstdint>

#include "ceiling/gridsettings.h"

class CGridElement;
class CUserMessages;

class CGridCutting {
 public:
  // Cuts the pieces of kind `kindA` of `a` where pieces of kind `kindB` of
  // `b` cross them (touching ends and parallel overlaps do not cut). The
  // pieces become long (2) or short (3) cross tees by their length against
  // `shortLength` + 5 mm (always long in a plank system); pieces of other
  // kinds are copied as main runners (kind 1). Each crossed piece of `b` has
  // its length field limited to the distance from its start to its nearest
  // crossing. The crossings are taken in their order along each piece.
  static void SplitAtCrossings(const CGridSettings& settings, CGridSettings::LineList& a,
                               CGridSettings::LineList& b, uint8_t kindA, uint8_t kindB,
                               double shortLength);
  // Cuts the main-runner pieces (kind 1) of `list` into stock lengths whose
  // cross-tee slots fall on the cross lines, carrying each offcut to the next
  // piece. A stock length of 0 leaves the list as it is. A stock length that
  // cannot be cut (negative, below 2 mm or not a number) is refused: the
  // list stays as it is, the result is false and the reason is added to
  // `messages` when given.
  static bool CutMainRunners(const CGridSettings& settings, const CGridElement& element,
                             CGridSettings::LineList& list, double stock,
                             CUserMessages* messages = nullptr);
  // The same with the element's slot texts given directly.
  static bool CutMainRunners(const CGridSettings& settings, const QString& endSlots,
                             const QString& middleSlots, CGridSettings::LineList& list,
                             double stock, CUserMessages* messages = nullptr);
  // Cuts the channel pieces (kind 7) into stock lengths, carrying offcuts;
  // every piece of the result has state 1. Stock lengths as above.
  static bool CutChannels(const CGridSettings& settings, CGridSettings::LineList& list,
                          double stock, CUserMessages* messages = nullptr);
  static void SetKindOfAll(uint8_t kind, CGridSettings::LineList& list);

  // Shortest stock length that can be cut: each step along a piece moves by
  // whole millimetres per axis, so shorter steps could stand still.
  static constexpr double kMinStockLength = 2.0;
};
