// TZORMenu's handler of the messages of its hooked window (the hook's
// BeforeMessage): owner-draw requests go to the items, commands and submenu
// openings to their clicks; help, hints, menu characters, the cursor during
// menu tracking and the menu loop are answered here.
//
// Handled. A row that always handles a message once its item is found (the
// owner-draw requests, WM_SYSCOMMAND below $F000) sets the flag before it
// calls into the item; the other rows set it from the result of the work,
// after it. An exception goes to Application->HandleException with the menu
// as sender, and the flag keeps the value it had at that moment, so a click
// that raises leaves its WM_COMMAND unhandled.
//
// A menu handle of 0 in WM_INITMENUPOPUP, WM_MENUSELECT or WM_HELP names no
// item (every item without children has the handle 0).
//
// Menu characters. The low word of an MNC_EXECUTE answer is the entry's
// position in the native menu that asked (the one the system executes), so
// invisible siblings, which have no entry there, are not counted.
#include "ZORMenu.h"

#include <string>

#include "vcl/Forms.h"
#include "vcl/SysUtils.h"
#include "win32/WinUser.h"

namespace {

// Lowest system command: identifiers from here on are the window's own.
constexpr WPARAM kFirstSystemCommand = 0xF000;
// WM_MENUSELECT flags with no menu: the menu closed.
constexpr Word kMenuClosed = 0xFFFF;

char Lowered(char C) { return LowerCase(std::string(1, C))[0]; }

// The character after the first "&", or the first character without one;
// none ('\0') for an "&" at the end or an empty caption.
char Mnemonic(const std::string& Caption) {
  const size_t amp = Caption.find('&');
  if (amp == std::string::npos) return Caption.empty() ? '\0' : Caption[0];
  return amp + 1 < Caption.size() ? Caption[amp + 1] : '\0';
}

// The position of Item's entry in Menu; the item's index among its siblings
// when the menu has no such entry.
int32_t EntryPosition(HMENU Menu, TZORMenuItem* Item) {
  const int count = GetMenuItemCount(Menu);
  for (int position = 0; position < count; ++position) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoA(Menu, static_cast<UINT>(position), TRUE, &info)) continue;
    const HMENU own = Item->CurrentHandle();
    if (own != nullptr ? info.hSubMenu == own : info.hSubMenu == nullptr && info.wID == Item->CommandId())
      return position;
  }
  return Item->MenuIndex();
}

// WM_MEASUREITEM: the item of the request's command identifier measures
// itself when visible.
void MeasureItem(TZORMenu& Menu, TWMMeasureItem& Message, bool& Handled) {
  MEASUREITEMSTRUCT* request = Message.MeasureItemStruct;
  if (request == nullptr || request->CtlType != ODT_MENU) return;
  TZORMenuItem* item = Menu.FindItem(static_cast<int32_t>(request->itemID), fkCommand);
  if (item == nullptr) return;
  Handled = true;
  if (item->Visible()) item->MeasureMenuItem(Message);
}

// WM_DRAWITEM: the item of the request's command identifier paints itself,
// unless it is hidden or both selected and disabled; an unknown identifier
// may be a system command with low bits set.
void DrawItem(TZORMenu& Menu, TWMDrawItem& Message, bool& Handled) {
  DRAWITEMSTRUCT* request = Message.DrawItemStruct;
  if (request == nullptr || request->CtlType != ODT_MENU) return;
  if (TZORMenuItem* item = Menu.FindItem(static_cast<int32_t>(request->itemID), fkCommand)) {
    Handled = true;
    const UINT selectedAndDisabled = ODS_SELECTED | ODS_DISABLED;
    if (item->Visible() && (request->itemState & selectedAndDisabled) != selectedAndDisabled)
      item->DrawMenuItem(Message);
    return;
  }
  const UINT command = request->itemID & 0xFFF0;
  if (command < kFirstSystemCommand) return;
  TZORMenuItem* item = Menu.FindItem(static_cast<int32_t>(command), fkCommand);
  if (item == nullptr) return;
  Handled = true;
  if (item->Visible()) item->DrawMenuItem(Message);
}

// WM_HELP: the entry's help context (or its menu's) through the
// application, as a popup when the active form has a help button.
void ShowHelp(TZORMenu& Menu, TWMHelp& Message) {
  const HELPINFO* info = Message.HelpInfo;
  if (info == nullptr) return;
  THelpContext context = Menu.GetHelpContext(info->iCtrlId, true);
  if (context == 0 && info->hItemHandle != nullptr)
    context = Menu.GetHelpContext(static_cast<int32_t>(HandleIndex(info->hItemHandle)), false);
  TCustomForm* form = Screen != nullptr ? Screen->ActiveForm() : nullptr;
  if (form == nullptr || Application == nullptr) return;
  if (form->BorderIcons().Contains(biHelp))
    Application->HelpCommand(HELP_CONTEXTPOPUP, context);
  else
    Application->HelpContext(context);
}

