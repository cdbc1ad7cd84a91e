#pragma once
// Reader of the program's sectioned, tab-separated data files (the update
// information file, the usage history).
//
// A file is made of lines of 8-bit text; a line whose first column begins
// with '#' opens a section, and the lines after it up to the next such line
// are the section's records. Lines may end with CR LF, LF or a lone CR.
// A reader opens one file, stands on one named section and walks its records
// forward like a record set:
//
//   CQuantoraBase reader(path, "#HISTORY_BEGIN");
//   if (reader.Ready() && reader.MoveFirst()) {
//     while (!reader.IsEOF()) {
//       std::string date = reader.GetColumn(0);
//       ...
//       reader.MoveNext();
//     }
//   }
//
// Positions are byte offsets of line starts in the file. Text is handed out
// byte for byte as the file holds it. Nothing here shows a message: a file
// that cannot be read or a missing section makes Ready() 0, and ErrorString()
// says why.

#include <QByteArray>
#include <QString>
#include <list>
#include <memory>
#include <string>

#include "datafile/quantorabaseexport.h"
#include "datafile/quantorafilter.h"
#include "platform/archive.h"
#include "platform/owninglist.h"

class QFile;

class QUANTORA_BASE_EXPORT CQuantoraBase : public CObject {
  QUANTORA_DECLARE_SERIAL()

 public:
  // A line longer than this (line end not counted) is not a record: every
  // walk and search passes over it whole.
  static constexpr int kMaxLineLength = 1000;
  // Longer column texts are cut to this length.
  static constexpr int kMaxColumnLength = 500;

  // Opens `path` and looks for the first line whose first column is exactly
  // `section` (which must begin with '#'), starting at *position when a
  // position is given. When the section is found, *position receives the
  // section line's position and the reader stands on the line after it.
  CQuantoraBase(const QString& path, const std::string& section, qint64* position = nullptr);
  // An empty reader: no file, no section.
  CQuantoraBase();
  ~CQuantoraBase() override;

  CQuantoraBase(const CQuantoraBase&) = delete;
  CQuantoraBase& operator=(const CQuantoraBase&) = delete;

  // 1 when the section was found, else 0.
  int Ready() const;
  // Why the reader is not ready (or why reading ended early); empty when all went well.
  QString ErrorString() const { return m_error; }

  // Stands on the section's first record that passes the filters: 1, or 0
  // when the section has none (or the reader is not ready).
  int MoveFirst();
  // Passes over the current line to the next record that passes the
  // filters: 1, or 0 at the end of the section.
  int MoveNext();
  // 1 when the current line is the end of the file or a section line.
  int IsEOF() const;

  // The text of column `column` (zero-based, tab-separated) of the current
  // line, ending early at `delimiter`. A column the line does not have is empty.
  std::string GetColumn(int column, char delimiter = '\t') const;
  // Moves to the first record (MoveFirst) and counts its columns as 1 plus
  // the number of `delimiter` characters; -1 when there is no first record.
  int GetColumnCount(char delimiter = '\t');

  // From the current line on, ignoring sections and filters: the position of
  // the first line whose column equals `value`, where the reader then
  // stands; -1 when no line does, and the reader stands at the end of the file.
  qint64 Find(int column, const std::string& value, char delimiter = '\t');
  // As Find, with every blank removed from the column's text before comparing.
  qint64 FindTrim(int column, const std::string& value, char delimiter = '\t');
  // Position of the current line.
  qint64 GetPosition() const { return m_pos; }

  // Filters are applied in the order added; a record must pass all of them.
  void AddToFilter(int column, const std::string& text, int direction);
  void ResetFilter();
  // 1 when the current line passes every filter (always with no filters).
  int FilterLine() const;

  // `text` without any occurrence of `c`.
  static std::string TrimString(const std::string& text, char c);
  // Adds the section names of the file at the head of `sections`, so they
  // end up in reverse file order. False (and `sections` unchanged) when the
  // file cannot be read.
  static bool GetSections(const QString& path, std::list<std::string>& sections);

 private:
  struct Line {
    std::string text;  // at most kMaxLineLength bytes, without the line end
    bool tooLong = false;
    qint64 next = 0;  // position of the following line
  };

  bool open(const QString& path);
  bool atEnd(qint64 pos) const;
  int byteAt(qint64 pos) const;
  const Line& lineAt(qint64 pos) const;
  // Makes `pos` the current line, passing over lines that are too long
  // unless they begin with '#' (a section line ends the section before it).
  void standAt(qint64 pos);
  std::string columnOf(const Line& line, int column, char delimiter) const;
  qint64 find(int column, const std::string& value, char delimiter, bool trim);

  std::unique_ptr<QFile> m_file;  // null when no file is open
  qint64 m_sectionStart = -1;     // first line after the section line; -1 when not found
  std::string m_section;
  COwningList<CQuantoraFilter> m_filters;

  qint64 m_pos = 0;           // start of the current line
  mutable qint64 m_size = 0;  // bytes that can be read; lowered when the file shrinks
  mutable QString m_error;
  mutable QByteArray m_window;  // bytes of the file from m_windowStart on
  mutable qint64 m_windowStart = 0;
  mutable qint64 m_linePos = -1;  // position of the line held in m_line
  mutable Line m_line;
};
