#pragma once
// The element property sheet "Ceiling Items" as the ceiling-system dialogs
// call it. The sheet itself lives with the element pages; it installs its
// runner here, so these dialogs depend on no window.

#include <QString>
#include <functional>

class CGridSystem;
class CQuantoraDoc;

namespace itemssheet {

// Start pages: 1 main runner, 2 channel, 3 long cross tee, 4 short cross
// tee, 5 panels, 6 hangers, 7 perimeter, otherwise an accessory type.
// Result: 1 when confirmed, 2 when no sheet was shown, else cancelled.
using Runner = std::function<int(CQuantoraDoc& document, CGridSystem& system,
                                 const QString& panelFilter, int startPage)>;
void SetRunner(Runner runner);

// Runs the sheet for `system`; 2 without a runner or a system.
int Show(CQuantoraDoc& document, CGridSystem* system, const QString& panelFilter, int startPage);

// The panel filter that shows every product range: string 17729 "All".
QString AllFilter();

}  // namespace itemssheet
