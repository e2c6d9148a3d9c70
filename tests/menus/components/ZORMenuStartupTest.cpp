// The start-up and shut-down of unit ZORMenu: the item class is known to
// form files, the command-identifier pool and the side-bar image cache
// exist between the two, and a second start-up makes a fresh pool.
#include <gtest/gtest.h>

#include "ZORMenu.h"
#include "ZORSideBarCache.h"
#include "vcl/ClassRegistry.h"

TEST(ZORMenuStartup, RegistersTheItemClassAndCreatesThePoolAndCache) {
  EXPECT_EQ(GetClass("TZORMenuItem"), TZORMenuItem::StaticClass());
  ASSERT_NE(CommandIdPool, nullptr);
  EXPECT_EQ(CommandIdPool->OpenBit(), 0);
  EXPECT_NE(SideBarCacheImage(), nullptr);
  EXPECT_EQ(SideBarCacheOwner(), nullptr);
}

TEST(ZORMenuStartup, ShutDownFreesPoolAndCacheAndStartUpBeginsAgain) {
  delete new TZORMenuItem(nullptr);  // identifier 0 stays in use
  FinalizeZORMenu();
  EXPECT_EQ(CommandIdPool, nullptr);
  EXPECT_EQ(SideBarCacheImage(), nullptr);
  InitializeZORMenu();
  auto* item = new TZORMenuItem(nullptr);
  EXPECT_EQ(item->CommandId(), 0);  // a fresh pool
  delete item;
  EXPECT_NE(SideBarCacheImage(), nullptr);
}

TEST(ZORMenuStartup, ItemsMadeAfterShutDownStillGetDistinctIdentifiers) {
  FinalizeZORMenu();
  auto* first = new TZORMenuItem(nullptr);
  InitializeZORMenu();  // keeps the pool the item's identifier came from
  auto* second = new TZORMenuItem(nullptr);
  EXPECT_NE(first->CommandId(), second->CommandId());
  delete second;
  delete first;
}
