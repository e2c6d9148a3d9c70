/*
 * Ties one form to the design windows through a watcher component that receives free
 * notifications. Components enter FWatched when they are created here or found by WatchComponents,
 * which most entry points call first. When one is destroyed, the watcher calls ComponentFreed,
 * which drops it from the watched list and the selection before the environment passes the news
 * on. The end of the form runs through FormFreed, whether CloseForm started it or the form was
 * simply deleted. Handler names are kept as plain strings beside the methods that the form's class
 * publishes.
 */
#include "ide/FormDesigner.h"

#include <algorithm>

#include "ide/DesignEnvironment.h"
#include "ide/ObjectInspector.h"
#include "ide/Registration.h"
#include "vcl/Forms.h"

// Hears of the end of every watched component (free notifications).
class TFormDesigner::TWatcher : public TComponent {
 public:
  explicit TWatcher(TFormDesigner* ADesigner) : TComponent(nullptr), FDesigner(ADesigner) {}
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    // FDesigner is null while the designer is being destroyed, and notifications are then dropped.
    if (Operation == opRemove && FDesigner != nullptr) FDesigner->ComponentFreed(AComponent);
  }
  TFormDesigner* FDesigner;
};

TFormDesigner::TFormDesigner(TCustomForm* AForm) : TObject(StaticClass()) {
  if (AForm == nullptr) throw EComponentError("A designer needs a form");
  // Both checks come before anything is allocated or registered, so a throw leaves nothing to
  // undo.
  if (DesignEnvironment().FindDesigner(AForm) != nullptr)
    throw EComponentError("Form " + AForm->Name() + " already has a designer");
  FForm = AForm;
  FFormObject = AForm;
  FWatcher = new TWatcher(this);
  // The form is watched directly and never enters FWatched; ComponentFreed recognises it by
  // FFormObject.
  FForm->FreeNotification(FWatcher);
  FForm->SetDesigning(true, true);
  WatchComponents();
  DesignEnvironment().AddDesigner(this);
}

TFormDesigner::~TFormDesigner() {
  DesignEnvironment().RemoveDesigner(this);
  // Cut the link first, so that nothing arriving while the watcher is deleted calls back into a
  // half-destroyed designer.
  FWatcher->FDesigner = nullptr;
  delete FWatcher;
  FWatcher = nullptr;
  delete FInspector;
  FInspector = nullptr;
}

TComponent* TFormDesigner::GetRoot() const { return FForm; }

// ---------------------------------------------------------------- watching

void TFormDesigner::Watch(TComponent* Component) {
  // FWatched keeps repeated calls from registering the same component twice.
  if (Component == nullptr || std::find(FWatched.begin(), FWatched.end(), Component) != FWatched.end()) return;
  Component->FreeNotification(FWatcher);
  FWatched.push_back(Component);
}

void TFormDesigner::WatchComponents() {
  // A form that is being destroyed is taking its component list apart, so it is not walked.
  if (FForm == nullptr || FForm->ComponentState().Contains(csDestroying)) return;
  for (int32_t i = 0; i < FForm->ComponentCount(); ++i) Watch(FForm->Components(i));
}

void TFormDesigner::ComponentFreed(TComponent* Component) {
  // FFormObject is compared because CloseForm has already cleared FForm by the time the form
  // itself is freed.
  if (Component == FFormObject) {
    FFormObject = nullptr;
    FormFreed();
    return;
  }
  // The address may be reused by a later component, which Watch would then take for one already
  // watched.
  std::erase(FWatched, Component);
  if (std::find(FSelection.begin(), FSelection.end(), Component) != FSelection.end()) {
    std::erase(FSelection, Component);
    if (FInspector != nullptr) FInspector->Invalidate();
  }
  // A form that goes without CloseForm: its design windows hear of it first.
  if (FForm != nullptr && FForm->ComponentState().Contains(csDestroying)) FormFreed();
  DesignEnvironment().ComponentDeleted(Component);
}

void TFormDesigner::FormFreed() {
  // CloseForm and the form's own free notification both lead here; the null check makes FormClosed
  // go out once.
  if (FForm == nullptr) return;
  TCustomForm* form = FForm;
  // Cleared before the windows are told, so a window that calls back finds no form; the local copy
  // still identifies it to them.
  FForm = nullptr;
  FSelection.clear();
  if (FInspector != nullptr) FInspector->Invalidate();
  DesignEnvironment().FormClosed(form);
}

void TFormDesigner::CloseForm() {
  TCustomForm* form = FForm;
  if (form == nullptr) return;
  // Components not seen so far must be watched now, because WatchComponents does nothing once
  // Destroying has marked the form.
  WatchComponents();
  form->Destroying();  // so that the form's components are reported as the form's
  FormFreed();
  delete form;
}

