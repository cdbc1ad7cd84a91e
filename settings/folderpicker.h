#pragma once
// The folder picker of the option pages.

#include <QString>

// Lets the user choose a folder, starting at *folder. When the user confirms
// an existing folder its path replaces *folder and the result is TRUE; on
// Cancel, or when the choice is not an existing folder, *folder is left as it
// was and the result is FALSE.
bool BrowseForFolder(QString* folder);
