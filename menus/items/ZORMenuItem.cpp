// TZORMenuItem as a tree node: construction, destruction, the child list,
// the group-index rule, the streaming links and the change notification.
#include "ZORMenuItem.h"

#include "ZORMenu.h"
#include "ZORMenuConst.h"
#include "ZORSideBarCache.h"

TZORMenuItem::TZORMenuItem(TComponent* AOwner, TClass cls) : TMenuItem(AOwner, cls) {
  // A constructor that throws does not run its own destructor, so the second lambda cleans up a
  // half-built item. DestroyItem for that reason tests each pointer before using it.
  ConstructOrDestroy(
      [this] {
        FAsBitmapItem = new TZORBitmapItem(this);
        FAsBitmapItem->SetOnChange(TNotifyEvent(this, &TZORMenuItem::SubMenuChange));
        FSubMenuDetails = new TZORSubMenu(this, this);
        FSubMenuDetails->SetOnChange(TNotifyEvent(this, &TZORMenuItem::SubMenuChange));
        FEnabled = true;
        FVisible = true;
        // Allocated last: if an earlier step fails, FCommandId is still 0 and DestroyItem releases
        // nothing to the pool.
        FCommandId = AllocateCommand();
      },
      [this] { DestroyItem(); });
}

TZORMenuItem::~TZORMenuItem() { DestroyItem(); }

void TZORMenuItem::DestroyItem() {
  // A root merged into another menu leaves it first, so the host never
  // walks a freed tree.
  if (FMergedInto != nullptr) {
    try {
      FMergedInto->MergeWith(nullptr);
    } catch (...) {
    }
    FMergedInto = nullptr;
  }
  if (FParent != nullptr) {
    // Remove takes the item out of the list before it rebuilds or notifies;
    // a failure of those must not escape a destructor.
    try {
      FParent->Remove(this);
    } catch (...) {
    }
    FParent = nullptr;
  }
  if (FSubMenuDetails != nullptr) {
    // The handler is cleared first, so freeing the object cannot call back into SubMenuChange of
    // an item being destroyed.
    FSubMenuDetails->SetOnChange(TNotifyEvent());
    delete FSubMenuDetails;
    FSubMenuDetails = nullptr;
  }
  if (FAsBitmapItem != nullptr) {
    FAsBitmapItem->SetOnChange(TNotifyEvent());
    delete FAsBitmapItem;
    FAsBitmapItem = nullptr;
  }
  // The native menu goes before the children. With FHandle at 0, the Remove call that each child
  // makes on its way out no longer rebuilds a menu.
  if (FHandle != nullptr) {
    try {
      MergeWith(nullptr);
    } catch (...) {
    }
    // Windows destroys submenus together with their parent menu, so this handle may be gone
    // already. For the same reason ClearHandles also resets the items below.
    if (IsMenu(FHandle)) DestroyMenu(FHandle);
    ClearHandles();
  }
  while (GetCount() > 0) delete GetItem(0);
  // The list is empty by now: each deleted child took itself out through its FParent link, which
  // is also what ends the loop.
  delete FItemList;
  FItemList = nullptr;
  if (FCommandId != 0) ReleaseCommandId(FCommandId);
  FCommandId = 0;
  if (SideBarCacheOwner() == this) ClearSideBarCache();
}

// While loading or destroying, a rebuild for each single change would work on an incomplete tree.
bool TZORMenuItem::ChangeRebuildFlag() const {
  TComponentStates state = ComponentState();
  return !state.Contains(csLoading) && !state.Contains(csDestroying);
}

// ---------------------------------------------------------------- child list

int32_t TZORMenuItem::GetCount() const { return FItemList != nullptr ? FItemList->Count() : 0; }

TZORMenuItem* TZORMenuItem::GetItem(int32_t Index) const {
  if (FItemList == nullptr) throw EZORMenuError(LoadStr(SZORMenuIndexError));
  return static_cast<TZORMenuItem*>(FItemList->Get(Index));
}

int32_t TZORMenuItem::IndexOf(const TZORMenuItem* Item) const {
  return FItemList != nullptr ? FItemList->IndexOf(Item) : -1;
}

void TZORMenuItem::Insert(int32_t Index, TZORMenuItem* Item) {
  if (Item == nullptr) throw EInvalidPointer("Cannot insert a nil menu item");
  if (Item->FParent != nullptr) throw EZORMenuError(LoadStr(SZORMenuReinserted));
  // An item put below itself would stand in the tree twice, and every
  // change would then run round the cycle for ever.
  for (const TZORMenuItem* p = this; p != nullptr; p = p->FParent)
    if (p == Item) throw EZORMenuError(LoadStr(SZORMenuReinserted));
  if (FItemList == nullptr) FItemList = new TList;
  // The new item takes over a higher group index from its left neighbour. With groups 1, 3, 3, an
  // item of group 0 inserted at index 2 becomes group 3, so the check below does not refuse it.
  if (Index - 1 >= 0 && Index - 1 < GetCount()) {
    Byte previous = GetItem(Index - 1)->GroupIndex();
    if (previous > Item->GroupIndex()) Item->TMenuItem::SetGroupIndex(previous);
  }
  // Checked before the list changes, so a refusal leaves Item detached.
  VerifyGroupIndex(Index, Item->GroupIndex());
  FItemList->Insert(Index, Item);
  Item->FParent = this;
  Item->FOnChange = TZORMenuChangeEvent(this, &TZORMenuItem::SubItemChanged);
  if (FHandle != nullptr) RebuildHandle();
  // Only the first child passes True, because it turns this item into one with a submenu, which
  // concerns the menu one level up.
  MenuChanged(GetCount() == 1);
}

