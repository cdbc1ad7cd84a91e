/*
 * Keeps one maker per pane in a function-local static array, with the drawing view at index 0 and
 * the results pane at 1. SetMaker replaces any earlier maker for that pane.
 */
#include "platform/ui/projectpanes.h"

namespace {
CProjectPanes::Maker& MakerOf(CProjectPanes::Pane pane) {
  static CProjectPanes::Maker makers[2];
  return makers[pane == CProjectPanes::ResultsPane ? 1 : 0];
}
}  // namespace

void CProjectPanes::SetMaker(Pane pane, Maker maker) { MakerOf(pane) = std::move(maker); }

bool CProjectPanes::HasMaker(Pane pane) { return static_cast<bool>(MakerOf(pane)); }

QWidget* CProjectPanes::Create(Pane pane, CQuantoraDoc& document, QWidget* parent) {
  const Maker& maker = MakerOf(pane);
  return maker ? maker(document, parent) : nullptr;
}
