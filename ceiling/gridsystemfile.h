#pragma once
// Predefined-system files (".egs"): one ceiling-system record and nothing
// else, no header and no version. They are written at file version 9; as a
// file does not say which version wrote it, reading tries the versions 9
// down to 2 and takes the first that reads the whole file, to its last byte,
// into a system whose values make sense.

#include <QString>
#include <QStringList>
#include <memory>

class CGridSystem;

class CGridSystemFile {
 public:
  static constexpr const char* kExtension = ".egs";
  static constexpr int kNewestVersion = 9;
  static constexpr int kOldestVersion = 2;
  // Larger files are not predefined systems.
  static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

  // Writes `system` to `path` through a temporary file. FALSE with `error`
  // set when it cannot be written, or when the record would not read back
  // (a value its reader refuses); the previous file then stays whole.
  static bool Save(const QString& path, CGridSystem& system, QString* error = nullptr);

  // Reads the system of `path`, with the blanks removed from its item
  // numbers. Null when the file cannot be read at any version; `error` then
  // tells why, by the file's name, for the caller to show: the damage met by
  // the try that read furthest into the file, a refused value before a
  // record that could not be read. Values outside
  // their ranges are brought into them; `notice` then gets the message that
  // names them (else it is emptied).
  static std::unique_ptr<CGridSystem> Load(const QString& path, QString* error = nullptr,
                                           QString* notice = nullptr);

  // What made a record null.
  struct Refusal {
    QString why;            // in the program's language
    qsizetype reached = 0;  // the bytes read before it
    // A value was refused, or the whole record read: the bytes before were
    // read as a record (not a count, class or end that could not be read).
    bool atValue = false;
  };
  // Reads `data` as a system record at `version`: null unless every byte is
  // used and the values are plausible. Values that had to be brought into
  // their ranges are listed in `changed`; without it such a record is null.
  // `refusal` gets what made a null record null.
  static std::unique_ptr<CGridSystem> ReadRecord(const QByteArray& data, int version,
                                                 QStringList* changed = nullptr,
                                                 Refusal* refusal = nullptr);
  // The version at which `data` reads, or 0.
  static int DetectVersion(const QByteArray& data);
  // Whether the codes and sizes read are ones the program can have written.
  static bool IsPlausible(const CGridSystem& system);
};
