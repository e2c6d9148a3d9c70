// The thread's WH_GETMESSAGE hook procedure, through which key presses reach
// the menus of ShortCutMenu's owner: a key-down message taken from the queue
// is offered to IsShortCut of each of the owner's menu components, and the
// first that recognises it swallows it (the record is zeroed, so the thread
// dispatches a null message to no window).
//
// While a menu loop runs (MenuLoopMenu), and for negative codes, every
// message goes on to the next hook. Otherwise the procedure ends the chain.
// An exception raised while a shortcut is looked up goes to
// Application->HandleException; it never leaves the hook.
#include "ZORMenu.h"

#include "vcl/Forms.h"
#include "win32/WinUser.h"

namespace {

// True when one of Owner's menu components takes Key as a shortcut.
bool OwnerTakesShortCut(TComponent* Owner, TWMKey& Key) {
  for (int32_t i = 0; i < Owner->ComponentCount(); ++i) {
    TComponent* component = Owner->Components(i);
    if (component->Is<TZORMenu>() && static_cast<TZORMenu*>(component)->IsShortCut(Key)) return true;
  }
  return false;
}

}  // namespace

LRESULT CALLBACK GetMsgHookProc(int Code, WPARAM wParam, LPARAM lParam) {
  if (Code < 0 || MenuLoopMenu != nullptr) return CallNextHookEx(MessageHook, Code, wParam, lParam);
  auto* msg = reinterpret_cast<MSG*>(lParam);
  if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return 0;
  if (ShortCutMenu == nullptr || ShortCutMenu->Owner() == nullptr) return 0;
  TWMKey key{};
  key.Msg = msg->message;
  key.CharCode = LOWORD(msg->wParam);
  key.KeyData = msg->lParam;
  try {
    if (OwnerTakesShortCut(ShortCutMenu->Owner(), key)) *msg = MSG{};
  } catch (...) {
    if (Application != nullptr) Application->HandleException(ShortCutMenu);
  }
  return 0;
}
