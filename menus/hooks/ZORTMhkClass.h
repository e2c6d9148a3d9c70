// Unit ZORTMhkClass: the window hooks that let a menu component see the
// messages of a window that belongs to somebody else.
//
// A TZORMenuHookClass subclasses the window that its menu's GetWindowHandle
// names: the window's procedure becomes an object instance of MenuHooked,
// which offers each message to BeforeMessage, then to the previous
// procedure, then to AfterMessage. Several hooks on one window form a chain,
// newest first; a hook that leaves from the middle is spliced out so the
// others keep working. When the window is destroyed while its control lives
// on (re-creation), the hook takes itself out and posts CM_RELOADMENUHOOK to
// the hidden window of MenuHookList, which puts it back once the control has
// a window again.
//
// TZORMenuHookList is the one global list of hooks (MenuHookList). It does
// not own its entries in the list sense: Remove frees the hooks of one menu,
// and the unit's last shut-down frees every hook left, then the list.
//
// Choices of our own:
// - The hook's owner argument is a TComponent (the menu's Owner()); it is
//   converted with the checked cast As<TWinControl>, so an owner that is not
//   a windowed control raises EInvalidCast and a missing owner gives none.
// - MenuHookWin stays out when the menu names no window or the window does
//   not take the new procedure (it is gone): a hook is never left holding an
//   instance that no window calls.
// - The destructor frees the hook's instance also when UnMenuHookWin left it
//   (no application object), so no window can call into a freed hook.
// - A hook freed while its own MenuHooked runs (a handler or the previous
//   procedure frees the menu, for example a form released with caFree)
//   notices it and returns at once, touching nothing of itself.
// - UnMenuHookWin splices only hooks that are installed: a hook that is out
//   keeps a stale previous procedure, and counting it would leave the window
//   calling a freed instance.
// - ReloadMenuHook does nothing for a hook that is installed already (a
//   second pending CM_RELOADMENUHOOK after the menu re-installed itself):
//   installing again would make each message reach the menu twice and leak
//   an instance. MenuHookWin itself does not check (callers that install
//   again take the hook out first, as UpdateMenuHooks does).
// - CM_RELOADMENUHOOK for a hook with no control is dropped rather than
//   posted again (it could never succeed and would never stop).
// - A previous procedure of 0 (the window took none) is never called; the
//   message's result is left as it came.
#pragma once

#include <cstdint>

#include "ZORMenusC30.h"
#include "ZORMenuTypes.h"
#include "vcl/Lists.h"
#include "vcl/Messages.h"
#include "vcl/Persistent.h"
#include "win32/WinDef.h"
#include "win32/WinUser.h"

class TComponent;
class TWinControl;
class TZORMenu;
class TPropListBuilder;

// Posted to MenuHookList's hidden window: wParam 0, lParam the hook to put
// back on its re-created window.
inline constexpr UINT CM_RELOADMENUHOOK = 0xB1F6;

class TZORMenuHookClass : public TPersistent {
  VCL_CLASS(TZORMenuHookClass, TPersistent)
 public:
  // Hooks AMenu's window when it can. AOwner is the menu's owner: none gives
  // no control; one that is not a TWinControl raises EInvalidCast.
  TZORMenuHookClass(TZORMenu* AMenu, TComponent* AOwner);
  // Clears the events, takes the hook out of its window's chain and forgets
  // the control and the menu.
  ~TZORMenuHookClass() override;

  // Published: OnReloadMenuHook, BeforeReload, BeforeMessage, AfterMessage.
  static void PublishProperties(TPropListBuilder& b);

  // Subclasses the menu's window (no check for an existing installation;
  // UpdateMenuHooks takes the hook out first).
  void MenuHookWin();
  // Takes the hook out of its window's chain: splices it out when a newer
  // hook sits on top of it, else gives the window back its previous
  // procedure. Keeps HookedWindow and PrevWndProc.
  void UnMenuHookWin();
  // UnMenuHookWin, then MenuHookWin.
  void UpdateMenuHooks();
  // Puts the hook back after its window was re-created: BeforeReload,
  // MenuHookWin, OnReloadMenuHook. Nothing when the menu is none or going.
  void ReloadMenuHook();
  // The replacement window procedure's body.
  void MenuHooked(TMessage& Message);
  // Result := the previous procedure's answer to Message sent to Window.
  void DefaultMessage(TMessage& Message, HWND Window);

