// TZORMenuHookList: the global list of window hooks and its hidden window.
#include "ZORTMhkClass.h"

#include "vcl/Controls.h"
#include "vcl/ObjectInstance.h"

TZORMenuHookList* MenuHookList = nullptr;

TZORMenuHookList::TZORMenuHookList() : TList(StaticClass()) {
  FMessageWindow = AllocateHWnd(TWndMethod(this, &TZORMenuHookList::WndProc));
}

TZORMenuHookList::~TZORMenuHookList() { DeallocateHWnd(FMessageWindow); }

TZORMenuHookClass* TZORMenuHookList::Add(TZORMenu* AMenu, TComponent* AOwner) {
  auto* hook = new TZORMenuHookClass(AMenu, AOwner);
  try {
    // The hook's constructor may already have subclassed the menu's window, so when the append
    // fails the hook is deleted again; its destructor takes it out of that window's chain.
    TList::Add(hook);
  } catch (...) {
    delete hook;
    throw;
  }
  return hook;
}

void TZORMenuHookList::Remove(TZORMenu* AMenu) {
  for (;;) {
    int32_t found = -1;
    // The search restarts after each deletion, so no index outlives a change of the list. With
    // hooks of menus A, B, A, removing A takes index 2, then index 0, then finds nothing and
    // returns.
    for (int32_t i = Count() - 1; i >= 0; --i) {
      TZORMenuHookClass* hook = Hooks(i);
      if (hook != nullptr && hook->HookMenu() == AMenu) {
        found = i;
        break;
      }
    }
    if (found < 0) return;
    TZORMenuHookClass* hook = Hooks(found);
    Delete(found);
    delete hook;
  }
}

void TZORMenuHookList::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_QUERYENDSESSION:
      // Zero here would veto the end of the Windows session, which is what the default branch
      // would answer.
      Message.Result = 1;
      return;
    case CM_RELOADMENUHOOK:
      try {
        const int32_t count = Count();
        for (int32_t i = 0; i < count && i < Count(); ++i) {
          // The posted pointer is only compared, not followed, until it matches an entry. A hook
          // freed while its message was pending is therefore skipped.
          if (Get(i) != reinterpret_cast<void*>(Message.LParam)) continue;
          ReloadHook(Hooks(i));
          break;
        }
      } catch (...) {
        // The hook stays out of its window's chain.
      }
      Message.Result = 0;
      return;
    default:
      Message.Result = 0;
      return;
  }
}

void TZORMenuHookList::ReloadHook(TZORMenuHookClass* Hook) {
  TWinControl* control = Hook->HookControl();
  if (control == nullptr) return;
  if (control->Handle() != nullptr)
    Hook->ReloadMenuHook();
  else
    PostMessageA(FMessageWindow, CM_RELOADMENUHOOK, 0, reinterpret_cast<LPARAM>(Hook));
}
