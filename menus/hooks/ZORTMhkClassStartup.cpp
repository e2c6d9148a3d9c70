// Counted start-up and shut-down of unit ZORTMhkClass: the first start-up
// makes MenuHookList, the last shut-down frees every hook left in it and
// then the list.
#include "ZORMenusC30.h"
#include "ZORTMhkClass.h"

namespace {
int startupCount = 0;
}

void InitializeZORTMhkClass() {
  if (startupCount++ != 0) return;
  if (MenuHookList == nullptr) MenuHookList = new TZORMenuHookList;
}

void FinalizeZORTMhkClass() {
  if (startupCount == 0 || --startupCount != 0) return;
  if (MenuHookList == nullptr) return;
  while (MenuHookList->Count() > 0) {
    const int32_t last = MenuHookList->Count() - 1;
    TZORMenuHookClass* hook = MenuHookList->Hooks(last);
    MenuHookList->Delete(last);
    delete hook;
  }
  delete MenuHookList;
  MenuHookList = nullptr;
}