// ---------------------------------------------------------------- modifications

void TFormDesigner::Modified() {
  // A tool often calls this just after adding components itself, so they are picked up here.
  WatchComponents();
  ++FModifiedCount;
  if (FInspector != nullptr) FInspector->Invalidate();
  DesignEnvironment().FormModified();
}

// ---------------------------------------------------------------- components

void TFormDesigner::CannotCreate(TClass ComponentClass) {
  throw EComponentError(
      Format(LoadStr(SCannotCreateComponent), {ComponentClass != nullptr ? ComponentClass->ClassName() : "nil"}));
}

TComponent* TFormDesigner::CreateComponent(TClass ComponentClass, TComponent* Parent, int32_t Left, int32_t Top,
                                           int32_t Width, int32_t Height) {
  if (FForm == nullptr) throw EComponentError(LoadStr(SNoDesignedForm));
  WatchComponents();
  // The null test must come first, since the other two call through the class; CannotCreate prints
  // "nil" for it.
  if (ComponentClass == nullptr || !ComponentClass->InheritsFrom(TComponent::StaticClass()) ||
      !ComponentClass->CanCreate())
    CannotCreate(ComponentClass);
  TObject* object = ComponentClass->Create(FForm);
  auto* component = dynamic_cast<TComponent*>(object);
  if (component == nullptr) {
    delete object;
    CannotCreate(ComponentClass);
  }
  // The component already belongs to the form, so a failure in naming or placing it must delete it
  // before the error goes on.
  try {
    std::string base = ComponentClass->ClassName();
    if (base.size() > 1 && (base[0] == 'T' || base[0] == 't')) base.erase(0, 1);
    component->SetName(UniqueName(base));
    if (auto* control = dynamic_cast<TControl*>(component)) {
      if (auto* parent = dynamic_cast<TWinControl*>(Parent)) control->SetParent(parent);
      // Zero and negative sizes both keep the control's current size: Width 0 and Height 25 change
      // only the height.
      control->SetBounds(Left, Top, Width > 0 ? Width : control->Width(), Height > 0 ? Height : control->Height());
    }
  } catch (...) {
    delete component;
    throw;
  }
  Watch(component);
  return component;
}

std::string TFormDesigner::UniqueName(const std::string& BaseName) {
  // With Edit1 and Edit3 on the form, "Edit" gives Edit2. Without a form there is nothing to
  // collide with, so the first candidate is returned.
  for (int32_t n = 1;; ++n) {
    const std::string name = BaseName + IntToStr(n);
    if (FForm == nullptr) return name;
    if (!SameText(FForm->Name(), name) && FForm->FindComponent(name) == nullptr) return name;
  }
}

TComponent* TFormDesigner::GetComponent(const std::string& Name) {
  if (FForm == nullptr || Name.empty()) return nullptr;
  if (SameText(FForm->Name(), Name)) return FForm;
  return FForm->FindComponent(Name);
}

std::string TFormDesigner::GetComponentName(TComponent* Component) {
  if (Component == nullptr) return std::string();
  // A component owned by something other than the form is qualified by its owner's name, such as
  // "Frame1.Edit1".
  if (Component == FForm || Component->Owner() == FForm || Component->Owner() == nullptr) return Component->Name();
  return Component->Owner()->Name() + "." + Component->Name();
}

void TFormDesigner::GetComponentNames(TClass ClassType, TGetStrProc Proc) {
  if (FForm == nullptr) return;
  auto fits = [ClassType](TComponent* c) {
    // Unnamed components are skipped, and a null ClassType accepts every class.
    return !c->Name().empty() && (ClassType == nullptr || c->InheritsFrom(ClassType));
  };
  if (fits(FForm)) Proc(FForm->Name());
  for (int32_t i = 0; i < FForm->ComponentCount(); ++i)
    if (fits(FForm->Components(i))) Proc(FForm->Components(i)->Name());
}

void TFormDesigner::DeleteComponent(TComponent* Component) {
  if (Component == nullptr) return;
  // The form itself is refused too, because it is not its own owner; CloseForm is the way to free
  // it.
  if (FForm == nullptr || Component->Owner() != FForm)
    throw EComponentError(Format(LoadStr(SNotDesignedComponent), {Component->Name()}));
  // Without this, a component that has not been seen yet would vanish without ComponentDeleted.
  Watch(Component);
  delete Component;
}

std::vector<TComponent*> TFormDesigner::IconComponents() {
  std::vector<TComponent*> icons;
  if (FForm == nullptr) return icons;
  for (int32_t i = 0; i < FForm->ComponentCount(); ++i) {
    TComponent* c = FForm->Components(i);
    // A component with a parent that is not a control, such as a menu item, is shown by that
    // parent and gets no icon.
    if (dynamic_cast<TControl*>(c) != nullptr || c->HasParent()) continue;
    if (DesignEnvironment().IsNoIcon(c->ClassType())) continue;
    icons.push_back(c);
  }
  return icons;
}

