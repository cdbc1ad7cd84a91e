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
  for (auto it = list.begin(); it != list.end();) {
    const T* item = it->get();
    // The next object, and the archive's entry for it, are fetched into the
    // cache while this one is written: in a large plan the rooms lie far
    // apart in memory, and each would otherwise be waited for field by field.
    if (++it != list.end() && it->get()) {
      ar.PrefetchStoredObject(it->get());
      const char* next = reinterpret_cast<const char*>(it->get());
      for (std::size_t offset = 0; offset < sizeof(T); offset += 64)
        __builtin_prefetch(next + offset);
    }
    ar.WriteObject(item);
  }
}

template <class T, class A>
void ReadObjectList(CArchive& ar, COwningList<T, A>& list) {
  list.RemoveAll();
  // Every stored object takes at least its two-byte tag.
  const uint32_t count = ar.ReadCount(2);
  for (uint32_t i = 0; i < count; ++i) list.AddTail(ar.template ReadNew<T>());
}
