/*
 * Keeps the ownership tree of components and the links by which they hear of each other's end. The
 * constructor enters a component in its owner's list, and destruction tells the watchers and
 * linked components, frees the owned ones and then leaves the owner. Notification carries each
 * insertion or removal down through the owned components, so siblings can drop their pointers.
 * Names are checked by the owner, because only its list shows duplicates.
 */
#include "vcl/Component.h"

#include <algorithm>

#include "vcl/Filer.h"
#include "vcl/SysUtils.h"
#include "vcl/TypInfo.h"

void TComponent::PublishProperties(TPropListBuilder& b) {
  // Name is written by the filer in the object header, not as a property.
  b.Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0);
}

TComponent::TComponent(TComponent* AOwner, TClass cls) : TPersistent(cls) {
  FComponentStyle << csInheritable;
  if (AOwner == nullptr) return;
  // A component refused while it is inserted (a Notification raises) leaves
  // its owner again, as the library's destructor would take it out; the
  // owner must not keep a component that is never finished.
  try {
    AOwner->InsertComponent(this);
  } catch (...) {
    // FOwner is still null when validation refused the component, because only Insert sets it;
    // then there is nothing to undo.
    if (FOwner != nullptr) FOwner->RemoveComponent(this);
    throw;
  }
}

namespace {
// Lives for the whole process: components may be destroyed during exit.
std::vector<TComponentDestroyWatcher*>& DestroyWatchers() {
  static auto* watchers = new std::vector<TComponentDestroyWatcher*>;
  return *watchers;
}
}  // namespace

void AddComponentDestroyWatcher(TComponentDestroyWatcher* Watcher) { DestroyWatchers().push_back(Watcher); }

void RemoveComponentDestroyWatcher(TComponentDestroyWatcher* Watcher) {
  auto& watchers = DestroyWatchers();
  watchers.erase(std::remove(watchers.begin(), watchers.end(), Watcher), watchers.end());
}

TComponent::~TComponent() {
  // A copy: a watcher may stop watching while it is told.
  const std::vector<TComponentDestroyWatcher*> watchers = DestroyWatchers();
  for (TComponentDestroyWatcher* w : watchers) w->ComponentDestroying(this);
  Destroying();
  // Each component told of our end drops us from its own list in its
  // Notification; guard against handlers that change the list.
  while (!FFreeNotifies.empty()) {
    // Both ends of the link are cut before the call, so the loop ends whatever the handler does,
    // and the RemoveFreeNotification inside Notification finds nothing left to undo.
    TComponent* other = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    auto& theirs = other->FFreeNotifies;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
    other->Notification(this, opRemove);
  }
  DestroyComponents();
  // Skipped when the owner is freeing this component, since DestroyComponents has already cleared
  // FOwner.
  if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int32_t Index) const {
  if (Index < 0 || Index >= ComponentCount())
    throw EListError(Format(LoadStr(SListIndexError), {int64_t(Index)}));
  return FComponents[static_cast<size_t>(Index)];
}

int32_t TComponent::ComponentIndex() const {
  if (FOwner == nullptr) return -1;
  auto& list = FOwner->FComponents;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

void TComponent::SetComponentIndex(int32_t Value) {
  if (FOwner == nullptr) return;
  auto& list = FOwner->FComponents;
  int32_t current = ComponentIndex();
  if (current < 0) return;
  int32_t last = static_cast<int32_t>(list.size()) - 1;
  // The index is the position after the move: in A B C D, moving A to 2 erases it (B C D) and
  // inserts it at 2, giving B C A D. Clamping to the last index keeps that insert within the
  // shortened list.
  Value = std::clamp(Value, 0, last);
  if (Value == current) return;
  list.erase(list.begin() + current);
  list.insert(list.begin() + Value, this);
}

TComponent* TComponent::FindComponent(const std::string& AName) const {
  // Unnamed components never match, so several may share an owner, and clearing a name is no
  // duplicate.
  if (AName.empty()) return nullptr;
  for (TComponent* c : FComponents)
    if (SameText(c->FName, AName)) return c;
  return nullptr;
}

void TComponent::SetName(const std::string& NewName) {
  if (FName == NewName) return;
  if (!NewName.empty() && !IsValidIdent(NewName))
    throw EComponentError(Format(LoadStr(SInvalidName), {NewName}));
  if (FOwner != nullptr)
    FOwner->ValidateRename(this, FName, NewName);
  else
    ValidateRename(nullptr, FName, NewName);
  ChangeName(NewName);
}

// A change of case only is let through, since FindComponent ignores case and would report the
// component itself as the duplicate.
void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName, const std::string& NewName) {
  if (AComponent != nullptr && !SameText(CurName, NewName) && AComponent->FOwner == this &&
      FindComponent(NewName) != nullptr)
    throw EComponentError(Format(LoadStr(SDuplicateName), {NewName}));
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
  if (Value)
    FComponentState << csDesigning;
  else
    FComponentState >> csDesigning;
  if (SetChildren)
    for (TComponent* c : FComponents) c->SetDesigning(Value, true);
}

