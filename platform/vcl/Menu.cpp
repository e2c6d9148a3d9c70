// TMenu, TMainMenu and TPopupMenu, the popup menus' hidden window, and the
// unit's start-up.
#include <algorithm>

#include "vcl/Forms.h"
#include "vcl/ImgList.h"
#include "vcl/Menus.h"
#include "vcl/ObjectInstance.h"
#include "win32/WinUser.h"

namespace {

// The living popup menus, entered by the constructor and taken out by the destructor. They share
// one hidden window, whose procedure searches this list for the menu a message concerns. As a
// function-local static, the list exists by the time the first menu registers.
std::vector<TPopupMenu*>& PopupList() {
  static std::vector<TPopupMenu*> list;
  return list;
}

HWND& PopupWindow() {
  static HWND wnd = nullptr;
  return wnd;
}

// The living main menus. A menu keeps no pointer to those that merged it, so its destructor and
// MenuChanged search this list for them.
std::vector<TMainMenu*>& MainMenuList() {
  static std::vector<TMainMenu*> list;
  return list;
}

// Window procedure of the popup menus' hidden window. Commands and opening submenus are offered to
// the menus in turn until one accepts; what nobody accepts goes on to DefWindowProcA. Exceptions
// are handed to Application here, because they must not travel through the system's message
// dispatch.
void PopupListWndProc(TMessage& Message) {
  try {
    switch (Message.Msg) {
      case WM_COMMAND:
        // Walks a copy, since the click handler that DispatchCommand runs may create or destroy
        // popup menus and so change the list.
        for (TPopupMenu* menu : std::vector<TPopupMenu*>(PopupList()))
          if (menu->DispatchCommand(Message.WParamLo)) return;
        break;
      case WM_INITMENUPOPUP:
        for (TPopupMenu* menu : std::vector<TPopupMenu*>(PopupList()))
          if (menu->DispatchPopup(reinterpret_cast<HMENU>(Message.WParam))) return;
        break;
      case WM_MENUSELECT: {
        auto& select = reinterpret_cast<TWMMenuSelect&>(Message);
        // These two values together are the system's signal that the menu has closed, so the hint
        // is cleared.
        if (select.MenuFlag == 0xFFFF && select.Menu == nullptr) {
          Application->SetHint("");
          return;
        }
        for (TPopupMenu* menu : PopupList()) {
          // For an entry that opens a submenu, IDItem is its position and not a command
          // identifier, so the item is looked up by the submenu's handle.
          TMenuItem* item = (select.MenuFlag & MF_POPUP)
                                ? menu->FindItem(static_cast<int32_t>(HandleIndex(GetSubMenu(select.Menu, select.IDItem))),
                                                 TFindItemKind::fkHandle)
                                : menu->FindItem(select.IDItem, TFindItemKind::fkCommand);
          if (item != nullptr) {
            Application->SetHint(GetLongHint(item->Hint()));
            return;
          }
        }
        Application->SetHint("");
        return;
      }
      default:
        break;
    }
  } catch (...) {
    Application->HandleException(nullptr);
  }
  Message.Result = DefWindowProcA(PopupWindow(), Message.Msg, Message.WParam, Message.LParam);
}

}  // namespace

// Creates the hidden window on first use, and again if the earlier one no longer exists.
HWND PopupListWindow() {
  HWND& wnd = PopupWindow();
  if (wnd == nullptr || !IsWindow(wnd)) wnd = AllocateHWnd(TWndMethod(&PopupListWndProc));
  return wnd;
}

// ---------------------------------------------------------------- TMenu

TMenuItem* TMenu::FindIn(TMenuItem* Item, int32_t Value, TFindItemKind Kind) {
  // Searches depth first, testing a child before its own descendants. Item itself is not tested,
  // which is why DispatchPopup compares the root's handle separately.
  for (TMenuItem* child : Item->FItems) {
    bool match = false;
    switch (Kind) {
      case TFindItemKind::fkCommand:
        // Zero means that no command has been assigned yet, so a search for 0 must not match such
        // items; the handle and shortcut cases exclude their unset values likewise.
        match = child->FCommand != 0 && child->FCommand == Value;
        break;
      case TFindItemKind::fkHandle:
        // Passing through uint32_t keeps a negative Value from being sign-extended when it is
        // widened to pointer size.
        match = child->FHandle != nullptr && HandleIndex(child->FHandle) == static_cast<uintptr_t>(static_cast<uint32_t>(Value));
        break;
      case TFindItemKind::fkShortCut:
        match = child->FShortCut != 0 && child->FShortCut == Value;
        break;
    }
    if (match) return child;
    if (TMenuItem* found = FindIn(child, Value, Kind)) return found;
  }
  return nullptr;
}

