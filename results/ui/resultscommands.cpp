// The results pane's own commands.
#include "results/ui/resultscommands.h"

namespace {
using Command = CCommandDefinition;
}

// Each of the three commands carries its id, menu text, status text, tooltip and an icon given as
// a theme name and a resource path joined by '|'. Each .In places the command in a menu or toolbar
// at the given position, so the pane's toolbar holds the buttons in the order 101, 102, 104.
QUANTORA_COMMANDS(resultscommands,
                  {
                      Command{32852, "&Export Results...", "Save the results page as text or HTML",
                              "Export Results", "document-save-as|:/results/export.svg"}
                          .In("Results", 306)
                          .In("toolbar/resultsPane", 101),
                      Command{32876, "Print Active Results Page", "Print the results page shown",
                              "Print Active Results Page", "document-print|:/results/print.svg"}
                          .In("toolbar/resultsPane", 102),
                      Command{32925, "Send By &Email...", "Send the results page by e-mail",
                              "Send By Email", "mail-send|:/results/mail.svg"}
                          .In("Results", 307)
                          .In("toolbar/resultsPane", 104),
                  })

bool ResultsCommandsDefined() { return resultscommands_commands_defined; }
