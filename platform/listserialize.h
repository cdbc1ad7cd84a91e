#pragma once
// Object lists in an archive: the element count, then each element as an
// object with its class tag. Reading accepts only objects of class T (or
// derived) and replaces the list's content.

#include <cstdint>

#include "platform/archive.h"
#include "platform/owninglist.h"

template <class T, class A>
void WriteObjectList(CArchive& ar, const COwningList<T, A>& list) {
  ar.WriteCount(static_cast<uint32_t>(list.GetCount()));
  // Each object is the list's own: a reader takes only new objects from a
  // list (a repeated one is damage), so each is written whole, as a new
  // object, and the archive keeps no entry to find it by again.
  for (const auto& item : list) {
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