TMenu::TMenu(TComponent* AOwner, TClass cls) : TComponent(AOwner, cls) {}

TMenu::~TMenu() {
  // Sets csDestroying first, so that TMenuItem::MenuChanged stops calling this menu while its
  // items are being freed.
  Destroying();
  // A menu bar leaves its window before its native menu goes.
  if (FItems != nullptr && FItems->FHandle != nullptr && FWindowHandle != nullptr && IsWindow(FWindowHandle) &&
      ::GetMenu(FWindowHandle) == FItems->FHandle)
    ::SetMenu(FWindowHandle, nullptr);
  delete FItems;
  FItems = nullptr;
  // Also withdraws the free notification, so the image list keeps no reference to the destroyed
  // menu.
  SetImages(nullptr);
}

// The root item is made on demand and belongs to the menu, which deletes it. It is never shown
// itself: its children are the top-level entries, and its FMenu is what links the whole item tree
// to this menu.
TMenuItem* TMenu::Items() {
  if (FItems == nullptr) {
    FItems = new TMenuItem(nullptr);
    FItems->FMenu = this;
  }
  return FItems;
}

HMENU TMenu::GetHandle() { return Items()->Handle(); }

HMENU TMenu::CreateMenuHandle() { return CreatePopupMenu(); }

// Fills the root's native menu, which TMenuItem::RebuildHandle has emptied beforehand. TMainMenu
// overrides this to mix in the merged menu.
void TMenu::PopulateRoot(HMENU Menu) {
  for (TMenuItem* child : Items()->FItems)
    if (child->Visible()) child->AppendEntry(Menu);
}

void TMenu::DestroyMenuHandle() {
  if (FItems != nullptr) FItems->DestroyHandle();
}

// The list is not owned. The free notification makes Notification clear FImages if the list is
// destroyed first.
void TMenu::SetImages(TCustomImageList* Value) {
  if (FImages == Value) return;
  if (FImages != nullptr) FImages->RemoveFreeNotification(this);
  FImages = Value;
  if (Value != nullptr) Value->FreeNotification(this);
}

// Searches the menu's own items first and then the merged menu, so a main menu also answers for
// the entries it shows on another menu's behalf.
TMenuItem* TMenu::FindItem(int32_t Value, TFindItemKind Kind) {
  if (FItems == nullptr) return nullptr;
  if (TMenuItem* found = FindIn(FItems, Value, Kind)) return found;
  if (auto* main = dynamic_cast<TMainMenu*>(this); main != nullptr && main->MergedMenu() != nullptr)
    return main->MergedMenu()->FindItem(Value, Kind);
  return nullptr;
}

bool TMenu::IsShortCut(TWMKey& Message) {
  TShortCut shortCut = static_cast<Byte>(Message.CharCode);
  // GetKeyState returns a negative number while the key is down. Ctrl+S thus becomes the key code
  // 0x53 combined with scCtrl, the form in which FShortCut is compared.
  if (GetKeyState(VK_SHIFT) < 0) shortCut |= scShift;
  if (GetKeyState(VK_CONTROL) < 0) shortCut |= scCtrl;
  if ((Message.KeyData & 0x20000000) != 0) shortCut |= scAlt;  // the context-code bit: Alt is down
  TMenuItem* item = FindItem(shortCut, TFindItemKind::fkShortCut);
  if (item == nullptr) return false;
  // Enclosing submenus run their clicks first (they may update the item).
  std::vector<TMenuItem*> chain;
  // Collects the submenus from the inside out and stops below the root item. For File > Export >
  // PDF the chain is Export, File, and walking it backwards clicks File, then Export, then PDF.
  for (TMenuItem* p = item->Parent(); p != nullptr && p->Parent() != nullptr; p = p->Parent()) chain.push_back(p);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Click();
  item->Click();
  return true;
}

bool TMenu::DispatchCommand(Word ACommand) {
  TMenuItem* item = FindItem(ACommand, TFindItemKind::fkCommand);
  if (item == nullptr) return false;
  item->Click();
  return true;
}

// Runs the click of the item whose submenu is about to open, letting its handler update the
// entries before they are shown. The menu's own handle stands for the root item.
bool TMenu::DispatchPopup(HMENU AHandle) {
  if (AHandle == nullptr || FItems == nullptr) return false;
  TMenuItem* item = FindItem(static_cast<int32_t>(HandleIndex(AHandle)), TFindItemKind::fkHandle);
  if (item == nullptr && FItems->FHandle == AHandle) item = FItems;
  if (item == nullptr) return false;
  item->Click();
  return true;
}

