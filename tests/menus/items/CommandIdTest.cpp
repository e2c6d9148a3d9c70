// Command identifiers: lowest free first, reused after the item goes,
// identifier 0 never given back. Every test runs in its own process, so
// the first item of a test is the first item of the process.
#include <gtest/gtest.h>

#include "ZORMenuItem.h"

TEST(CommandId, FirstItemsOfProcessGetZeroThenOne) {
  auto* first = new TZORMenuItem(nullptr);
  auto* second = new TZORMenuItem(nullptr);
  EXPECT_EQ(first->CommandId(), 0);
  EXPECT_EQ(second->CommandId(), 1);
  delete second;
  delete first;
}

TEST(CommandId, FreedIdentifiersAreReusedLowestFirstExceptZero) {
  auto* zero = new TZORMenuItem(nullptr);
  auto* one = new TZORMenuItem(nullptr);
  auto* two = new TZORMenuItem(nullptr);
  delete zero;
  delete two;
  delete one;
  // 1 and 2 are free again; 0 stays marked in use.
  auto* a = new TZORMenuItem(nullptr);
  auto* b = new TZORMenuItem(nullptr);
  auto* c = new TZORMenuItem(nullptr);
  EXPECT_EQ(a->CommandId(), 1);
  EXPECT_EQ(b->CommandId(), 2);
  EXPECT_EQ(c->CommandId(), 3);
  EXPECT_TRUE(CommandIdPool->Bits(0));
  delete a;
  delete b;
  delete c;
}

TEST(CommandId, FreeingParentReturnsChildrensIdentifiers) {
  auto* parent = new TZORMenuItem(nullptr);  // 0
  for (int i = 0; i < 3; ++i) parent->Add(new TZORMenuItem(nullptr));  // 1, 2, 3
  delete parent;
  auto* next = new TZORMenuItem(nullptr);
  EXPECT_EQ(next->CommandId(), 1);
  EXPECT_FALSE(CommandIdPool->Bits(2));
  EXPECT_FALSE(CommandIdPool->Bits(3));
  delete next;
}

TEST(CommandId, AFullPoolRefusesTheNewItem) {
  TComponent owner(nullptr);
  for (int32_t i = 0; i <= 0xFFFF; ++i) CommandIdPool->SetBits(i, true);
  try {
    new TZORMenuItem(&owner);
    FAIL() << "no error";
  } catch (const EZORMenuError& e) {
    EXPECT_EQ(e.Message(), "Out of system resources");
  }
  // The failed item has been torn down and has left its owner.
  EXPECT_EQ(owner.ComponentCount(), 0);
  CommandIdPool->SetBits(0x1234, false);
  auto* item = new TZORMenuItem(&owner);
  EXPECT_EQ(item->CommandId(), 0x1234);
}
