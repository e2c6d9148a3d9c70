// TMenuItem: the base menu item with its children and its plain native menu.
#include <algorithm>

#include "vcl/Menus.h"
#include "win32/WinUser.h"

namespace {

// Command identifiers in use (bit n: identifier n); 0 is never handed out.
std::vector<bool>& CommandPool() {
  // Starts with identifier 0 marked as taken, since FCommand uses 0 for "none assigned".
  static std::vector<bool> pool(1, true);
  return pool;
}

// Hands out the lowest free identifier: with 1 and 3 in use it gives 2, and with 1 to 3 in use the
// search ends at 4 and the pool grows by one. The limit of 0xFFFF is there because WM_COMMAND
// carries the identifier in 16 bits.
Word AllocateCommand() {
  auto& pool = CommandPool();
  auto it = std::find(pool.begin() + 1, pool.end(), false);
  size_t n = static_cast<size_t>(it - pool.begin());
  if (n > 0xFFFF) throw EMenuError(LoadStr(SOutOfResources));
  if (n == pool.size())
    pool.push_back(true);
  else
    pool[n] = true;
  return static_cast<Word>(n);
}

[[noreturn]] void MenuError(int32_t id) { throw EMenuError(LoadStr(id)); }

const TEnumType& AlignmentType() {
  // The names stand in the order of the enumeration's values; TPopupMenu::Popup uses the same
  // order for its alignment flags.
  static const TEnumType type{"TPopupAlignment", {"paLeft", "paRight", "paCenter"}};
  return type;
}

}  // namespace

const TEnumType& MenuBreakType() {
  static const TEnumType type{"TMenuBreak", {"mbNone", "mbBreak", "mbBarBreak"}};
  return type;
}

const TEnumType& PopupAlignmentType() { return AlignmentType(); }

