// Counted start-up and shut-down of unit ZORMenu: the item class is made
// known to form files, the command-identifier pool and the side-bar image
// cache are created and, at the last shut-down, freed.
#include "ZORMenusC30.h"

#include "CommandIdPool.h"
#include "ZORMenuItem.h"
#include "ZORSideBarCache.h"
#include "vcl/ClassRegistry.h"

namespace {
int startupCount = 0;
}

void InitializeZORMenu() {
  if (startupCount++ != 0) return;
  RegisterClasses({TZORMenuItem::StaticClass()});
  if (CommandIdPool == nullptr) CommandIdPool = new TBits;
  InitializeSideBarCache();
}

void FinalizeZORMenu() {
  if (startupCount == 0 || --startupCount != 0) return;
  FinalizeSideBarCache();
  delete CommandIdPool;
  CommandIdPool = nullptr;
}