THelpContext TMenu::GetHelpContext(int32_t Value, bool ByCommand) {
  // An item without a help context inherits that of the nearest ancestor with one; 0 means there
  // is none up to the root.
  TMenuItem* item = FindItem(Value, ByCommand ? TFindItemKind::fkCommand : TFindItemKind::fkHandle);
  while (item != nullptr && item->HelpContext() == 0) item = item->Parent();
  return item == nullptr ? 0 : item->HelpContext();
}

void TMenu::MenuChanged(TObject*, bool) {}

// Streaming treats the top-level items as children of the menu, so the root item stays out of
// sight; TMenuItem::GetParentComponent does the same in the other direction.
void TMenu::GetChildren(TGetChildProc Proc, TComponent* Root) { Items()->GetChildren(Proc, Root); }

void TMenu::SetChildOrder(TComponent* Child, int32_t Order) { Items()->SetChildOrder(Child, Order); }

void TMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent != nullptr && AComponent == FImages) FImages = nullptr;
}

// ---------------------------------------------------------------- TMainMenu

void TMainMenu::PublishProperties(TPropListBuilder& b) {
  b.Boolean("AutoMerge", &TMainMenu::AutoMerge, &TMainMenu::SetAutoMerge, false);
}

TMainMenu::TMainMenu(TComponent* AOwner, TClass cls) : TMenu(AOwner, cls) { MainMenuList().push_back(this); }

TMainMenu::~TMainMenu() {
  Destroying();
  // A menu merged into another leaves it; one merged into this one is let go.
  auto& list = MainMenuList();
  // Leaves the list before the loop below, which runs on a copy. Unmerge makes each menu that
  // shows this one rebuild without its entries while the items still exist.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  for (TMainMenu* other : std::vector<TMainMenu*>(list))
    if (other->FMerged == this) other->Unmerge(this);
  FMerged = nullptr;
}

void TMainMenu::SetAutoMerge(bool Value) {
  if (FAutoMerge == Value) return;
  FAutoMerge = Value;
  // The bar belongs to the form, so the form is asked to work out its menu again.
  if (auto* form = dynamic_cast<TCustomForm*>(Owner())) form->UpdateMenu();
}

HMENU TMainMenu::CreateMenuHandle() { return CreateMenu(); }

HMENU TMainMenu::GetHandle() { return TMenu::GetHandle(); }

// With own groups File 0, Edit 1, Help 9 and merged groups Edit 1, Window 5, the own Edit is
// dropped and the bar reads File, merged Edit, Window, Help. Hidden items are left out beforehand,
// so a hidden merged item displaces nothing.
void TMainMenu::PopulateRoot(HMENU Menu) {
  std::vector<TMenuItem*> own;
  for (int32_t i = 0; i < Items()->Count(); ++i)
    if (Items()->Items(i)->Visible()) own.push_back(Items()->Items(i));
  if (FMerged == nullptr) {
    for (TMenuItem* item : own) AppendItemEntry(item, Menu);
    return;
  }
  // Merged entries replace own entries of the same group index and stand
  // after own entries of lower group indexes.
  std::vector<TMenuItem*> merged;
  for (int32_t i = 0; i < FMerged->Items()->Count(); ++i)
    if (FMerged->Items()->Items(i)->Visible()) merged.push_back(FMerged->Items()->Items(i));
  auto inMerged = [&](Byte group) {
    return std::any_of(merged.begin(), merged.end(), [&](TMenuItem* m) { return m->GroupIndex() == group; });
  };
  std::vector<TMenuItem*> shown;
  for (TMenuItem* item : own)
    if (!inMerged(item->GroupIndex())) shown.push_back(item);
  for (TMenuItem* m : merged) {
    // Inserting before the first higher group keeps merged items of equal group in their own
    // order.
    auto at = std::find_if(shown.begin(), shown.end(), [&](TMenuItem* s) { return s->GroupIndex() > m->GroupIndex(); });
    shown.insert(at, m);
  }
  for (TMenuItem* item : shown) AppendItemEntry(item, Menu);
}

// Takes the place of a menu merged earlier; null just lets that one go. Menu is not owned, and its
// items stay its own. Without a native menu the rebuild does nothing, and the merge takes effect
// when Handle creates one.
void TMainMenu::Merge(TMainMenu* Menu) {
  if (Menu == this) return;
  FMerged = Menu;
  Items()->RebuildHandle();
  UpdateBar();
}

