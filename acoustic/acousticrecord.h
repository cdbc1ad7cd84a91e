#pragma once
// Pieces of the acoustic block of a project file shared by its records:
// the 4-byte counts, material entries and material lists. Loading bounds
// every count by the bytes left, so a damaged block fails with an archive
// exception instead of allocating or reading past its end.

#include "acoustic/materialinfo.h"
#include "platform/archive.h"

namespace acousticrecord {

// The version every record is written in.
constexpr int kStoreVersion = 9;

// Reads a 4-byte count; negative or more than the bytes left allow (each
// item taking at least `minBytesEach`) raises CArchiveException::BadCount
// with `damage` (marked for the packs; %1 is the count).
int readCount(CArchive& ar, qsizetype minBytesEach, const char* damage);

// Reads a double that no release wrote as one that is not a number or
// infinite: such a value raises CArchiveException::BadValue with `damage`
// (marked for the packs).
double readFinite(CArchive& ar, const char* damage);
// The damage named for a room's or a column's point.
const char* pointDamage();

// Smallest stored size of an entry record in data version `version`.
qsizetype minEntryBytes(int version);

void writeEntry(CArchive& ar, const CMaterialInfo& e);
CMaterialInfo readEntry(CArchive& ar, int version);

// A list as a 4-byte count and its entries.
void writeChain(CArchive& ar, const CMaterialChain& chain);
CMaterialChain readChain(CArchive& ar, int version);

}  // namespace acousticrecord
