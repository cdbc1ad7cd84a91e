#pragma once
// An owning list of heap objects with stable positions: positions stay valid
// while other elements are added or removed. Where new elements go (head or
// tail) is part of each algorithm, so both ends are offered. Lists whose
// elements come and go in bursts may keep their list nodes in a pool
// (`Alloc`).

#include <cstddef>
#include <list>
#include <memory>
#include <utility>

template <class T, class Alloc = std::allocator<std::unique_ptr<T>>>
class COwningList {
 public:
  using Storage = std::list<std::unique_ptr<T>, Alloc>;
  using POSITION = typename Storage::iterator;
  using CPOSITION = typename Storage::const_iterator;

  COwningList() = default;
  COwningList(const COwningList&) = delete;
  COwningList& operator=(const COwningList&) = delete;
  COwningList(COwningList&&) noexcept = default;
  COwningList& operator=(COwningList&&) noexcept = default;

  std::size_t GetCount() const { return m_items.size(); }
  bool IsEmpty() const { return m_items.empty(); }

  T* AddHead(std::unique_ptr<T> p) {
    m_items.push_front(std::move(p));
    return m_items.front().get();
  }
  T* AddTail(std::unique_ptr<T> p) {
    m_items.push_back(std::move(p));
    return m_items.back().get();
  }
  POSITION InsertBefore(POSITION pos, std::unique_ptr<T> p) {
    return m_items.insert(pos, std::move(p));
  }
  POSITION InsertAfter(POSITION pos, std::unique_ptr<T> p) {
    return m_items.insert(std::next(pos), std::move(p));
  }

  T* GetHead() const { return m_items.empty() ? nullptr : m_items.front().get(); }
  T* GetTail() const { return m_items.empty() ? nullptr : m_items.back().get(); }

  // Removes and returns the element without destroying it.
  std::unique_ptr<T> Detach(POSITION pos) {
    std::unique_ptr<T> p = std::move(*pos);
    m_items.erase(pos);
    return p;
  }
  // Null on an empty list.
  std::unique_ptr<T> RemoveHead() { return m_items.empty() ? nullptr : Detach(m_items.begin()); }
  std::unique_ptr<T> RemoveTail() {
    return m_items.empty() ? nullptr : Detach(std::prev(m_items.end()));
  }
  // Destroys the element at `pos`; returns the position after it.
  POSITION RemoveAt(POSITION pos) { return m_items.erase(pos); }
  // Destroys the element `p` if it is in the list.
  bool Remove(const T* p) {
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
      if (it->get() == p) {
        m_items.erase(it);
        return true;
      }
    }
    return false;
  }
  POSITION Find(const T* p) {
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
      if (it->get() == p) return it;
    return m_items.end();
  }
  // Zero-based index of `p`, or -1.
  int IndexOf(const T* p) const {
    int i = 0;
    for (const auto& q : m_items) {
      if (q.get() == p) return i;
      ++i;
    }
    return -1;
  }
  T* GetAt(std::size_t index) const {
    if (index >= m_items.size()) return nullptr;
    auto it = m_items.begin();
    std::advance(it, index);
    return it->get();
  }
  void RemoveAll() { m_items.clear(); }

  POSITION begin() { return m_items.begin(); }
  POSITION end() { return m_items.end(); }
  CPOSITION begin() const { return m_items.begin(); }
  CPOSITION end() const { return m_items.end(); }

  Storage& Items() { return m_items; }
  const Storage& Items() const { return m_items; }

 private:
  Storage m_items;
};
