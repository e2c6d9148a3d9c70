// Shared helpers of the item tests: an owner that frees the items, and a
// recorder of change notifications.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <vector>

#include "ZORMenuItem.h"
#include "vcl/Forms.h"

// Records the calls of a change handler.
struct ChangeLog {
  struct Call {
    TObject* Sender;
    bool Rebuild;
  };
  std::vector<Call> Calls;

  TZORMenuChangeEvent Handler() {
    return TZORMenuChangeEvent([this](TObject* Sender, bool Rebuild) { Calls.push_back({Sender, Rebuild}); });
  }
  std::vector<bool> Flags() const {
    std::vector<bool> flags;
    for (const Call& c : Calls) flags.push_back(c.Rebuild);
    return flags;
  }
  void Clear() { Calls.clear(); }
};

// Items owned by one form, freed with it (menus need a windowed owner).
class ItemTest : public ::testing::Test {
 protected:
  TZORMenuItem* NewItem(Byte GroupIndex = 0) {
    auto* item = new TZORMenuItem(&FOwner);
    item->SetGroupIndex(GroupIndex);
    return item;
  }
  // A parent whose children have these group indexes (added in order).
  TZORMenuItem* ParentWithGroups(std::initializer_list<int> groups) {
    TZORMenuItem* parent = NewItem();
    for (int g : groups) parent->Add(NewItem(static_cast<Byte>(g)));
    return parent;
  }
  // A recorder that outlives the items (they may still notify while they go).
  ChangeLog& NewLog() { return FLogs.emplace_back(); }
  static std::vector<int> GroupsOf(TZORMenuItem* parent) {
    std::vector<int> groups;
    for (int32_t i = 0; i < parent->Count(); ++i) groups.push_back(parent->Items(i)->GroupIndex());
    return groups;
  }

  std::deque<ChangeLog> FLogs;
  TForm FOwner{nullptr};
};
