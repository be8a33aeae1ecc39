#pragma once
// A fixed array indexed Lo..Hi, so that poem numbers, slots and reading positions keep the
// 1-based indexes the game speaks in. Access is checked: an index out of range throws,
// which the event dispatch turns into an error box instead of touching other memory.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

template <class T, int Lo, int Hi>
class Array {
 public:
  static constexpr int kLow = Lo;
  static constexpr int kHigh = Hi;
  static constexpr bool InRange(int i) { return i >= Lo && i <= Hi; }

  T& operator[](int i) { return items_[Offset(i)]; }
  const T& operator[](int i) const { return items_[Offset(i)]; }
  void Fill(const T& value) { items_.fill(value); }
  bool operator==(const Array&) const = default;

 private:
  static std::size_t Offset(int i) {
    if (!InRange(i))
      throw std::out_of_range("index " + std::to_string(i) + " outside " + std::to_string(Lo) +
                              ".." + std::to_string(Hi));
    return static_cast<std::size_t>(i - Lo);
  }
  std::array<T, Hi - Lo + 1> items_{};
};
