// The results pane's own commands.
#include "results/ui/resultscommands.h"

QUANTORA_COMMANDS(resultscommands,
                  {
                      {32852, "&Export Results...", "Save the results page as text or HTML",
                       "Export Results", "document-save-as"},
                      {32876, "Print Active Results Page", "Print the results page shown",
                       "Print Active Results Page", "document-print"},
                      {32925, "Send By &Email...", "Send the results page by e-mail",
                       "Send By Email", "mail-send"},
                  })

bool ResultsCommandsDefined() { return resultscommands_commands_defined; }