void TMainMenu::Unmerge(TMainMenu* Menu) {
  if (Menu == nullptr || Menu != FMerged) return;
  FMerged = nullptr;
  Items()->RebuildHandle();
  UpdateBar();
}

void TMainMenu::MenuChanged(TObject* Sender, bool Rebuild) {
  TMenu::MenuChanged(Sender, Rebuild);
  // The item has already rebuilt this menu's native entries, so only the bar needs redrawing here.
  UpdateBar();
  // A menu merged elsewhere shows its changes there too.
  for (TMainMenu* other : MainMenuList())
    if (other->FMerged == this) {
      other->Items()->RebuildHandle();
      other->UpdateBar();
    }
}

void TMainMenu::UpdateBar() {
  // Windows does not repaint a menu bar when its menu changes, so this must follow each change to
  // a bar on display. The handle is tested because the window may be gone.
  if (WindowHandle() != nullptr && IsWindow(WindowHandle())) DrawMenuBar(WindowHandle());
}

// ---------------------------------------------------------------- TPopupMenu

void TPopupMenu::PublishProperties(TPropListBuilder& b) {
  b.Enum("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment, PopupAlignmentType(), paLeft);
  b.Boolean("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup, true);
  b.Integer("HelpContext", &TPopupMenu::HelpContext, &TPopupMenu::SetHelpContext, 0, "THelpContext");
  b.Event<void(TObject*)>("OnPopup", &TPopupMenu::OnPopup, &TPopupMenu::SetOnPopup);
}

TPopupMenu::TPopupMenu(TComponent* AOwner, TClass cls) : TMenu(AOwner, cls) { PopupList().push_back(this); }

TPopupMenu::~TPopupMenu() {
  // Once out of the list, the menu is no longer offered messages by the hidden window's procedure.
  auto& list = PopupList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// The component is only referred to; the free notification lets Notification drop the pointer when
// it is destroyed.
void TPopupMenu::SetPopupComponent(TComponent* Value) {
  if (FPopupComponent == Value) return;
  if (FPopupComponent != nullptr) FPopupComponent->RemoveFreeNotification(this);
  FPopupComponent = Value;
  if (Value != nullptr) Value->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TMenu::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FPopupComponent) FPopupComponent = nullptr;
}

void TPopupMenu::DoPopup(TObject* Sender) {
  if (FOnPopup) FOnPopup(Sender);
}

void TPopupMenu::Popup(int32_t X, int32_t Y) {
  // Indexed by FAlignment, so the order must match the names in PopupAlignmentType: left, right,
  // centre.
  static const UINT kAlignment[] = {TPM_LEFTALIGN, TPM_RIGHTALIGN, TPM_CENTERALIGN};
  // OnPopup runs before the native menu is fetched, so the handler can still add, hide or change
  // items. X and Y are screen coordinates, and the hidden window receives the resulting messages.
  DoPopup(this);
  HMENU menu = Items()->Handle();
  TrackPopupMenu(menu, kAlignment[FAlignment] | TPM_RIGHTBUTTON, X, Y, 0, PopupListWindow(), nullptr);
}

// ---------------------------------------------------------------- start-up

namespace {
int& MenusCounter() {
  static int counter = 0;
  return counter;
}
}  // namespace

void InitializeMenus() {
  // Calls are counted and only the first registers: after two calls, one FinalizeMenus lowers the
  // counter to 1 and leaves the classes registered.
  if (MenusCounter()++ != 0) return;
  RegisterResourceString(SMenuIndexError, "Menu index out of range");
  RegisterResourceString(SMenuReinserted, "Menu inserted twice");
  RegisterResourceString(SMenuNotFound, "Sub-menu is not in menu");
  RegisterResourceString(SGroupIndexTooLow, "GroupIndex cannot be less than a previous menu item's GroupIndex");
  RegisterClasses({TMenuItem::StaticClass(), TMenu::StaticClass(), TMainMenu::StaticClass(), TPopupMenu::StaticClass()});
}

void FinalizeMenus() {
  // A call without a matching InitializeMenus is ignored and does not push the counter below zero.
  // The last matching call unregisters the classes in reverse order.
  if (MenusCounter() <= 0 || --MenusCounter() != 0) return;
  UnRegisterClass(TPopupMenu::StaticClass());
  UnRegisterClass(TMainMenu::StaticClass());
  UnRegisterClass(TMenu::StaticClass());
  UnRegisterClass(TMenuItem::StaticClass());
}
