#pragma once
// The record of how the program is used: the products chosen for ceiling
// systems, month by month, appended to "temphist.txt" in the per-user data
// folder while the program runs.
//
// The file is single-byte text with CR LF line ends; columns are separated
// by tabs and every line ends with a tab:
//   #HISTORY_BEGIN<tab>
//   01.<mm>.<yyyy><tab>S<tab><item number><tab><kind><tab><tab>
// (a monthly record carries the first day of the current month; other
// records the day itself).

#include <QDate>
#include <QString>
#include <ctime>

class CUsageHistory {
 public:
  static constexpr const char* kFileName = "temphist.txt";
  static constexpr const char* kHeader = "#HISTORY_BEGIN";

  CUsageHistory();
  virtual ~CUsageHistory() = default;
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

  QString GetHistoryFile() const { return m_historyFile; }
  std::time_t GetStartTime() const { return m_startTime; }
  bool IsNewVersionAvailable() const { return m_newVersion != 0; }

  // The date column of a record: "01.%m.%Y" when monthly, else "%d.%m.%Y".
  static QString FormatDate(const QDate& day, bool monthly);

 private:
  std::time_t m_startTime;
  QString m_historyFile;
  uint8_t m_newVersion = 0;
};
