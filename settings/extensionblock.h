#pragma once
// Values a project file keeps beyond its last record: a marker, a block
// version, then tagged values, each with its length so that a reader skips
// the tags it does not know. A reader that stops after the last record never
// sees the block, and a file without it reads the same.
//
// Layout: the 8 ASCII bytes "QNTRXTND", the block version (WORD), the value
// count (archive count), then per value its tag (WORD), its length (DWORD)
// and that many bytes.

#include <QByteArray>
#include <cstdint>
#include <map>
#include <string>

#include "platform/archive.h"

class CExtensionBlock {
 public:
  // A block that starts with the marker but cannot be read. The project
  // opens without its values, so its reason is only logged, in English.
  class Damaged : public CArchiveException {
   public:
    explicit Damaged(const std::string& what) : CArchiveException(BadValue, what) {}
  };

  static constexpr uint16_t kVersion = 1;
  // The annotation shapes of every space, kept by the annotation module.
  static constexpr uint16_t kTagAnnotations = 0x0100;
  // The day of the project's date with the date text it names, kept by the
  // project details.
  static constexpr uint16_t kTagProjectDay = 0x0200;
  static const QByteArray& Marker();

  bool IsEmpty() const { return m_values.empty(); }
  bool Has(uint16_t tag) const { return m_values.count(tag) != 0; }
  void Clear() { m_values.clear(); }
  void Remove(uint16_t tag) { m_values.erase(tag); }

  void SetBytes(uint16_t tag, const QByteArray& bytes) { m_values[tag] = bytes; }
  // Empty when the tag is absent.
  QByteArray GetBytes(uint16_t tag) const;
  // A little-endian IEEE double.
  void SetDouble(uint16_t tag, double value);
  // False when the tag is absent; a value of another size than 8 bytes
  // raises Damaged.
  bool GetDouble(uint16_t tag, double* value) const;

  // Writes the block, also when it holds no values.
  void Write(CArchive& ar) const;
  // Reads a block at the archive's position, replacing the values held.
  // With no bytes left the block stays empty and the result is false. Bytes
  // that do not start with the marker are no block: the file is damaged and
  // CArchiveException is raised. A block that starts with the marker but is
  // short or damaged raises Damaged, and the block stays empty. Bytes after
  // a whole block are damage as they are without one: CArchiveException. A
  // block of a later version is read as far as its tags are known.
  bool Read(CArchive& ar);

 private:
  std::map<uint16_t, QByteArray> m_values;
};
