// The class library's message records and its own component messages.
//
// Every record has the layout of TMessage — the message number, then one
// pointer-sized slot each for wParam, lParam and the result — so a record
// and a TMessage can be cast to one another (reinterpret_cast<TWMKey&>(msg))
// as in the library. The word halves of TMessage (WParamLo, WParamHi, ...)
// are the low and high 16 bits of the lower 32 bits of each slot.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vcl/System.h"
#include "win32/WinUser.h"

struct TMessage {
  UINT Msg;
  union {
    WPARAM WParam;
    struct {
      Word WParamLo;
      Word WParamHi;
    };
  };
  union {
    LPARAM LParam;
    struct {
      Word LParamLo;
      Word LParamHi;
    };
  };
  union {
    LRESULT Result;
    struct {
      Word ResultLo;
      Word ResultHi;
    };
  };
};

// Key messages (WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR, ...).
struct TWMKey {
  UINT Msg;
  alignas(WPARAM) Word CharCode;
  Word Unused;
  LPARAM KeyData;
  LRESULT Result;
};
typedef TWMKey TWMKeyDown;
typedef TWMKey TWMKeyUp;
typedef TWMKey TWMChar;
typedef TWMKey TWMSysKeyDown;

struct TWMMeasureItem {
  UINT Msg;
  WPARAM IDCtl;
  MEASUREITEMSTRUCT* MeasureItemStruct;
  LRESULT Result;
};

struct TWMDrawItem {
  UINT Msg;
  WPARAM Ctl;
  DRAWITEMSTRUCT* DrawItemStruct;
  LRESULT Result;
};

// WM_MENUCHAR: the typed character, the menu flags, the active menu.
struct TWMMenuChar {
  UINT Msg;
  alignas(WPARAM) char User;
  char UnusedByte;
  Word MenuFlag;
  HMENU Menu;
  LRESULT Result;
};

// WM_MENUSELECT: the command identifier or submenu position, the flags, the menu.
struct TWMMenuSelect {
  UINT Msg;
  alignas(WPARAM) Word IDItem;
  Word MenuFlag;
  HMENU Menu;
  LRESULT Result;
};

struct TWMHelp {
  UINT Msg;
  WPARAM Unused;
  HELPINFO* HelpInfo;
  LRESULT Result;
};

struct TWMCommand {
  UINT Msg;
  alignas(WPARAM) Word ItemID;
  Word NotifyCode;
  HWND Ctl;
  LRESULT Result;
};

struct TWMSysCommand {
  UINT Msg;
  WPARAM CmdType;
  alignas(LPARAM) SmallInt XPos;
  SmallInt YPos;
  LRESULT Result;
};

struct TWMInitMenuPopup {
  UINT Msg;
  HMENU MenuPopup;
  alignas(LPARAM) Word Pos;
  Word SystemMenu;
  LRESULT Result;
};

// Mouse messages: the key flags and the client position.
struct TWMMouse {
  UINT Msg;
  WPARAM Keys;
  alignas(LPARAM) SmallInt XPos;
  SmallInt YPos;
  LRESULT Result;
};

struct TWMSetCursor {
  UINT Msg;
  HWND CursorWnd;
  alignas(LPARAM) Word HitTest;
  Word MouseMsg;
  LRESULT Result;
};

struct TWMNoParams {
  UINT Msg;
  WPARAM Unused1;
  LPARAM Unused2;
  LRESULT Result;
};

namespace messages_detail {
template <class R>
constexpr bool SameLayout() {
  return sizeof(R) == sizeof(TMessage) && alignof(R) == alignof(TMessage);
}
static_assert(SameLayout<TWMKey>() && SameLayout<TWMMeasureItem>() && SameLayout<TWMDrawItem>() &&
              SameLayout<TWMMenuChar>() && SameLayout<TWMMenuSelect>() && SameLayout<TWMHelp>() &&
              SameLayout<TWMCommand>() && SameLayout<TWMSysCommand>() && SameLayout<TWMInitMenuPopup>() &&
              SameLayout<TWMMouse>() && SameLayout<TWMSetCursor>() && SameLayout<TWMNoParams>());
static_assert(offsetof(TWMKey, CharCode) == offsetof(TMessage, WParam));
static_assert(offsetof(TWMKey, KeyData) == offsetof(TMessage, LParam));
static_assert(offsetof(TWMMenuChar, MenuFlag) == offsetof(TMessage, WParam) + 2);
static_assert(offsetof(TWMMenuSelect, Menu) == offsetof(TMessage, LParam));
static_assert(offsetof(TWMHelp, Result) == offsetof(TMessage, Result));
}  // namespace messages_detail

