#pragma once
// The record of how the program is used: the products chosen for ceiling
// systems, month by month, appended to "temphist.txt" in the per-user data
// folder while the program runs.
//
// The file is single-byte text with CR LF line ends; columns are separated
// by tabs and every line ends with a tab:
//   #HISTORY_BEGIN<tab>
//   01.<mm>.<yyyy><tab>S<tab><item number><tab><kind><tab><tab>
//   <dd>.<mm>.<yyyy><tab>T<tab><minutes of one run><tab>
// (a monthly record carries the first day of the current month; other
// records the day itself).
//
// Records are appended from the user-interface thread while an upload may
// run on another: the file is only ever replaced whole under one lock, and an
// upload removes exactly the lines it sent, so a record added meanwhile stays.
// The file is capped; records beyond the cap are dropped until an upload
// empties it.

#include <QByteArrayList>
#include <QDate>
#include <QString>
#include <ctime>
#include <memory>
#include <mutex>
#include <vector>

#include "online/histinfo.h"

class CHttpClient;

// The values of the USER element of the upload document.
struct CHistoryUser {
  QString number;    // IDENTNUMER
  QString language;  // LANGUAGE_PROGRAM
  QString market;    // DATABASE_OPTIONS\COUNTRY
  QString buildId;   // the program's product version "%u,%u,%u,%u"
};

using CHistInfoList = std::vector<std::unique_ptr<CHistInfo>>;

class CUsageHistory {
 public:
  static constexpr const char* kFileName = "temphist.txt";
  static constexpr const char* kHeader = "#HISTORY_BEGIN";
  static constexpr qint64 kMaxFileSize = 1024 * 1024;

  CUsageHistory();
  // Appends the time record of the run.
  virtual ~CUsageHistory();
  CUsageHistory(const CUsageHistory&) = delete;
  CUsageHistory& operator=(const CUsageHistory&) = delete;

  // The history file becomes folder/temphist.txt; it is created with its
  // header when it does not exist yet.
  void SetHistoryFolder(const QString& folder);
  // Creates or empties the file and writes the header line. FALSE, silently,
  // when the file cannot be written.
  bool CreateHistoryFile();
  // Appends "<date><tab><record><tab>" to an existing history file; nothing
  // when the folder is not known yet or the file is missing or unreadable.
  // The date is today's, or the first of the month with `monthly`.
  bool AddRecord(const QString& record, bool monthly);
  // The same with the given day in place of today.
  bool AddRecord(const QString& record, bool monthly, const QDate& today);

  // Appends the time record of this run (once: the destructor then adds none).
  bool AppendRunTime();
  // Appends the time record of a run that began at `start` and ends at
  // `end`: the whole minutes plus one.
  bool AddTimeRecord(std::time_t start, std::time_t end, const QDate& today);

  QString GetHistoryFile() const { return m_historyFile; }
  std::time_t GetStartTime() const { return m_startTime; }
  bool IsNewVersionAvailable() const { return m_newVersion != 0; }
  // Nothing in the program sets the flag; tests do.
  void SetNewVersionAvailable(bool on) { m_newVersion = on ? 1 : 0; }

  // The date column of a record: "01.%m.%Y" when monthly, else "%d.%m.%Y".
  static QString FormatDate(const QDate& day, bool monthly);

  // Reads the records of the file into `list`, merged: product records of one
  // date, item and kind count up; time records of one date add up. Lines
  // that are not such records are passed over.
  void ReadHistoryFile(CHistInfoList& list) const;
  static CHistInfoSystem* FindSystemItem(const CHistInfoList& list, const QString* date,
                                         const QString* itemNr, const QString* kind);
  static CHistInfoTime* FindTimeItem(const CHistInfoList& list, const QString& date);
  // The upload document of the records now in the file.
  QString BuildHistoryXml(const CHistoryUser& user) const;
  // Posts the document to `url`; success is status 200 with the answer "OK"
  // (blanks and a final zero byte aside). Then the lines that were sent are
  // removed from the file; otherwise the file stays as it was.
  bool Upload(const CHttpClient& client, const QString& url, const CHistoryUser& user);
  // The user values of the profile; creates IDENTNUMER when there is none.
  // Call it on the user-interface thread.
  static CHistoryUser CurrentUser();
  // Deletes the file's records, keeping its header.
  bool ResetHistoryFile();

  // The document encoded for the request: ISO-8859-1 and a final zero byte.
  static QByteArray EncodeBody(const QString& xml);
  // TRUE when an upload answer means the records were taken.
  static bool IsAcceptedReply(const QByteArray& reply);

 private:
  // The file's record lines (after its header) and the document built from
  // them, read in one step.
  QString buildXml(const CHistoryUser& user, QByteArrayList* lines) const;
  bool removeLines(const QByteArrayList& lines);

  std::time_t m_startTime;
  QString m_historyFile;
  uint8_t m_newVersion = 0;
  bool m_runTimeWritten = false;
  mutable std::mutex m_fileLock;
};
