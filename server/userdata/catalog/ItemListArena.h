#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace Data::Core {

// Room for the value lists (per-level figures) of one catalog table, taken from a few large
// blocks that never move, so that the table's records view their lists in place and the
// whole table frees them at once. A table makes one while it reads its records and keeps it
// beside them. Main thread only, like the catalog.
class ItemListArena {
 public:
  ItemListArena() = default;
  ItemListArena(const ItemListArena&) = delete;
  ItemListArena& operator=(const ItemListArena&) = delete;

  // Uninitialised room for `count` values, valid while the arena lives.
  template <typename T>
    requires std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>
  T* Allocate(size_t count) {
    return static_cast<T*>(AllocateBytes(count * sizeof(T), alignof(T)));
  }

  // Gives back the end of the room last allocated, past its first `kept` values, for a reader
  // that took room for the most values its text can hold.
  template <typename T>
  void KeepLast(const T* last, size_t kept) {
    used_ = static_cast<size_t>(reinterpret_cast<const std::byte*>(last + kept) - blocks_.back().get());
  }

  // The arena that records read on this thread put their lists in, or null (a record read on
  // its own keeps its lists itself).
  static ItemListArena* Current();

  // Makes an arena the current one for the scope's life.
  class Scope {
   public:
    explicit Scope(ItemListArena& arena);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ItemListArena* previous_;
  };

 private:
  void* AllocateBytes(size_t bytes, size_t alignment);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  size_t used_ = 0;
  size_t capacity_ = 0;
};

}  // namespace Data::Core
