#pragma once
// The optional diagnostic log "quantora_log.txt" in the per-user data folder
// (the program's folder is not writable on Linux).
// It is switched on by the profile value GENERAL_OPTIONS/LOGGING_ENABLED = 1,
// opened once at start-up and flushed after every entry. Logging never
// reports a failure: a log that cannot be opened simply stays off. What is
// logged are diagnostics of the drawing (sizes, zoom) and the libraries' own
// texts of failed online work (update check, e-mail), never user data.

#include <QDateTime>
#include <QString>

// Opens the log for appending when the switch is 1; otherwise (or when the
// file cannot be opened) the log stays closed. Calling it again re-reads the
// switch.
void OpenLogFile();
// The same with the switch as read (the application's constructor reads it
// itself, before the application can be asked).
void OpenLogFile(int loggingEnabled);
// Appends one entry: the time stamp prefix, the text and a line break.
// Nothing happens while the log is closed.
void WriteLog(const QString& text);
void CloseLogFile();
bool IsLogOpen();

// Full path of the log file; empty when the data folder is not available.
QString LogFilePath();
// "[month/day/year-hour:minute:second:millisecond] " without leading zeros.
QString FormatLogPrefix(const QDateTime& time);
