#pragma once
// Helpers shared by the ceiling tests: the file version of a test's scope,
// round trips through an archive, and byte builders for old records.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "appscopes.h"
#include "core/quantoraapp.h"
#include "platform/archive.h"

template <class T>
QByteArray Store(T& object) {
  QByteArray bytes;
  CArchive ar(&bytes);
  object.Serialize(ar);
  return bytes;
}

// Loads `object` from `bytes` at `version`; true when every byte was used.
template <class T>
bool Load(T& object, const QByteArray& bytes, uint16_t version = 9) {
  CArchive ar(bytes);
  ar.SetFileVersion(version);
  object.Serialize(ar);
  return ar.AtEnd();
}

// Writes record fields by hand, one primitive at a time.
class Bytes {
 public:
  Bytes& Byte(uint8_t v) {
    Out().WriteByte(v);
    return *this;
  }
  Bytes& Word(uint16_t v) {
    Out().WriteWord(v);
    return *this;
  }
  Bytes& Int(int32_t v) {
    Out().WriteInt(v);
    return *this;
  }
  Bytes& Float(float v) {
    Out().WriteFloat(v);
    return *this;
  }
  Bytes& Double(double v) {
    Out().WriteDouble(v);
    return *this;
  }
  // The 8-bit string form: a length byte and the characters.
  Bytes& Text(const char* s) {
    const QByteArray t(s);
    Byte(static_cast<uint8_t>(t.size()));
    m_data.append(t);
    return *this;
  }
  // A corner point as files of `version` hold it.
  Bytes& Point(float x, float y, uint8_t flag, uint16_t version) {
    Float(x).Float(y);
    if (version < 3) Byte(0xAA);  // discarded by the reader
    return Byte(flag);
  }
  // A class seen for the first time: 0xFFFF, schema 2, name.
  Bytes& NewClass(const char* name) {
    const QByteArray n(name);
    Word(0xFFFF).Word(2).Word(static_cast<uint16_t>(n.size()));
    m_data.append(n);
    return *this;
  }
  Bytes& ClassRef(uint16_t index) { return Word(static_cast<uint16_t>(0x8000 | index)); }
  const QByteArray& Data() const { return m_data; }

 private:
  // A fresh archive per value: it appends, and holds no pointer into a copy.
  CArchive Out() { return CArchive(&m_data); }

  QByteArray m_data;
};
