/*
 * Keeps one process-wide runner, which the element pages install and Show calls; Show returns 2
 * without a system or a runner.
 */
#include "systemdialogs/itemssheet.h"

#include "platform/stringtable.h"

namespace itemssheet {
namespace {

Runner& TheRunner() {
  static Runner runner;
  return runner;
}

}  // namespace

void SetRunner(Runner runner) { TheRunner() = std::move(runner); }

int Show(CQuantoraDoc& document, CGridSystem* system, const QString& panelFilter, int startPage) {
  if (!system || !TheRunner()) return 2;
  return TheRunner()(document, *system, panelFilter, startPage);
}

QString AllFilter() {
  const QString all = CStringTable::Load(17729);
  return all.isEmpty() ? QStringLiteral("All") : all;
}

}  // namespace itemssheet
