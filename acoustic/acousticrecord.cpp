#include "acoustic/acousticrecord.h"

#include <string>

namespace acousticrecord {

int readCount(CArchive& ar, qsizetype minBytesEach, const char* damage) {
  const int32_t n = ar.ReadInt();
  if (minBytesEach < 1) minBytesEach = 1;
  if (n < 0 || static_cast<qint64>(n) > ar.BytesLeft() / minBytesEach)
    throw CArchiveException(CArchiveException::BadCount, damage, {QString::number(n)});
  return n;
}

qsizetype minEntryBytes(int version) {
  // name (at least its length byte), surface, percent, six coefficients, NRC
  return 1 + 8 + (version >= 6 ? 8 : 4) + CMaterialInfo::kBands * 8 + 8;
}

void writeEntry(CArchive& ar, const CMaterialInfo& e) {
  ar.WriteString(e.name);
  ar.WriteDouble(e.surface);
  ar.WriteDouble(e.percent);
  for (double c : e.coefficients) ar.WriteDouble(c);
  ar.WriteDouble(e.nrc);
}

CMaterialInfo readEntry(CArchive& ar, int version) {
  CMaterialInfo e;
  e.name = ar.ReadString();
  e.surface = ar.ReadDouble();
  // Older files kept the percentage as a whole number.
  e.percent = version >= 6 ? ar.ReadDouble() : static_cast<double>(ar.ReadDWord());
  for (double& c : e.coefficients) c = ar.ReadDouble();
  e.nrc = ar.ReadDouble();
  return e;
}

void writeChain(CArchive& ar, const CMaterialChain& chain) {
  ar.WriteInt(static_cast<int32_t>(chain.size()));
  for (const CMaterialInfo& e : chain) writeEntry(ar, e);
}

CMaterialChain readChain(CArchive& ar, int version) {
  const int k = readCount(ar, minEntryBytes(version),
                          QT_TRANSLATE_NOOP("CArchiveException",
                                            "a count of materials in the acoustic data (%1) that "
                                            "is negative or exceeds the data left"));
  CMaterialChain chain;
  chain.reserve(static_cast<std::size_t>(k));
  for (int i = 0; i < k; ++i) chain.push_back(readEntry(ar, version));
  return chain;
}

}  // namespace acousticrecord
