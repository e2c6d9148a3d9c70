// TZORMenuItem's native menu: making and filling it, the entry of each
// item, rebuilding, merging and the system items.
#include "ZORMenu.h"
#include "ZORMenuConst.h"
#include "ZORMenuItem.h"
#include "ZORMergedItems.h"
#include "win32/WinUser.h"

namespace {

// Command identifiers of the system items, by TZORSystemItem ordinal.
constexpr Word kSystemCommands[] = {0,        SC_RESTORE, SC_MAXIMIZE, SC_MINIMIZE,    SC_SIZE,
                                    SC_MOVE,  SC_CLOSE,   SC_CONTEXTHELP, SC_TASKLIST, SC_MONITORPOWER};

// The MF_ break constants have the same values as their MFT_ counterparts, so AppendTo can use the
// result both in fType and in the older InsertMenuA flags.
UINT BreakFlags(TZORMenuBreak Break) {
  switch (Break) {
    case mbBreak:
      return MF_MENUBREAK;
    case mbBarBreak:
      return MF_MENUBARBREAK;
    default:
      return 0;
  }
}

}  // namespace

// Creates the native menu on first use. FHandle is stored before PopulateMenu because PopulateMenu
// reads it. AppendTo then calls GetHandle for every visible child that has children, so one call
// builds the whole tree below this item.
HMENU TZORMenuItem::GetHandle() {
  if (FHandle != nullptr) return FHandle;
  TComponent* owner = Owner();
  FHandle = (owner != nullptr && owner->Is<TZORPopupMenu>()) ? CreatePopupMenu() : CreateMenu();
  if (FHandle == nullptr) throw EZORMenuError(LoadStr(SZOROutOfResources));
  PopulateMenu();
  return FHandle;
}

void TZORMenuItem::PopulateMenu() {
  HMENU menu = FHandle;
  // FMergedMenu is passed first, so on an equal GroupIndex its children take the place of this
  // item's own. Returning false lets the walk run to the end.
  IterateMergedItems(
      [menu](TZORMenuItem* Item) {
        Item->AppendTo(menu);
        return false;
      },
      FMergedMenu, this);
}

void TZORMenuItem::AppendTo(HMENU Menu) {
  if (!FVisible) return;
  std::string text = FCaption;
  HMENU subMenu = nullptr;
  if (GetCount() > 0) {
    subMenu = GetHandle();
  } else if (FShortCut != 0) {
    // Menu-bar entries never show their shortcut.
    bool barEntry = FParent != nullptr && FParent->FParent == nullptr && FParent->Owner() != nullptr &&
                    FParent->Owner()->Is<TZORMainMenu>();
    // The tab character makes Windows set the shortcut in its own column.
    if (!barEntry) text += "\t" + ShortCutToText(FShortCut);
  }
  TZORMenu* menu = GetZORMenu();
  bool newStyles = menu != nullptr && menu->NewStyles();
  // The low byte of GetVersion is the major version; below 4 the entry is made with InsertMenuA
  // instead.
  if (LOBYTE(GetVersion()) >= 4) {
    TBitmap* picture = FAsBitmapItem->Bitmap();
    bool hasPicture = picture->Width() > 0 && picture->Height() > 0;
    MENUITEMINFOA info{};
    info.cbSize = 44;
    info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_TYPE | MIIM_DATA;
    info.fType = BreakFlags(FBreak);
    if (FRadioItem) info.fType |= MFT_RADIOCHECK;
    if (FDivider) info.fType |= MFT_SEPARATOR;
    if (hasPicture || newStyles) info.fType |= MFT_OWNERDRAW;
    if (FChecked) info.fState |= MFS_CHECKED;
    if (!FEnabled) info.fState |= MFS_DISABLED | MFS_GRAYED;
    if (FDefault) info.fState |= MFS_DEFAULT;
    info.wID = FCommandId;
    info.hSubMenu = subMenu;
    if (hasPicture)
      info.dwTypeData = reinterpret_cast<LPSTR>(static_cast<uintptr_t>(LOWORD(HandleIndex(picture->Handle()))));
    else
      info.dwTypeData = text.data();
    // By position, 0xFFFFFFFF means the end of the menu, so entries keep the order of the walk.
    InsertMenuItemA(Menu, 0xFFFFFFFF, TRUE, &info);
    return;
  }
  UINT flags = BreakFlags(FBreak) | MF_BYPOSITION;
  if (FChecked) flags |= MF_CHECKED;
  if (!FEnabled) flags |= MF_DISABLED | MF_GRAYED;
  if (FDivider) flags |= MF_SEPARATOR;
  if (newStyles) flags |= MF_OWNERDRAW;
  // With MF_POPUP the identifier argument carries the submenu's handle, not a command.
  if (subMenu != nullptr)
    InsertMenuA(Menu, 0xFFFFFFFF, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(subMenu), FCaption.c_str());
  else
    InsertMenuA(Menu, 0xFFFFFFFF, flags, FCommandId, text.c_str());
}

void TZORMenuItem::RebuildHandle() {
  if (FMergedInto != nullptr) {
    // Merged children are shown in the receiving item's native menu, so that is the one to refill.
    FMergedInto->RebuildHandle();
    return;
  }
  // RemoveMenu detaches submenus without destroying them, so the handles the children hold can be
  // inserted again by PopulateMenu. The break prevents an endless loop when a removal fails.
  while (GetMenuItemCount(GetHandle()) > 0)
    if (!RemoveMenu(GetHandle(), 0, MF_BYPOSITION)) break;
  PopulateMenu();
  MenuChanged(false);
}

void TZORMenuItem::ClearHandles() {
  FHandle = nullptr;
  for (int32_t i = 0; i < GetCount(); ++i) GetItem(i)->ClearHandles();
}

void TZORMenuItem::MergeWith(TZORMenuItem* Menu) {
  if (Menu == FMergedMenu) return;
  // The old partner's back link goes first; otherwise its RebuildHandle would still be forwarded
  // to this item.
  if (FMergedMenu != nullptr) FMergedMenu->FMergedInto = nullptr;
  FMergedMenu = Menu;
  if (Menu != nullptr) Menu->FMergedInto = this;
  RebuildHandle();
}

void TZORMenuItem::SetSystemItem(TZORSystemItem Value) {
  if (Value == FSystemItem) return;
  // Keeps the index inside kSystemCommands, where for example sicClose (6) selects SC_CLOSE.
  if (Value > sicMonitorPower) throw EPropertyError(LoadStr(SInvalidPropertyValue));
  FSystemItem = Value;
  if (Value != sicNone) {
    FCommandId = kSystemCommands[Value];
    FOnClick = TNotifyEvent(this, &TZORMenuItem::SystemClick);
  } else {
    // The item becomes an ordinary one with a fresh command. The handler that SystemClick replaced
    // is not brought back.
    FCommandId = AllocateCommand();
    FOnClick = TNotifyEvent();
  }
  MenuChanged(true);
}

void TZORMenuItem::SystemClick(TObject* Sender) {
  if (Sender == nullptr || !Sender->Is<TZORMenuItem>()) return;
  TZORMenu* menu = GetZORMenu();
  if (menu == nullptr) return;
  SendMessageA(menu->GetWindowHandle(), WM_SYSCOMMAND, static_cast<TZORMenuItem*>(Sender)->FCommandId, -1);
}
