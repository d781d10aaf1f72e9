#pragma once
// Steps over its own copy of an item array (the item catalog hands these out). MoveNext
// advances and reports whether an element is there; at the end it reports false and goes
// back to the first element.
#include <cstdint>
#include <utility>
#include <vector>

template <typename T>
class CustomEnumerator {
 public:
  explicit CustomEnumerator(std::vector<T> items)
      : _items(std::move(items)), _itemsLength(static_cast<int32_t>(_items.size())) {}

  bool MoveNext() {
    ++_currentItem;
    if (_currentItem < _itemsLength) return true;
    _currentItem = 0;
    return false;
  }
  void Reset() { _currentItem = -1; }
  // The element at the position; null before the first step and for an empty array.
  const T* Current() const {
    if (_currentItem < 0 || _currentItem >= _itemsLength) return nullptr;
    return &_items[static_cast<size_t>(_currentItem)];
  }

 private:
  std::vector<T> _items;
  int32_t _itemsLength;
  int32_t _currentItem = -1;
};
