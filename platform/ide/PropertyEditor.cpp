// TPropertyEditor: the base editor and the access to the edited property.
#include "ide/PropertyEditor.h"

#include "ide/FormDesigner.h"
#include "ide/ObjectInspector.h"

// The names must stand in the order of TPropertyAttribute, since a name is matched to its value by
// position: paReadOnly is 6 in both. The object is built on the first call and shared by later
// ones.
const TEnumType& PropertyAttributeType() {
  static const TEnumType type{"TPropertyAttribute",
                              {"paValueList", "paSubProperties", "paDialog", "paMultiSelect", "paAutoUpdate",
                               "paSortList", "paReadOnly", "paRevertable"}};
  return type;
}

TPropertyEditor* TPropertyEditorClass::Create(TFormDesigner* ADesigner, int32_t APropCount) const {
  // The bool test needs both a metaclass and a factory, so a default-constructed value throws here
  // instead of calling a null function pointer.
  if (!*this) throw EComponentError("No property editor class");
  return FFactory(ADesigner, APropCount);
}

TPropertyEditor::TPropertyEditor(TFormDesigner* ADesigner, int32_t APropCount, TClass cls)
    : TObject(cls), FDesigner(ADesigner) {
  // A count of 0 or less becomes 1, so entry 0, which the single-value getters and GetPropInfo
  // read, exists from the start. FPropList and FSaved are parallel: the same index means the same
  // object.
  if (APropCount < 1) APropCount = 1;
  FPropList.resize(static_cast<size_t>(APropCount));
  FSaved.resize(static_cast<size_t>(APropCount));
}

void TPropertyEditor::SetPropEntry(int32_t Index, TPersistent* AInstance, const TPropInfo* APropInfo) {
  if (Index < 0 || Index >= PropCount()) throw EListError(Format(LoadStr(SListIndexError), {int64_t(Index)}));
  FPropList[static_cast<size_t>(Index)] = TInstProp{AInstance, APropInfo};
  // An incomplete entry is stored as given, but there is nothing to read from it. ValueAvailable
  // then returns false and Instance throws for that index.
  if (AInstance == nullptr || APropInfo == nullptr) return;
  TSaved& saved = FSaved[static_cast<size_t>(Index)];
  // Reads the value through each getter the property has, because Revert picks its setter later
  // and needs the matching field filled.
  if (APropInfo->GetOrd) saved.Ord = APropInfo->GetOrd(AInstance);
  if (APropInfo->GetStr) saved.Str = APropInfo->GetStr(AInstance);
  if (APropInfo->GetFloat) saved.Float = APropInfo->GetFloat(AInstance);
  if (APropInfo->GetObject) saved.Object = APropInfo->GetObject(AInstance);
}

TPersistent* TPropertyEditor::Instance(int32_t Index) const {
  if (Index < 0 || Index >= PropCount()) throw EListError(Format(LoadStr(SListIndexError), {int64_t(Index)}));
  const TInstProp& e = FPropList[static_cast<size_t>(Index)];
  if (e.Instance == nullptr || e.PropInfo == nullptr) throw EPropertyError("Property editor has no object");
  return e.Instance;
}

TPersistent* TPropertyEditor::GetComponent(int32_t Index) const { return Instance(Index); }

PTypeInfo TPropertyEditor::GetPropType() const { return PropTypeInfo(GetPropInfo()); }

// Compares no values: one object trivially agrees with itself, and several count as different.
// Editors that can compare override this; otherwise the inspector shows an empty value for a
// multiple selection.
bool TPropertyEditor::AllEqual() { return PropCount() == 1; }

void TPropertyEditor::Edit() {
  TStringList values;
  values.SetSorted(GetAttributes().Contains(paSortList));
  GetValues(TGetStrProc([&values](const std::string& s) { values.Add(s); }));
  if (values.Count() == 0) return;
  // IndexOf gives -1 for a value that is not in the list, so adding 1 starts at the first entry.
  // With values a, b, c, a current b gives 1 + 1 = 2 and sets c; a current c gives 3, which wraps
  // to 0 and sets a.
  int32_t i = values.IndexOf(GetValue()) + 1;
  if (i >= values.Count()) i = 0;
  SetValue(values.Strings(i));
}

TPropertyAttributes TPropertyEditor::GetAttributes() { return {paMultiSelect, paRevertable}; }

int32_t TPropertyEditor::GetEditLimit() { return 255; }

std::string TPropertyEditor::GetName() {
  const TPropInfo* p = GetPropInfo();
  return p != nullptr ? p->Name : std::string();
}

void TPropertyEditor::GetProperties(TGetPropEditProc) {}

std::string TPropertyEditor::GetValue() { return "(unknown)"; }

void TPropertyEditor::GetValues(TGetStrProc) {}

void TPropertyEditor::SetValue(const std::string&) {}

bool TPropertyEditor::ValueAvailable() {
  for (const TInstProp& e : FPropList)
    if (e.Instance == nullptr || e.PropInfo == nullptr) return false;
  return true;
}

std::vector<std::string> TPropertyEditor::ValueList() {
  std::vector<std::string> values;
  // Keeps the order in which GetValues reports the values; sorting for paSortList is left to the
  // caller.
  GetValues(TGetStrProc([&values](const std::string& s) { values.push_back(s); }));
  return values;
}

