#pragma once
// Ceiling-system records written field by field, as files of a given version
// hold them, from the values of a system in memory. Independent of the
// classes' own Serialize, so the tests can check their layout.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "ceiling/gridsystem.h"

class RecordWriter {
 public:
  // `wide`: strings in the UTF-16 form the program writes; else 8-bit.
  explicit RecordWriter(int version, bool wide = false) : m_version(version), m_wide(wide) {}

  int Version() const { return m_version; }
  const QByteArray& Data() const { return m_data; }

  RecordWriter& Byte(uint8_t v) {
    m_data.append(static_cast<char>(v));
    return *this;
  }
  RecordWriter& Word(uint16_t v) { return Byte(v & 0xFF).Byte(v >> 8); }
  RecordWriter& DWord(uint32_t v) { return Word(v & 0xFFFF).Word(v >> 16); }
  RecordWriter& Int(int32_t v) { return DWord(static_cast<uint32_t>(v)); }
  RecordWriter& Float(float v) {
    uint32_t bits;
    static_assert(sizeof bits == sizeof v);
    memcpy(&bits, &v, sizeof v);
    return DWord(bits);
  }
  RecordWriter& Double(double v) {
    uint64_t bits;
    memcpy(&bits, &v, sizeof v);
    return DWord(static_cast<uint32_t>(bits)).DWord(static_cast<uint32_t>(bits >> 32));
  }
  // Short strings only (below 255 characters).
  RecordWriter& Str(const QString& s) {
    if (m_wide) {
      Byte(0xFF).Word(0xFFFE).Byte(static_cast<uint8_t>(s.size()));
      for (QChar c : s) Word(c.unicode());
    } else {
      const QByteArray latin = s.toLatin1();
      Byte(static_cast<uint8_t>(latin.size()));
      m_data.append(latin);
    }
    return *this;
  }
  RecordWriter& Count(uint16_t n) { return Word(n); }
  // The tag of an object: its class the first time, a reference after.
  // Classes and objects share one index counter starting at 1.
  RecordWriter& Object(const char* className) {
    auto it = m_classes.find(className);
    if (it == m_classes.end()) {
      const std::string name(className);
      Word(0xFFFF).Word(2).Word(static_cast<uint16_t>(name.size()));
      m_data.append(name.data(), static_cast<qsizetype>(name.size()));
      m_classes[name] = m_next++;
    } else {
      Word(static_cast<uint16_t>(0x8000 | it->second));
    }
    ++m_next;
    return *this;
  }

 private:
  int m_version;
  bool m_wide;
  QByteArray m_data;
  std::map<std::string, int> m_classes;
  int m_next = 1;
};

// The parts of a ceiling-system record.
void WriteElementPart(RecordWriter& w, const CElement& e);
void WriteGridElement(RecordWriter& w, const CGridElement& e);
void WritePanels(RecordWriter& w, const CPanels& p);
void WriteHanger(RecordWriter& w, const CHangers& h);
void WritePerimeter(RecordWriter& w, const CPerimeter& p);
void WriteAccessoryList(RecordWriter& w, const CGridSystem::AccessoryList& list);
void WriteOutline(RecordWriter& w, const CPolyShape& shape);
void WriteSettings(RecordWriter& w, const CGridSettings& s);
void WriteCells(RecordWriter& w, const CCells& cells);
void WriteCell(RecordWriter& w, const CCell& cell);
void WriteGridSystem(RecordWriter& w, const CGridSystem& system);
QByteArray GridSystemBytes(const CGridSystem& system, int version, bool wide = false);

// A system with a value in every field that files of `version` hold (whole
// numbers, so that older integer fields carry them exactly); the fields the
// version lacks keep their defaults.
void FillSystem(CGridSystem& system, int version);
