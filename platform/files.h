#pragma once
// File helpers: atomic writes, existence tests and the per-user data folder.

#include <QByteArray>
#include <QString>

class CUserMessages;

namespace files {

// Writes `data` to a temporary file beside `path` and renames it into place;
// on failure the previous file stays whole and `error` says why.
bool WriteFileAtomic(const QString& path, const QByteArray& data, QString* error = nullptr);

// TRUE when an entry exists at `path`.
bool FileExists(const QString& path);
// FALSE for an empty path, else FileExists.
bool PathExists(const QString& path);

// The per-user data folder "<data>/Quantora/Ceiling Quantora 3.2", created when
// missing ($XDG_DATA_HOME or ~/.local/share as <data>). Empty when it cannot
// be created, which is reported (ReportUserMessages) with the system error.
QString GetUserDataFolder();
// The same as a flag: TRUE and `folder` set, or FALSE with `folder` untouched.
bool GetUserDataFolder(QString& folder);
// The same, adding the message to `messages` instead of reporting it.
bool GetUserDataFolder(QString& folder, CUserMessages& messages);

// Copies folder/name into the per-user data folder's `subfolder` (created when
// missing); an existing target is kept unless `overwrite`. The copy goes
// through a temporary file, so a target is either whole or absent. `name` and
// `subfolder` must be single names. FALSE, with its message added to
// `messages`, when it fails.
bool CopyFileToUserFolder(const QString& sourceFolder, const QString& name,
                          const QString& subfolder, bool overwrite, CUserMessages& messages);
// Copies every file (not folders) matching `pattern` ("*.*" means all); a
// message for each failure.
bool CopyFolderToUserFolder(const QString& sourceFolder, const QString& subfolder,
                            const QString& pattern, bool overwrite, CUserMessages& messages);

}  // namespace files