  // True while the hook is the window's procedure or part of its chain.
  bool Installed() const { return FHookProcInstance != nullptr; }

  // Fields.
  HWND HookedWindow() const { return FHookedWindow; }
  WNDPROC HookProcInstance() const { return FHookProcInstance; }
  WNDPROC PrevWndProc() const { return FPrevWndProc; }
  void SetPrevWndProc(WNDPROC Value) { FPrevWndProc = Value; }
  TWinControl* HookControl() const { return FHookControl; }
  TZORMenu* HookMenu() const { return FHookMenu; }

  // Events.
  const TZORMenuHookMsg& AfterMessage() const { return FAfterMessage; }
  void SetAfterMessage(const TZORMenuHookMsg& Value) { FAfterMessage = Value; }
  const TNotifyEvent& OnReloadMenuHook() const { return FOnReloadMenuHook; }
  void SetOnReloadMenuHook(const TNotifyEvent& Value) { FOnReloadMenuHook = Value; }
  const TZORMenuHookMsg& BeforeMessage() const { return FBeforeMessage; }
  void SetBeforeMessage(const TZORMenuHookMsg& Value) { FBeforeMessage = Value; }
  const TNotifyEvent& BeforeReload() const { return FBeforeReload; }
  void SetBeforeReload(const TNotifyEvent& Value) { FBeforeReload = Value; }

 private:
  // The installation condition of MenuHookWin.
  bool CanHook();
  // The previous procedure's answer, or the message's own result when
  // there is no previous procedure.
  LRESULT CallPrevious(const TMessage& Message, HWND Window);
  // Marks a running call of this hook, so that the call can tell when the
  // hook was freed under it (see the choices above).
  struct TAliveGuard;
  void Dispatch(TMessage& Message, const TAliveGuard& Guard);

  HWND FHookedWindow = nullptr;
  TZORMenuHookMsg FAfterMessage;
  TNotifyEvent FOnReloadMenuHook;
  TZORMenuHookMsg FBeforeMessage;
  TNotifyEvent FBeforeReload;
  WNDPROC FHookProcInstance = nullptr;
  WNDPROC FPrevWndProc = nullptr;
  TWinControl* FHookControl = nullptr;
  TZORMenu* FHookMenu = nullptr;
  TAliveGuard* FAliveGuards = nullptr;
};

class TZORMenuHookList : public TList {
  VCL_CLASS(TZORMenuHookList, TList)
 public:
  // Makes the hidden window.
  TZORMenuHookList();
  // Destroys the hidden window; the entries are not freed.
  ~TZORMenuHookList() override;

  // Creates a hook for AMenu on its owner AOwner (installed when it can)
  // and appends it to the list.
  TZORMenuHookClass* Add(TZORMenu* AMenu, TComponent* AOwner);
  // Removes and frees every hook of AMenu, newest first.
  void Remove(TZORMenu* AMenu);
  // The procedure of the hidden window: WM_QUERYENDSESSION answers 1,
  // CM_RELOADMENUHOOK re-installs the hook it names.
  void WndProc(TMessage& Message);

  // The entry at Index as a hook.
  TZORMenuHookClass* Hooks(int32_t Index) const { return static_cast<TZORMenuHookClass*>(Get(Index)); }
  HWND MessageWindow() const { return FMessageWindow; }

 private:
  void ReloadHook(TZORMenuHookClass* Hook);

  HWND FMessageWindow = nullptr;
};

// The list of all window hooks; made by the unit's first start-up, freed
// (with every hook in it) by its last shut-down.
extern TZORMenuHookList* MenuHookList;