void SetApplicationHint(const std::string& Hint) {
  if (Application != nullptr) Application->SetHint(Hint);
}

// WM_MENUSELECT: the highlighted item's OnSelect, the menu's OnHint and the
// application's hint; True when the entry is one of the menu's items.
bool SelectItem(TZORMenu& Menu, TWMMenuSelect& Message) {
  if (Message.MenuFlag == kMenuClosed && Message.Menu == nullptr) {
    SetApplicationHint("");
    return false;
  }
  TZORMenuItem* item = nullptr;
  if (Message.MenuFlag & MF_POPUP) {
    HMENU submenu = GetSubMenu(Message.Menu, Message.IDItem);
    if (submenu != nullptr) item = Menu.FindItem(static_cast<int32_t>(HandleIndex(submenu)), fkHandle);
  } else {
    item = Menu.FindItem(Message.IDItem, fkCommand);
  }
  if (item == nullptr) {
    SetApplicationHint("");
    return false;
  }
  if (item->OnSelect()) item->OnSelect()(&Menu);
  const std::string longHint = GetLongHint(item->Hint());
  if (Menu.OnHint()) Menu.OnHint()(&Menu, longHint, GetShortHint(item->Hint()));
  SetApplicationHint(longHint);
  return true;
}

}  // namespace

void TZORMenu::WndProc(TMessage& Message, bool& Handled) {
  try {
    switch (Message.Msg) {
      case WM_SYSCOLORCHANGE:
      case CM_MENUCHANGED:
        SetOwnerDrawAll();
        DrawMenuBar(GetWindowHandle());
        Handled = true;
        break;
      case WM_SETCURSOR:
        if (FNewStyles && FCursor != crDefault && FCursor != crArrow && Message.LParamHi == 0) {
          ::SetCursor(Screen->Cursors(FCursor));
          Handled = true;
        }
        break;
      case WM_MEASUREITEM:
        if (FNewStyles) MeasureItem(*this, reinterpret_cast<TWMMeasureItem&>(Message), Handled);
        break;
      case WM_DRAWITEM:
        if (FNewStyles) DrawItem(*this, reinterpret_cast<TWMDrawItem&>(Message), Handled);
        break;
      case WM_HELP:
        ShowHelp(*this, reinterpret_cast<TWMHelp&>(Message));
        break;
      case WM_COMMAND:
        Handled = DispatchCommand(Message.WParamLo);
        break;
      case WM_SYSCOMMAND:
        if (Message.WParam < kFirstSystemCommand) {
          Handled = true;
          DispatchCommand(Message.WParamLo);
        }
        break;
      case WM_INITMENUPOPUP:
        if (Message.WParam != 0) Handled = DispatchPopup(reinterpret_cast<HMENU>(Message.WParam));
        break;
      case WM_MENUSELECT:
        Handled = SelectItem(*this, reinterpret_cast<TWMMenuSelect&>(Message));
        break;
      case WM_MENUCHAR:
        Handled = FindMenuChar(FMenuItems, reinterpret_cast<TWMMenuChar&>(Message));
        break;
      case WM_ENTERMENULOOP:
        MenuLoopMenu = GetHandle();
        SetOwnerDrawAll();
        DrawMenuBar(GetWindowHandle());
        Handled = true;
        break;
      case WM_EXITMENULOOP:
        MenuLoopMenu = nullptr;
        Handled = true;
        break;
      default:
        break;
    }
  } catch (...) {
    if (Application != nullptr) Application->HandleException(this);
  }
}

bool TZORMenu::FindMenuChar(TZORMenuItem* Item, TWMMenuChar& Message) {
  if (Item == nullptr) return false;
  TZORMenuItem* parent = Item->Parent();
  const bool candidate = Item->Visible() && Item->Enabled() && !Item->Caption().empty() && parent != nullptr &&
                         parent->CurrentHandle() != nullptr && parent->CurrentHandle() == Message.Menu;
  if (candidate) {
    const char mnemonic = Mnemonic(Item->Caption());
    if (mnemonic != '\0' && Lowered(mnemonic) == Lowered(Message.User)) {
      Message.Result = MAKELRESULT(static_cast<Word>(EntryPosition(Message.Menu, Item)), MNC_EXECUTE);
      return true;
    }
  }
  for (int32_t i = 0; i < Item->GetCount(); ++i)
    if (FindMenuChar(Item->GetItem(i), Message)) return true;
  return false;
}