// Children before Position are visited first, so a refusal comes before any child is altered. With
// groups 0, 1, 1, 2, a Value of 2 at Position 2 raises the third child to 2, while a Value of 0
// there throws at the second child.
void TZORMenuItem::VerifyGroupIndex(int32_t Position, Byte Value) {
  for (int32_t i = 0; i < GetCount(); ++i) {
    TZORMenuItem* child = GetItem(i);
    if (i < Position) {
      if (child->GroupIndex() > Value) throw EZORMenuError(LoadStr(SZORGroupIndexTooLow));
    } else if (child->GroupIndex() < Value) {
      child->TMenuItem::SetGroupIndex(Value);
    }
  }
}

void TZORMenuItem::Add(TZORMenuItem* Item) {
  Insert(GetCount(), Item);
  bool rebuild = ChangeRebuildFlag();
  MenuChanged(rebuild);
  if (rebuild && FSubMenuDetails != nullptr) FSubMenuDetails->SubMenuChange(this);
}

void TZORMenuItem::Delete(int32_t Index) {
  if (Index < 0 || FItemList == nullptr || Index >= GetCount()) throw EZORMenuError(LoadStr(SZORMenuIndexError));
  TZORMenuItem* child = GetItem(Index);
  FItemList->Delete(Index);
  // Unlinked before the rebuild and the notification, so the child can be inserted elsewhere and
  // its later changes no longer reach this item.
  child->FParent = nullptr;
  child->FOnChange = TZORMenuChangeEvent();
  if (FHandle != nullptr) RebuildHandle();
  MenuChanged(GetCount() == 0);
}

void TZORMenuItem::Remove(TZORMenuItem* Item) {
  int32_t index = IndexOf(Item);
  if (index == -1) throw EZORMenuError(LoadStr(SZORMenuNotFound));
  Delete(index);
  MenuChanged(ChangeRebuildFlag());
}

int32_t TZORMenuItem::GetMenuIndex() const { return FParent != nullptr ? FParent->IndexOf(this) : -1; }

void TZORMenuItem::SetMenuIndex(int32_t Value) {
  if (FParent == nullptr) return;
  int32_t count = FParent->GetCount();
  if (Value < 0) Value = 0;
  // The index is clamped to the last place, not one past it. For A, B, C, D, moving A to 9 gives
  // 3; after Remove the list is B, C, D and Insert at 3 appends A.
  if (Value >= count) Value = count - 1;
  if (Value == GetMenuIndex()) return;
  // Remove clears FParent, so the parent is kept in a local for the Insert that follows.
  TZORMenuItem* parent = FParent;
  parent->Remove(this);
  parent->Insert(Value, this);
}

// ---------------------------------------------------------------- streaming links

TComponent* TZORMenuItem::GetParentComponent() {
  if (FParent == nullptr) return nullptr;
  // A parent with an owner menu is a root item, so the menu itself is reported. SetParentComponent
  // does the reverse and maps a menu to its root item.
  if (FParent->FOwnerMenu != nullptr) return FParent->FOwnerMenu;
  return FParent;
}

void TZORMenuItem::SetParentComponent(TComponent* Value) {
  // Leaving comes first because Insert refuses an item that still has a parent. A Value of neither
  // class leaves the item detached.
  if (FParent != nullptr) FParent->Remove(this);
  if (Value == nullptr) return;
  if (Value->Is<TZORMenu>())
    static_cast<TZORMenu*>(Value)->Items()->Add(this);
  else if (Value->Is<TZORMenuItem>())
    static_cast<TZORMenuItem*>(Value)->Add(this);
}

void TZORMenuItem::GetChildren(TGetChildProc Proc, TComponent*) {
  for (int32_t i = 0; i < GetCount(); ++i) Proc(GetItem(i));
}

void TZORMenuItem::SetChildOrder(TComponent* Child, int32_t Order) {
  if (Child == nullptr) throw EInvalidCast(LoadStr(SInvalidCast));
  As<TZORMenuItem>(Child)->SetMenuIndex(Order);
}

void TZORMenuItem::Loaded() { TMenuItem::Loaded(); }

// ---------------------------------------------------------------- notification

void TZORMenuItem::MenuChanged(bool Rebuild) {
  if (FOnChange) FOnChange(this, Rebuild);
}

void TZORMenuItem::SubItemChanged(TObject*, bool Rebuild) {
  // Only the level that holds the changed entry is rebuilt; the levels above get False and just
  // pass the change on. Without a native menu or a merge there is nothing to rebuild yet.
  if (Rebuild && (FHandle != nullptr || FMergedInto != nullptr)) RebuildHandle();
  if (FParent != nullptr) {
    FParent->SubItemChanged(this, false);
    return;
  }
  // A main menu that is being destroyed has nothing left to redraw.
  TComponent* owner = Owner();
  if (owner != nullptr && owner->Is<TZORMainMenu>() && !owner->ComponentState().Contains(csDestroying))
    static_cast<TZORMenu*>(owner)->ItemChanged();
}

void TZORMenuItem::SubMenuChange(TObject*) { MenuChanged(ChangeRebuildFlag()); }