void TMenuItem::PublishProperties(TPropListBuilder& b) {
  b.Enum("Break", &TMenuItem::Break, &TMenuItem::SetBreak, MenuBreakType(), 0);
  b.String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
  b.Boolean("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false);
  b.Boolean("Default", &TMenuItem::Default, &TMenuItem::SetDefault, false);
  b.Boolean("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true);
  TPropInfo& group = b.Integer("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex, 0, "Byte");
  // The bounds are those of the Byte that holds the group index; the shortcut below is bounded by
  // its 16 bits in the same way.
  group.MinValue = 0;
  group.MaxValue = 255;
  b.Integer("HelpContext", &TMenuItem::HelpContext, &TMenuItem::SetHelpContext, 0, "THelpContext");
  b.String("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
  b.Boolean("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem, false);
  TPropInfo& shortCut = b.Integer("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut, 0, "TShortCut");
  shortCut.MinValue = 0;
  shortCut.MaxValue = 0xFFFF;
  b.Boolean("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true);
  b.Event<void(TObject*)>("OnClick", &TMenuItem::OnClick, &TMenuItem::SetOnClick);
}

TMenuItem::TMenuItem(TComponent* AOwner, TClass cls) : TComponent(AOwner, cls) {}

TMenuItem::~TMenuItem() {
  // Sets csDestroying, which makes RebuildHandle return at once while the children remove
  // themselves one by one.
  Destroying();
  // Leaving the parent makes it rebuild its native menu without this entry, before the submenu
  // handle goes. The same call in each child's destructor shortens FItems, which is what ends the
  // deleting loop below.
  if (FParent != nullptr) FParent->Remove(this);
  // The entries refer to the children's submenus, which the children free.
  if (FHandle != nullptr)
    while (GetMenuItemCount(FHandle) > 0) RemoveMenu(FHandle, 0, MF_BYPOSITION);
  while (!FItems.empty()) delete FItems.back();
  DestroyHandle();
  ReleaseCommand();
  // A root item clears the menu's pointer to it, so the menu does not keep a deleted root.
  if (FMenu != nullptr && FMenu->FItems == this) FMenu->FItems = nullptr;
}

// ---------------------------------------------------------------- properties

void TMenuItem::SetCaption(const std::string& Value) {
  if (FCaption == Value) return;
  FCaption = Value;
  MenuChanged(true);
}

void TMenuItem::SetChecked(bool Value) {
  if (FChecked == Value) return;
  FChecked = Value;
  // Siblings are switched off before MenuChanged, so the one rebuild of the parent shows both the
  // new mark and the removed ones.
  if (Value && FRadioItem) TurnSiblingsOff();
  MenuChanged(false);
}

void TMenuItem::SetDefault(bool Value) {
  if (FDefault == Value) return;
  // A menu has at most one default entry, so the flag is taken from the siblings before it is set
  // here.
  if (Value && FParent != nullptr)
    for (TMenuItem* sibling : FParent->FItems) sibling->FDefault = false;
  FDefault = Value;
  MenuChanged(true);
}

void TMenuItem::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  MenuChanged(false);
}

void TMenuItem::SetGroupIndex(Byte Value) {
  if (FGroupIndex == Value) return;
  // Checked before the value is stored: a higher group on an earlier sibling raises an error and
  // leaves this item unchanged, while later siblings with lower groups are lifted to Value.
  if (FParent != nullptr) FParent->VerifyGroupIndex(FParent->IndexOf(this), Value);
  FGroupIndex = Value;
  if (FChecked && FRadioItem) TurnSiblingsOff();
}

void TMenuItem::SetRadioItem(bool Value) {
  if (FRadioItem == Value) return;
  FRadioItem = Value;
  if (FChecked && FRadioItem) TurnSiblingsOff();
  MenuChanged(true);
}

void TMenuItem::SetShortCut(TShortCut Value) {
  if (FShortCut == Value) return;
  FShortCut = Value;
  MenuChanged(true);
}

void TMenuItem::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  MenuChanged(true);
}

void TMenuItem::SetBreak(TMenuBreak Value) {
  if (FBreak == Value) return;
  FBreak = Value;
  MenuChanged(true);
}

// Enforces one checked radio item per group among the siblings. It writes the fields directly, as
// SetChecked would trigger a rebuild for each sibling.
void TMenuItem::TurnSiblingsOff() {
  if (FParent == nullptr) return;
  for (TMenuItem* sibling : FParent->FItems)
    if (sibling != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex) sibling->FChecked = false;
}

// ---------------------------------------------------------------- children

TMenuItem* TMenuItem::Items(int32_t Index) const {
  if (Index < 0 || Index >= Count()) MenuError(SMenuIndexError);
  return FItems[static_cast<size_t>(Index)];
}

int32_t TMenuItem::IndexOf(const TMenuItem* Item) const {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
}

// Keeps group indexes from falling along the list. With groups 0, 1, 3, Position 1 and Value 2
// give 0, 2, 3. Earlier children are visited first, so an error is raised before any child has
// been changed.
void TMenuItem::VerifyGroupIndex(int32_t Position, Byte Value) {
  for (int32_t i = 0; i < Count(); ++i) {
    TMenuItem* child = FItems[static_cast<size_t>(i)];
    if (i < Position && child->FGroupIndex > Value) MenuError(SGroupIndexTooLow);
    if (i >= Position && child->FGroupIndex < Value) child->FGroupIndex = Value;
  }
}

void TMenuItem::Insert(int32_t Index, TMenuItem* Item) {
  if (Item == nullptr) return;
  // An item can have only one parent, and a menu's root item, recognised by its FMenu, cannot
  // become a child.
  if (Item->FParent != nullptr || Item == this || Item->FMenu != nullptr) MenuError(SMenuReinserted);
  if (Index < 0 || Index > Count()) MenuError(SMenuIndexError);
  // The new item takes over a higher group from its predecessor, so that VerifyGroupIndex finds no
  // earlier child above it: an item of group 0 inserted between groups 2 and 5 becomes group 2.
  if (Index > 0 && FItems[static_cast<size_t>(Index - 1)]->FGroupIndex > Item->FGroupIndex)
    Item->FGroupIndex = FItems[static_cast<size_t>(Index - 1)]->FGroupIndex;
  VerifyGroupIndex(Index, Item->FGroupIndex);
  FItems.insert(FItems.begin() + Index, Item);
  Item->FParent = this;
  RebuildHandle();
  // Needed besides the own rebuild: with its first child this item turns into a submenu, and the
  // parent's entry must be made again to refer to it.
  MenuChanged(Count() == 1);
}

// Only detaches the child; it is not freed and may be inserted elsewhere. Clear, in contrast,
// deletes the children.
void TMenuItem::Delete(int32_t Index) {
  if (Index < 0 || Index >= Count()) MenuError(SMenuIndexError);
  TMenuItem* child = FItems[static_cast<size_t>(Index)];
  FItems.erase(FItems.begin() + Index);
  child->FParent = nullptr;
  RebuildHandle();
  MenuChanged(Count() == 0);
}

void TMenuItem::Remove(TMenuItem* Item) {
  int32_t index = IndexOf(Item);
  if (index < 0) MenuError(SMenuNotFound);
  Delete(index);
}

void TMenuItem::Clear() {
  while (!FItems.empty()) delete FItems.back();
}

int32_t TMenuItem::MenuIndex() const { return FParent == nullptr ? -1 : FParent->IndexOf(this); }

void TMenuItem::SetMenuIndex(int32_t Value) {
  if (FParent == nullptr) return;
  // Delete resets FParent, so the parent has to be remembered for the insertion.
  TMenuItem* parent = FParent;
  const int32_t current = MenuIndex();
  const int32_t last = parent->Count() - 1;
  // Out-of-range positions go to the nearest end: among four items, 9 becomes 3. After the removal
  // three items remain, and inserting at 3 appends.
  Value = std::clamp(Value, 0, last);
  if (Value == current) return;
  parent->Delete(current);
  // Insert applies the group rule again, so a move behind an item of a higher group raises this
  // item's group index.
  parent->Insert(Value, this);
}

// Only a root item has FMenu set, so the search climbs to the top first; the result is null for
// items that are not part of a menu.
TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* item = this;
  while (item->FParent != nullptr) item = item->FParent;
  return item->FMenu;
}

// ---------------------------------------------------------------- events

void TMenuItem::Click() {
  // A disabled item ignores the click, whether it comes from the menu or from a shortcut.
  if (FEnabled && FOnClick) FOnClick(this);
}

void TMenuItem::MenuChanged(bool Rebuild) {
  // Every native menu on the way up shows this item or one of its
  // ancestors; rebuild each that exists, then tell the menu.
  TMenuItem* item = this;
  while (item->FParent != nullptr) {
    item = item->FParent;
    item->RebuildHandle();
  }
  // A menu under destruction is not told, since its overrides would work on parts already being
  // taken down.
  if (item->FMenu != nullptr && !item->FMenu->ComponentState().Contains(csDestroying))
    item->FMenu->MenuChanged(this, Rebuild);
}

// ---------------------------------------------------------------- streaming

void TMenuItem::GetChildren(TGetChildProc Proc, TComponent*) {
  // The copy keeps the loop valid if Proc changes the list of children.
  for (TMenuItem* child : std::vector<TMenuItem*>(FItems)) Proc(child);
}

void TMenuItem::SetChildOrder(TComponent* Child, int32_t Order) { As<TMenuItem>(Child)->SetMenuIndex(Order); }

TComponent* TMenuItem::GetParentComponent() {
  // The root item is internal, so top-level items name the menu itself as their parent.
  // SetParentComponent accepts a menu in the same sense and adds the item to its root.
  if (FParent != nullptr && FParent->FMenu != nullptr) return FParent->FMenu;
  return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
  if (FParent != nullptr) FParent->Remove(this);
  if (Value == nullptr) return;
  if (Value->InheritsFrom(TMenu::StaticClass()))
    static_cast<TMenu*>(Value)->Items()->Add(this);
  else if (Value->InheritsFrom(TMenuItem::StaticClass()))
    static_cast<TMenuItem*>(Value)->Add(this);
}

// ---------------------------------------------------------------- native menu

Word TMenuItem::Command() {
  // Assigned on first use and kept until the item is destroyed, so rebuilding the native menu does
  // not change the identifier.
  if (FCommand == 0) FCommand = AllocateCommand();
  return FCommand;
}

void TMenuItem::ReleaseCommand() {
  if (FCommand == 0) return;
  auto& pool = CommandPool();
  // Makes the identifier available again; AllocateCommand may give it to the next item that asks.
  if (FCommand < pool.size()) pool[FCommand] = false;
  FCommand = 0;
}

// Creates the native menu on demand. A root item gets one even without children, of the kind its
// menu chooses; another item gets one only if it has children, and null tells AppendEntry that it
// is a plain entry.
HMENU TMenuItem::Handle() {
  if (FHandle == nullptr) {
    if (FMenu != nullptr)
      FHandle = FMenu->CreateMenuHandle();
    else if (!FItems.empty())
      FHandle = CreatePopupMenu();
    else
      return nullptr;
    if (FHandle == nullptr) throw EOutOfResources(LoadStr(SOutOfResources));
    // FHandle is set by now, which RebuildHandle requires: it returns without filling anything
    // while the handle is null.
    RebuildHandle();
  }
  return FHandle;
}

void TMenuItem::AppendEntry(HMENU Menu) {
  const bool separator = FCaption == cLineCaption;
  // Top-level items of a main menu stand on the bar, where no shortcut text is shown.
  const bool onBar = FParent != nullptr && FParent->FMenu != nullptr &&
                     FParent->FMenu->InheritsFrom(TMainMenu::StaticClass());
  std::string text = FCaption;
  // The tab makes the system set the shortcut in a column of its own at the right.
  if (!onBar && FShortCut != 0) text += "\t" + ShortCutToText(FShortCut);

  MENUITEMINFOA info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_TYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
  info.fType = separator ? MFT_SEPARATOR : MFT_STRING;
  if (FRadioItem) info.fType |= MFT_RADIOCHECK;
  if (FBreak == TMenuBreak::mbBreak) info.fType |= MFT_MENUBREAK;
  if (FBreak == TMenuBreak::mbBarBreak) info.fType |= MFT_MENUBARBREAK;
  if (FChecked) info.fState |= MFS_CHECKED;
  if (!FEnabled) info.fState |= MFS_DISABLED | MFS_GRAYED;
  if (FDefault) info.fState |= MFS_DEFAULT;
  info.wID = Command();
  // Handle builds the submenu and, through its children's entries, the levels below it, so
  // appending one entry creates the whole branch.
  info.hSubMenu = separator ? nullptr : Handle();
  info.dwTypeData = separator ? nullptr : text.data();
  info.cch = static_cast<UINT>(text.size());
  // Position -1, read as a position because of TRUE, appends at the end; the calling order
  // therefore decides the order of the entries.
  InsertMenuItemA(Menu, static_cast<UINT>(-1), TRUE, &info);
}

// Refills the existing native menu and keeps its handle, so a window or parent entry that refers
// to it stays valid. RemoveMenu is used because, unlike DeleteMenu, it leaves the submenus alive;
// they belong to the children.
void TMenuItem::RebuildHandle() {
  if (FHandle == nullptr || ComponentState().Contains(csDestroying)) return;
  while (GetMenuItemCount(FHandle) > 0) RemoveMenu(FHandle, 0, MF_BYPOSITION);
  if (FItems.empty() && FMenu == nullptr) {
    // No longer a submenu: the parent's rebuild shows a plain entry.
    DestroyHandle();
    return;
  }
  if (FMenu != nullptr) {
    // The menu fills its own root, which lets TMainMenu weave in the entries of a merged menu.
    FMenu->PopulateRoot(FHandle);
    return;
  }
  for (TMenuItem* child : FItems)
    if (child->FVisible) child->AppendEntry(FHandle);
}

void TMenuItem::DestroyHandle() {
  if (FHandle == nullptr) return;
  // DestroyMenu also destroys attached submenus, so the entries are detached first to leave the
  // children's handles intact. IsMenu covers a menu the system has already destroyed, for instance
  // together with its window.
  if (IsMenu(FHandle)) {
    while (GetMenuItemCount(FHandle) > 0) RemoveMenu(FHandle, 0, MF_BYPOSITION);
    DestroyMenu(FHandle);
  }
  FHandle = nullptr;
}
