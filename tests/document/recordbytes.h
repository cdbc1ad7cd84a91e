#pragma once
// Helpers of the project-record tests: the file version of a scope, round
// trips through an archive and a builder that writes old records field by
// field.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "appscopes.h"
#include "core/quantoraapp.h"
#include "platform/archive.h"

namespace records {

template <class T>
QByteArray Store(T& object) {
  QByteArray bytes;
  CArchive ar(&bytes);
  object.Serialize(ar);
  return bytes;
}

// Loads `object` at `version`; true when every byte was used.
template <class T>
bool Load(T& object, const QByteArray& bytes, uint16_t version) {
  CArchive ar(bytes);
  ar.SetFileVersion(version);
  object.Serialize(ar);
  return ar.AtEnd();
}

class Bytes {
 public:
  Bytes() : m_ar(&m_bytes) {}
  Bytes& B(uint8_t v) {
    m_ar.WriteByte(v);
    return *this;
  }
  Bytes& W(uint16_t v) {
    m_ar.WriteWord(v);
    return *this;
  }
  Bytes& I(int32_t v) {
    m_ar.WriteInt(v);
    return *this;
  }
  Bytes& D(double v) {
    m_ar.WriteDouble(v);
    return *this;
  }
  Bytes& F(float v) {
    m_ar.WriteFloat(v);
    return *this;
  }
  Bytes& S(const QString& s) {
    m_ar.WriteString(s);
    return *this;
  }
  // The 8-bit string form of files written by older releases.
  Bytes& A(const QString& s) {
    m_ar.WriteAnsiString(s);
    return *this;
  }
  Bytes& Raw(const QByteArray& b) {
    m_ar.WriteBytes(b.constData(), b.size());
    return *this;
  }
  QByteArray Get() const { return m_bytes; }
  operator QByteArray() const { return m_bytes; }

 private:
  QByteArray m_bytes;
  CArchive m_ar;
};

}  // namespace records
