// Connects the event log to what reaches the application while `zormenu
// run` plays a script: the items' OnClick (an entry chosen, or a submenu
// opening) and OnSelect, the menus' OnPopup, the application's hint, and
// the WM_COMMAND and WM_SYSCOMMAND messages that the form's and the
// application's windows receive (seen through a WH_GETMESSAGE hook for
// posted ones and a WH_CALLWNDPROC hook for sent ones). The handlers the
// form named still run, quietly: the line names their method.
//
// The log lines are described in EventLog.h. One object at a time; its
// destructor unhooks and gives the application its OnHint back.
#pragma once

#include <vector>

#include "win32/WinDef.h"

class TComponent;
class TForm;
class TMenu;

namespace cli {

class EventLog;

class EventWiring {
 public:
  EventWiring(TForm* Form, const std::vector<TMenu*>& Menus, EventLog& Log);
  ~EventWiring();
  EventWiring(const EventWiring&) = delete;
  EventWiring& operator=(const EventWiring&) = delete;

 private:
  void WrapItem(TComponent* Item);
  void LogCommand(HWND Window, UINT Message, WPARAM wParam);
  TComponent* ItemOfCommand(HWND Window, UINT Id) const;
  static LRESULT CALLBACK GetMessageProc(int Code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK CallWndProc(int Code, WPARAM wParam, LPARAM lParam);

  TForm* FForm;
  std::vector<TMenu*> FMenus;
  EventLog& FLog;
  HHOOK FGetMessageHook = nullptr;
  HHOOK FCallWndHook = nullptr;
};

}  // namespace cli
