/*
 * Keeps a pointer, a size and a capacity; memory comes from AllocateLarge and goes back through
 * FreeLarge with capacity_ * sizeof(T), the byte count it was taken with, so both choose the same
 * kind of memory. Growth copies with memcpy, which the static_assert makes valid. Copy assignment
 * reallocates to exactly the source's size; move assignment swaps, so the moved-from array frees
 * the target's old buffer in its destructor.
 */
#pragma once
// A growing array of plain values that grows in place where it can.

#include <algorithm>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "dxfimport/largememory.h"

// Like std::vector for trivially copyable values, in large memory (see
// AllocateLarge) once it is large.
template <typename T>
class PodArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  PodArray() = default;
  ~PodArray() { FreeLarge(data_, capacity_ * sizeof(T)); }
  PodArray(const PodArray& other) { *this = other; }
  PodArray& operator=(const PodArray& other) {
    if (this != &other) {
      // Frees the old buffer first, so reserve allocates exactly other.size_ and copies nothing
      // stale.
      clear();
      reserve(other.size_);
      if (other.size_) std::memcpy(data_, other.data_, other.size_ * sizeof(T));
      size_ = other.size_;
    }
    return *this;
  }
  PodArray(PodArray&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  PodArray& operator=(PodArray&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
  }

  void push_back(const T& value) {
    // Doubling from 64 keeps repeated push_back amortised constant.
    if (size_ == capacity_) reserve(capacity_ ? 2 * capacity_ : 64);
    data_[size_++] = value;
  }
  template <typename It>
  void append(It first, It last) {
    const size_t count = static_cast<size_t>(last - first);
    // Grows to at least twice the capacity: with capacity 64 and size 60, appending 10 reserves
    // 128, not 70.
    if (size_ + count > capacity_) reserve(std::max(size_ + count, 2 * capacity_));
    for (size_t i = 0; i < count; ++i) data_[size_ + i] = first[i];
    size_ += count;
  }
  void reserve(size_t capacity) {
    // Never shrinks; only clear returns memory.
    if (capacity <= capacity_) return;
    T* grown = static_cast<T*>(AllocateLarge(capacity * sizeof(T)));
    if (size_) std::memcpy(grown, data_, size_ * sizeof(T));
    FreeLarge(data_, capacity_ * sizeof(T));
    data_ = grown;
    capacity_ = capacity;
  }
  // Empties the array and gives its memory back.
  void clear() {
    FreeLarge(data_, capacity_ * sizeof(T));
    data_ = nullptr;
    size_ = capacity_ = 0;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T* data() const { return data_; }
  const T& operator[](size_t i) const { return data_[i]; }
  operator std::span<const T>() const { return {data_, size_}; }

 private:
  T* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};
