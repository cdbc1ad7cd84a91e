#pragma once
// Opening and saving a project as the user sees it: the questions the
// document leaves to its window (convert an older file, where to save, save
// the changes) asked through the user-interface seam, and what the document
// reports shown there.

#include <QString>

class CQuantoraDoc;

namespace projectprompts {

// Whether an older project file may be converted to the new version
// (OK/Cancel).
bool AskToConvert();
// Opens `path` into `doc`, converting an older file only after the user
// agreed, and shows what the open reports. FALSE when the file was not
// opened.
bool Open(CQuantoraDoc& doc, const QString& path);
// Saves to `path`, or to the file the user chooses when it is empty (a name
// without extension gets ".quantora"); shows why a save failed.
bool Save(CQuantoraDoc& doc, const QString& path);
// TRUE when the project may close: nothing to save, the save prompt is off,
// the user declined, or the save succeeded.
bool SaveModified(CQuantoraDoc& doc);
// The name the project's window and the save prompt show: its title, or
// "Untitled" in the user's language for a project never saved.
QString DisplayTitle(const CQuantoraDoc& doc);
// The file type of projects in the file choices, in the user's language.
QString FileFilter();

}  // namespace projectprompts