void TComponent::Insert(TComponent* AComponent) {
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent) {
  AComponent->FOwner = nullptr;
  FComponents.erase(std::remove(FComponents.begin(), FComponents.end(), AComponent), FComponents.end());
}

// Both checks come before Insert, so a refusal leaves the list untouched. The notification comes
// last, so the new component is already in the list and receives its own opInsert.
void TComponent::InsertComponent(TComponent* AComponent) {
  ValidateContainer(AComponent);
  ValidateRename(AComponent, std::string(), AComponent->FName);
  Insert(AComponent);
  if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
  Notification(AComponent, opInsert);
}

// Notifies while the component is still listed, so it hears its own opRemove as its siblings do.
void TComponent::RemoveComponent(TComponent* AComponent) {
  ValidateRename(AComponent, AComponent->FName, std::string());
  Notification(AComponent, opRemove);
  Remove(AComponent);
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    // The last entry is fetched afresh each round because a destructor may free siblings and
    // shorten the list.
    TComponent* instance = FComponents.back();
    // One that others asked to hear of (FreeNotification) is removed with
    // the opRemove notification, so its siblings forget it before it goes.
    if (instance->FComponentState.Contains(csFreeNotification))
      RemoveComponent(instance);
    else
      Remove(instance);
    delete instance;
  }
}

// The state doubles as a guard, so a derived destructor may call this early and the base call then
// does nothing.
void TComponent::Destroying() {
  if (!FComponentState.Contains(csDestroying)) {
    FComponentState << csDestroying;
    for (TComponent* c : FComponents) c->Destroying();
  }
}

// Links are mutual: A lists B and calls B, B lists A and calls back, and A finds B already listed
// and stops. Components with the same owner need no link, only the state, which makes
// DestroyComponents send them opRemove.
void TComponent::FreeNotification(TComponent* AComponent) {
  if (AComponent == nullptr || AComponent == this) return;
  if (FOwner == nullptr || AComponent->FOwner != FOwner) {
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end()) {
      FFreeNotifies.push_back(AComponent);
      AComponent->FreeNotification(this);
    }
  }
  FComponentState << csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  auto it = std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent);
  if (it == FFreeNotifies.end()) return;
  // Erasing before the call to the other side ends the mutual recursion.
  FFreeNotifies.erase(it);
  AComponent->RemoveFreeNotification(this);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent != nullptr) RemoveFreeNotification(AComponent);
  // The list may change while it is walked; index and re-check the bound.
  for (size_t i = 0; i < FComponents.size(); ++i) FComponents[i]->Notification(AComponent, Operation);
}

void TComponent::Loaded() { FComponentState >> csLoading; }

void TComponent::GetChildren(TGetChildProc, TComponent*) {}
void TComponent::SetChildOrder(TComponent*, int32_t) {}
bool TComponent::HasParent() { return false; }
TComponent* TComponent::GetParentComponent() { return nullptr; }
void TComponent::SetParentComponent(TComponent*) {}

void TComponent::DefineProperties(TFiler* Filer) {
  TPersistent::DefineProperties(Filer);
  // Each half is read as signed 16 bits: Left -8 and Top 16 are held as 0x0010FFF8 and come back
  // as -8 and 16.
  auto word = [](int32_t info, int shift) { return static_cast<int16_t>((static_cast<uint32_t>(info) >> shift) & 0xFFFF); };
  // Replaces one half and masks the value, so a negative Left cannot spill into Top and the two
  // can be read in either order.
  auto setWord = [this](int32_t value, int shift) {
    uint32_t info = static_cast<uint32_t>(FDesignInfo) & ~(uint32_t(0xFFFF) << shift);
    FDesignInfo = static_cast<int32_t>(info | ((static_cast<uint32_t>(value) & 0xFFFF) << shift));
  };
  Filer->DefineProperty(
      "Left", TReaderProc([setWord](TReader* Reader) { setWord(Reader->ReadInteger(), 0); }),
      TWriterProc([this, word](TWriter* Writer) { Writer->WriteInteger(word(FDesignInfo, 0)); }), word(FDesignInfo, 0) != 0);
  Filer->DefineProperty(
      "Top", TReaderProc([setWord](TReader* Reader) { setWord(Reader->ReadInteger(), 16); }),
      TWriterProc([this, word](TWriter* Writer) { Writer->WriteInteger(word(FDesignInfo, 16)); }), word(FDesignInfo, 16) != 0);
}