void TPropertyEditor::Revert() {
  for (size_t i = 0; i < FPropList.size(); ++i) {
    const TInstProp& e = FPropList[i];
    if (e.Instance == nullptr || e.PropInfo == nullptr) continue;
    const TSaved& s = FSaved[i];
    // The first setter found wins, so each object gets at most one write. An object property is
    // put back only when it is a reference; a nested object that is not one is left alone.
    if (e.PropInfo->SetOrd) e.PropInfo->SetOrd(e.Instance, s.Ord);
    else if (e.PropInfo->SetStr) e.PropInfo->SetStr(e.Instance, s.Str);
    else if (e.PropInfo->SetFloat) e.PropInfo->SetFloat(e.Instance, s.Float);
    else if (e.PropInfo->SetObject && e.PropInfo->IsReference) e.PropInfo->SetObject(e.Instance, s.Object);
  }
  Modified();
}

void TPropertyEditor::Modified() {
  if (FDesigner != nullptr) FDesigner->Modified();
}

// ---- reading

namespace {
// Never returns, so callers can use the accessor right after their check. A null record is named
// "?" in the message.
[[noreturn]] void NoAccess(const TPropInfo* p, const char* what) {
  throw EPropertyError("Property " + (p ? p->Name : std::string("?")) + " cannot be " + what);
}
}  // namespace

int64_t TPropertyEditor::GetOrdValueAt(int32_t Index) {
  // Instance goes first because it throws on an index out of range or an incomplete entry; after
  // it, the direct indexing and the use of p below are valid. The other typed readers follow the
  // same order.
  TPersistent* obj = Instance(Index);
  const TPropInfo* p = FPropList[static_cast<size_t>(Index)].PropInfo;
  if (!p->GetOrd) NoAccess(p, "read as an ordinal");
  return p->GetOrd(obj);
}

std::string TPropertyEditor::GetStrValueAt(int32_t Index) {
  TPersistent* obj = Instance(Index);
  const TPropInfo* p = FPropList[static_cast<size_t>(Index)].PropInfo;
  if (!p->GetStr) NoAccess(p, "read as a string");
  return p->GetStr(obj);
}

double TPropertyEditor::GetFloatValueAt(int32_t Index) {
  TPersistent* obj = Instance(Index);
  const TPropInfo* p = FPropList[static_cast<size_t>(Index)].PropInfo;
  if (!p->GetFloat) NoAccess(p, "read as a number");
  return p->GetFloat(obj);
}

TObject* TPropertyEditor::GetObjectValueAt(int32_t Index) {
  TPersistent* obj = Instance(Index);
  const TPropInfo* p = FPropList[static_cast<size_t>(Index)].PropInfo;
  if (!p->GetObject) NoAccess(p, "read as an object");
  return p->GetObject(obj);
}

std::string TPropertyEditor::GetMethodValueAt(int32_t Index) {
  TPersistent* obj = Instance(Index);
  const TPropInfo* p = FPropList[static_cast<size_t>(Index)].PropInfo;
  // Events are read by method name, not by the bound target, so this needs a getter of its own.
  if (!p->GetMethodName) NoAccess(p, "read as an event");
  return p->GetMethodName(obj);
}

// ---- writing

void TPropertyEditor::SetOrdValue(int64_t Value) {
  // Writes every object first and reports once at the end: three selected objects mean three
  // SetOrd calls but a single Modified. The other typed setters work the same way.
  for (int32_t i = 0; i < PropCount(); ++i) {
    TPersistent* obj = Instance(i);
    const TPropInfo* p = FPropList[static_cast<size_t>(i)].PropInfo;
    if (!p->SetOrd) NoAccess(p, "written");
    p->SetOrd(obj, Value);
  }
  Modified();
}

void TPropertyEditor::SetStrValue(const std::string& Value) {
  for (int32_t i = 0; i < PropCount(); ++i) {
    TPersistent* obj = Instance(i);
    const TPropInfo* p = FPropList[static_cast<size_t>(i)].PropInfo;
    if (!p->SetStr) NoAccess(p, "written");
    p->SetStr(obj, Value);
  }
  Modified();
}

void TPropertyEditor::SetFloatValue(double Value) {
  for (int32_t i = 0; i < PropCount(); ++i) {
    TPersistent* obj = Instance(i);
    const TPropInfo* p = FPropList[static_cast<size_t>(i)].PropInfo;
    if (!p->SetFloat) NoAccess(p, "written");
    p->SetFloat(obj, Value);
  }
  Modified();
}

void TPropertyEditor::SetObjectValue(TObject* Value) {
  for (int32_t i = 0; i < PropCount(); ++i) {
    TPersistent* obj = Instance(i);
    const TPropInfo* p = FPropList[static_cast<size_t>(i)].PropInfo;
    if (!p->SetObject) NoAccess(p, "written");
    p->SetObject(obj, Value);
  }
  Modified();
}

void TPropertyEditor::SetMethodValue(const std::string& MethodName) {
  TComponent* root = FDesigner != nullptr ? FDesigner->GetRoot() : nullptr;
  TMethodBinding binding;
  // An empty name skips this block, so the default binding is written below and unbinds the event.
  if (!MethodName.empty()) {
    binding.Name = MethodName;
    binding.Data = root;
    // The name is looked up in the class of the form's root. If found, the binding gets a target
    // bound to that root; with no root or no such method, it gets an empty handler, so the event
    // still carries the name.
    const TMethodInfo* m = root != nullptr ? GetMethodInfo(root->ClassType(), MethodName) : nullptr;
    if (m != nullptr)
      binding.Target = m->Bind(root);
    else
      binding.Generic = [] {};  // a handler of the form's source, not of this program
  }
  for (int32_t i = 0; i < PropCount(); ++i) {
    TPersistent* obj = Instance(i);
    const TPropInfo* p = FPropList[static_cast<size_t>(i)].PropInfo;
    if (!p->SetMethod) NoAccess(p, "written");
    p->SetMethod(obj, binding);
  }
  Modified();
}