// ---------------------------------------------------------------- selection

void TFormDesigner::SelectionChanged() {
  // Counts each setting of the selection, even when it is the same as before.
  ++FSelectionChangeCount;
  if (FInspector != nullptr) FInspector->Invalidate();
  // The list lives only for this call, so a window that wants the selection later must copy the
  // entries.
  TComponentList list;
  for (TComponent* c : FSelection) list.Add(c);
  DesignEnvironment().SelectionChanged(&list);
}

void TFormDesigner::SelectComponent(TComponent* Instance) {
  // Watching comes first so that a form component selected here leaves FSelection when it is
  // destroyed. A null Instance empties the selection.
  WatchComponents();
  FSelection.clear();
  if (Instance != nullptr) FSelection.push_back(Instance);
  SelectionChanged();
}

void TFormDesigner::SetSelections(TComponentList* List) {
  WatchComponents();
  FSelection.clear();
  // A null list clears the selection and null entries are skipped, but duplicates are kept.
  if (List != nullptr)
    for (int32_t i = 0; i < List->Count(); ++i)
      if (List->Items(i) != nullptr) FSelection.push_back(List->Items(i));
  SelectionChanged();
}

void TFormDesigner::GetSelections(TComponentList* List) {
  if (List == nullptr) return;
  List->Clear();
  for (TComponent* c : FSelection) List->Add(c);
}

TObjectInspector* TFormDesigner::Inspector() {
  // Made on first request and deleted with the designer; until then the other methods find
  // FInspector null and skip it.
  if (FInspector == nullptr) FInspector = new TObjectInspector(this);
  return FInspector;
}

// ---------------------------------------------------------------- methods

std::string TFormDesigner::CreateMethod(const std::string& Name, PTypeInfo) {
  if (!IsValidIdent(Name)) throw EPropertyError("'" + Name + "' is not a valid method name");
  // A name that exists in any letter case is not added again, yet the caller gets back its own
  // spelling.
  if (!MethodExists(Name)) FMethods.push_back(Name);
  return Name;
}

bool TFormDesigner::MethodExists(const std::string& Name) {
  for (const std::string& m : FMethods)
    if (SameText(m, Name)) return true;
  // Handlers published by the form's class count as existing although FMethods does not list them.
  return FForm != nullptr && GetMethodInfo(FForm->ClassType(), Name) != nullptr;
}

namespace {
// Binds every event of the form and its components that names CurName to NewName.
void RebindEvents(TComponent* root, const std::string& CurName, const std::string& NewName) {
  auto rebind = [&](TComponent* c) {
    for (const TPropInfo* p : GetPropList(c->ClassType())) {
      // Only events that can be both read by name and written can be rebound.
      if (p->Kind != tkMethod || !p->GetMethodName || !p->SetMethod) continue;
      if (!SameText(p->GetMethodName(c), CurName)) continue;
      TMethodBinding binding;
      binding.Name = NewName;
      binding.Data = root;
      // The new binding carries a handler that does nothing; the name is what identifies the
      // method.
      binding.Generic = [] {};
      p->SetMethod(c, binding);
    }
  };
  rebind(root);
  for (int32_t i = 0; i < root->ComponentCount(); ++i) rebind(root->Components(i));
}
}  // namespace

void TFormDesigner::RenameMethod(const std::string& CurName, const std::string& NewName) {
  // Checked before the first change, so an invalid name leaves the lists and events as they were.
  if (!IsValidIdent(NewName)) throw EPropertyError("'" + NewName + "' is not a valid method name");
  for (std::string& m : FMethods)
    if (SameText(m, CurName)) m = NewName;
  if (FForm != nullptr) RebindEvents(FForm, CurName, NewName);
  for (std::string& m : FShownMethods)
    if (SameText(m, CurName)) m = NewName;
}

// Repeated requests are all kept, in order.
void TFormDesigner::ShowMethod(const std::string& Name) { FShownMethods.push_back(Name); }

void TFormDesigner::GetMethods(PTypeInfo, TGetStrProc Proc) {
  // Created handlers come first, then the published methods from the form's class up through its
  // ancestors, leaving out names already in FMethods.
  for (const std::string& m : FMethods) Proc(m);
  if (FForm == nullptr) return;
  for (TClass c = FForm->ClassType(); c != nullptr; c = c->ClassParent())
    for (const TMethodInfo& m : c->OwnProperties().Methods)
      if (std::none_of(FMethods.begin(), FMethods.end(), [&](const std::string& s) { return SameText(s, m.Name); }))
        Proc(m.Name);
}
