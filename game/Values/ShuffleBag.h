#pragma once
// Hands out its items in random order without repeating one too soon: within each cycle of
// Count() draws every item comes out exactly once. Otherwise a plain list.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <span>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace game {

// What Next() gives from an empty bag: the zero value (0, false, empty text, transparent black).
template <class T>
struct ShuffleBagEmptyValue {
  static T Get() { return T{}; }
};
template <>
struct ShuffleBagEmptyValue<engine::Color> {
  static engine::Color Get() { return engine::Color::Clear(); }
};

template <class T>
class ShuffleBag {
 public:
  // A deque rather than a vector so that ShuffleBag<bool> hands out real references.
  using Storage = std::deque<T>;

  ShuffleBag() = default;

  // Appends and starts a new cycle with every item available.
  void Add(T item) {
    data_.push_back(std::move(item));
    cursor_ = Count() - 1;
  }

  T Next() {
    // Items removed since the last draw may leave the cursor past the end.
    cursor_ = std::min(cursor_, Count() - 1);
    if (cursor_ <= 0) {
      // The one item left in the cycle sits at 0; the next draw starts a new cycle.
      cursor_ = Count() - 1;
      return data_.empty() ? ShuffleBagEmptyValue<T>::Get() : data_[0];
    }
    const int pick = engine::Random().RangeInt(0, cursor_ + 1);
    std::swap(data_[static_cast<std::size_t>(pick)], data_[static_cast<std::size_t>(cursor_)]);
    return data_[static_cast<std::size_t>(cursor_--)];
  }

  // The list side. None of these but Add moves the cursor.
  int Count() const { return static_cast<int>(data_.size()); }
  bool IsReadOnly() const { return false; }
  T& operator[](int index) { return data_[static_cast<std::size_t>(index)]; }
  const T& operator[](int index) const { return data_[static_cast<std::size_t>(index)]; }
  void Insert(int index, T item) { data_.insert(data_.begin() + index, std::move(item)); }
  bool Remove(const T& item) {
    auto it = std::find(data_.begin(), data_.end(), item);
    if (it == data_.end()) return false;
    data_.erase(it);
    return true;
  }
  void RemoveAt(int index) { data_.erase(data_.begin() + index); }
  // -1 when absent.
  int IndexOf(const T& item) const {
    auto it = std::find(data_.begin(), data_.end(), item);
    return it == data_.end() ? -1 : static_cast<int>(it - data_.begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  // `array` must have room for Count() items from `arrayIndex` on.
  void CopyTo(std::span<T> array, std::size_t arrayIndex = 0) const {
    std::copy(data_.begin(), data_.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
  }
  void Clear() { data_.clear(); }

  auto begin() { return data_.begin(); }
  auto end() { return data_.end(); }
  auto begin() const { return data_.begin(); }
  auto end() const { return data_.end(); }

 private:
  Storage data_;
  // Last index still available in the cycle: 0..cursor_ not yet drawn, the rest drawn.
  int cursor_ = 0;
};

}  // namespace game
