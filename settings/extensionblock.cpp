/*
 * Holds tagged byte values in a map and writes or reads them as the block after a project file's
 * last record. Write emits the marker, the version, the count and each tag with its length. Read
 * checks the marker, parses into a local map and replaces the held values only once the whole
 * block and the archive's end are confirmed.
 */
#include "settings/extensionblock.h"

#include <cstring>

#include "platform/archive.h"

const QByteArray& CExtensionBlock::Marker() {
  static const QByteArray marker("QNTRXTND", 8);
  return marker;
}

QByteArray CExtensionBlock::GetBytes(uint16_t tag) const {
  auto it = m_values.find(tag);
  return it == m_values.end() ? QByteArray() : it->second;
}

void CExtensionBlock::SetDouble(uint16_t tag, double value) {
  QByteArray bytes;
  CArchive ar(&bytes);
  ar.WriteDouble(value);
  m_values[tag] = bytes;
}

bool CExtensionBlock::GetDouble(uint16_t tag, double* value) const {
  auto it = m_values.find(tag);
  if (it == m_values.end()) return false;
  if (it->second.size() != 8) {
    throw Damaged("damaged extension block: value " + std::to_string(tag) + " has the wrong size");
  }
  CArchive ar(it->second);
  *value = ar.ReadDouble();
  return true;
}

void CExtensionBlock::Write(CArchive& ar) const {
  ar.WriteBytes(Marker().constData(), Marker().size());
  ar.WriteWord(kVersion);
  ar.WriteCount(static_cast<uint32_t>(m_values.size()));
  // std::map iterates in tag order, so the same values always give the same bytes.
  for (const auto& [tag, bytes] : m_values) {
    ar.WriteWord(tag);
    ar.WriteDWord(static_cast<uint32_t>(bytes.size()));
    ar.WriteBytes(bytes.constData(), bytes.size());
  }
}

bool CExtensionBlock::Read(CArchive& ar) {
  // Cleared first, so a read that fails with either exception leaves the block empty.
  m_values.clear();
  if (ar.AtEnd()) return false;
  const qsizetype markerSize = Marker().size();
  if (ar.BytesLeft() < markerSize || ar.ReadBytes(markerSize) != Marker()) {
    // Nothing but the block may follow the last record: these bytes are
    // what is left of a record that was read wrongly.
    throw CArchiveException(
        CArchiveException::BadValue,
        QT_TRANSLATE_NOOP("CArchiveException",
                          "bytes after the last record that are not an extension block"));
  }
  // m_values is assigned only after every check below passes.
  std::map<uint16_t, QByteArray> values;
  try {
    const uint16_t version = ar.ReadWord();
    if (version == 0) throw Damaged("damaged extension block: version 0");
    // Every value takes at least its tag and its length.
    const uint32_t count = ar.ReadCount(6);
    for (uint32_t i = 0; i < count; ++i) {
      const uint16_t tag = ar.ReadWord();
      const uint32_t length = ar.ReadDWord();
      // Widened to 64 bits before the comparison, so a length that claims more bytes than remain
      // is refused before any are read.
      if (length > static_cast<uint64_t>(ar.BytesLeft()))
        throw Damaged("damaged extension block: a value longer than the file");
      QByteArray bytes = ar.ReadBytes(static_cast<qsizetype>(length));
      // emplace keeps the first value and returns false on a repeated tag, which counts as damage.
      if (!values.emplace(tag, std::move(bytes)).second)
        throw Damaged("damaged extension block: value " + std::to_string(tag) + " stored twice");
    }
  } catch (const Damaged&) {
    // Rethrown as it is, so that the handler below does not wrap a Damaged a second time.
    throw;
  } catch (const CArchiveException& e) {
    // Any other archive error inside the block, such as running out of bytes, becomes Damaged,
    // because the marker has already been seen.
    throw Damaged(std::string("damaged extension block: ") + e.what());
  }
  // Nothing may follow the block either.
  if (!ar.AtEnd())
    throw CArchiveException(
        CArchiveException::BadValue,
        QT_TRANSLATE_NOOP("CArchiveException", "bytes after the extension block"));
  m_values = std::move(values);
  return true;
}
