// Handle tables of the user objects (windows, menus, hooks, accelerator
// tables, cursors and icons). All kinds draw their values from one
// sequence starting at 0x10000 that never repeats, so a stale handle or a
// handle of another kind finds nothing. Objects are held by shared_ptr so
// that code working on an object keeps it alive while the object's handle
// is destroyed by a callback.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "win32/WinDef.h"

namespace User {

// The next unused user handle value.
uintptr_t NextHandleValue();

template <class H, class T>
class HandleTable {
 public:
  H Add(std::shared_ptr<T> object) {
    uintptr_t value = NextHandleValue();
    objects_[value] = std::move(object);
    order_.push_back(value);
    return HandleFromIndex<H>(value);
  }
  std::shared_ptr<T> Find(H handle) const {
    auto it = objects_.find(HandleIndex(handle));
    return it == objects_.end() ? nullptr : it->second;
  }
  T* Get(H handle) const {
    auto it = objects_.find(HandleIndex(handle));
    return it == objects_.end() ? nullptr : it->second.get();
  }
  bool Remove(H handle) {
    if (objects_.erase(HandleIndex(handle)) == 0) return false;
    if (order_.size() > 2 * objects_.size() + 64) Prune();
    return true;
  }
  size_t Count() const { return objects_.size(); }
  // Live handles in creation order.
  std::vector<H> Handles() {
    Prune();
    std::vector<H> result;
    for (uintptr_t v : order_) result.push_back(HandleFromIndex<H>(v));
    return result;
  }
  void Clear() {
    objects_.clear();
    order_.clear();
  }

 private:
  void Prune() {
    std::vector<uintptr_t> live;
    for (uintptr_t v : order_)
      if (objects_.count(v)) live.push_back(v);
    order_.swap(live);
  }

  std::unordered_map<uintptr_t, std::shared_ptr<T>> objects_;
  std::vector<uintptr_t> order_;
};

}  // namespace User
