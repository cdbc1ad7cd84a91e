#pragma once
// What the e-mail configuration dialog decides: its lists (character sets,
// authentication methods, priorities, local addresses to bind to), how a
// stored value selects an entry and how the entered values are checked. The
// dialog reads and writes no profile values; the send dialog hands it the
// settings and takes them back after OK.

#include <QString>
#include <QStringList>
#include <vector>

#include "online/emailsettings.h"

class CDlgEmailConfigModel {
 public:
  struct Entry {
    int stringId;
    int data;
    QString Text() const;
  };
  struct Charset {
    int stringId;
    const char* charset;
    QString Text() const;
  };
  // Fields a failed check puts the focus on.
  enum class Field { None, Port, Host, Username };

  // The 22 character sets, in the order of the encoding box.
  static const std::vector<Charset>& Charsets();
  static const std::vector<Entry>& AuthEntries();
  static const std::vector<Entry>& PriorityEntries();
  // The any-address text (string 18579 "ANY_IP_ADDRESS"), then every IPv4 address of the
  // computer; only the any-address text when none can be found.
  static QStringList BindEntries();
  static QString AnyAddressText();

  // The entry whose data equals `data`, searching from the last; -1 when none
  // (the box then shows "???").
  static int IndexOfData(const std::vector<Entry>& entries, int data);
  // The first entry that begins with `text`, regardless of case; -1 when none.
  static int MatchEntry(const QStringList& entries, const QString& text);
  // The account fields are usable unless the first entry ("None") is selected.
  static bool AccountFieldsEnabled(int authIndex) { return authIndex != 0; }

  CDlgEmailConfigModel();
  // The values of the settings, a stored any-address as its text.
  void Load(const CEmailSettings& settings);
  // The values back into the settings; the any-address text becomes
  // "ANY_IP_ADDRESS" again.
  void Store(CEmailSettings& settings) const;

  // What the controls hold when OK is pressed.
  struct Input {
    QString port;
    QString host;
    bool autodial = false;
    bool mime = false;
    QString encodingText;
    int encodingIndex = -1;  // the selected row, -1 when a text was typed
    QString bindText;
    int authIndex = -1;  // -1 when no entry is selected
    int priorityIndex = -1;
    QString username;
    QString password;
  };
  // Checks and takes the input. On a failure nothing changes, `message` is
  // the text to show and the result names the field to focus.
  Field Apply(const Input& input, QString& message);

  int port = 25;
  QString host;
  bool autodial = false;
  bool mime = false;
  QString encodingDisplay;
  QString boundAddress;
  int auth = 0;
  QString charset = QStringLiteral("iso-8859-1");
  int priority = 0;
  QString username;
  QString password;
};
