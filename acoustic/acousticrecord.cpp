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

double readFinite(CArchive& ar, const char* damage) {
  const double v = ar.ReadDouble();
  RequireFinite(v, damage);
  return v;
}

const char* pointDamage() {
  return QT_TRANSLATE_NOOP("CArchiveException",
                           "a room or column point in the acoustic data that is not a number");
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
  // Surfaces and shares follow from the room's sizes, the coefficients from
  // the database: none is stored as a value that is not a number.
  const char* const damage = QT_TRANSLATE_NOOP(
      "CArchiveException",
      "a material's surface, share or absorption value in the acoustic data that is not a number");
  CMaterialInfo e;
  e.name = ar.ReadString();
  e.surface = readFinite(ar, damage);
  // Older files kept the percentage as a whole number.
  e.percent = version >= 6 ? readFinite(ar, damage) : static_cast<double>(ar.ReadDWord());
  for (double& c : e.coefficients) c = readFinite(ar, damage);
  e.nrc = readFinite(ar, damage);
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