// ---------------------------------------------------------------- component messages

enum : UINT {
  CM_BASE = 0xB000,
  CM_ACTIVATE = CM_BASE + 0,
  CM_DEACTIVATE = CM_BASE + 1,
  CM_GOTFOCUS = CM_BASE + 2,
  CM_LOSTFOCUS = CM_BASE + 3,
  CM_CANCELMODE = CM_BASE + 4,
  CM_DIALOGKEY = CM_BASE + 5,
  CM_DIALOGCHAR = CM_BASE + 6,
  CM_FOCUSCHANGED = CM_BASE + 7,
  CM_PARENTFONTCHANGED = CM_BASE + 8,
  CM_PARENTCOLORCHANGED = CM_BASE + 9,
  CM_HITTEST = CM_BASE + 10,
  CM_VISIBLECHANGED = CM_BASE + 11,
  CM_ENABLEDCHANGED = CM_BASE + 12,
  CM_COLORCHANGED = CM_BASE + 13,
  CM_FONTCHANGED = CM_BASE + 14,
  CM_CURSORCHANGED = CM_BASE + 15,
  CM_CTL3DCHANGED = CM_BASE + 16,
  CM_PARENTCTL3DCHANGED = CM_BASE + 17,
  CM_TEXTCHANGED = CM_BASE + 18,
  CM_MOUSEENTER = CM_BASE + 19,
  CM_MOUSELEAVE = CM_BASE + 20,
  CM_MENUCHANGED = CM_BASE + 21,
  CM_APPKEYDOWN = CM_BASE + 22,
  CM_APPSYSCOMMAND = CM_BASE + 23,
  CM_BUTTONPRESSED = CM_BASE + 24,
  CM_SHOWINGCHANGED = CM_BASE + 25,
  CM_ENTER = CM_BASE + 26,
  CM_EXIT = CM_BASE + 27,
  CM_DESIGNHITTEST = CM_BASE + 28,
  CM_ICONCHANGED = CM_BASE + 29,
  CM_WANTSPECIALKEY = CM_BASE + 30,
  CM_INVOKEHELP = CM_BASE + 31,
  CM_WINDOWHOOK = CM_BASE + 32,
  CM_RELEASE = CM_BASE + 33,
  CM_SHOWHINTCHANGED = CM_BASE + 34,
  CM_PARENTSHOWHINTCHANGED = CM_BASE + 35,
  CM_SYSCOLORCHANGE = CM_BASE + 36,
  CM_WININICHANGE = CM_BASE + 37,
  CM_FONTCHANGE = CM_BASE + 38,
  CM_TIMECHANGE = CM_BASE + 39,
  CM_TABSTOPCHANGED = CM_BASE + 40,
  CM_UIACTIVATE = CM_BASE + 41,
  CM_UIDEACTIVATE = CM_BASE + 42,
  CM_DOCWINDOWACTIVATE = CM_BASE + 43,
  CM_CONTROLLISTCHANGE = CM_BASE + 44,
  CM_GETDATALINK = CM_BASE + 45,
  CM_CHILDKEY = CM_BASE + 46,
  CM_DRAG = CM_BASE + 47,
  CM_HINTSHOW = CM_BASE + 48,
  CM_DIALOGHANDLE = CM_BASE + 49,
  CM_ISTOOLCONTROL = CM_BASE + 50,
  CM_RECREATEWND = CM_BASE + 51,
  CM_INVALIDATE = CM_BASE + 52,
  CM_SYSFONTCHANGED = CM_BASE + 53,
  CM_CONTROLCHANGE = CM_BASE + 54,
  CM_CHANGED = CM_BASE + 55,
};
