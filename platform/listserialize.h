#pragma once
// Object lists in an archive: the element count, then each element as an
// object with its class tag. Reading accepts only objects of class T (or
// derived) and replaces the list's content.

#include <cstddef>
#include <cstdint>

#include "platform/archive.h"
#include "platform/owninglist.h"

template <class T, class A>
void WriteObjectList(CArchive& ar, const COwningList<T, A>& list) {
  ar.WriteCount(static_cast<uint32_t>(list.GetCount()));
  // Each object is the list's own: a reader takes only new objects from a
  // list (a repeated one is damage), so each is written whole, as a new
  // object, and the archive keeps no entry to find it by again.
  // While one object is written, the next one (all of it) is fetched into
  // the cache, the one after that begun, and the list's own links read
  // ahead: in a large plan the rooms lie far apart in memory, and each would
  // otherwise be waited for field by field.
  auto ahead = list.begin();
  for (int n = 0; n < 2 && ahead != list.end(); ++n) ++ahead;
  for (auto it = list.begin(); it != list.end();) {
    const T* item = it->get();
    if (++it != list.end() && it->get()) {
      const char* next = reinterpret_cast<const char*>(it->get());
      for (std::size_t offset = 0; offset < sizeof(T); offset += 64)
        __builtin_prefetch(next + offset);
    }
    if (ahead != list.end()) {
      if (ahead->get()) __builtin_prefetch(ahead->get());
      if (++ahead != list.end()) __builtin_prefetch(&*ahead);
    }
    // (Small objects, written by the thousand, in a few bytes each, are
    // not worth the question.)
    if constexpr (sizeof(T) > 64) ar.PrefetchOutput();
    if (item)
      ar.WriteNewObject(*item);
    else
      ar.WriteObject(nullptr);
  }
}

template <class T, class A>
void ReadObjectList(CArchive& ar, COwningList<T, A>& list) {
  list.RemoveAll();
  // Every stored object takes at least its two-byte tag.
  const uint32_t count = ar.ReadCount(2);
  for (uint32_t i = 0; i < count; ++i) list.AddTail(ar.template ReadNew<T>());
}
