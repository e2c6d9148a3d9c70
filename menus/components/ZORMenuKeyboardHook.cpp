// The unit's global state and the installation of the thread's keyboard
// message hook by the first menu constructed at run time.
#include "ZORMenu.h"

#include "win32/WinUser.h"

TZORMenu* ShortCutMenu = nullptr;
HHOOK MessageHook = nullptr;
HMENU MenuLoopMenu = nullptr;

void TZORMenu::InstallMessageHook() {
  if (MessageHook == nullptr)
    MessageHook = SetWindowsHookExA(WH_GETMESSAGE, &GetMsgHookProc, nullptr, GetCurrentThreadId());
  if (ShortCutMenu == nullptr) ShortCutMenu = this;
}
