// The library's standard property editors and GetComponentProperties.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "ide/DesignEnvironment.h"
#include "ide/FormDesigner.h"
#include "ide/PropertyEditor.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/Menus.h"

namespace {
// Being noreturn, it lets the code after a failed test rely on that test, as
// TEnumProperty::SetValue does when it goes on to use p->EnumType.
[[noreturn]] void InvalidValue() { throw EPropertyError(LoadStr(SInvalidPropertyValue)); }
}  // namespace

// ---------------------------------------------------------------- ordinal, integer, enum

bool TOrdinalProperty::AllEqual() {
  const int64_t v = GetOrdValue();
  for (int32_t i = 1; i < PropCount(); ++i)
    if (GetOrdValueAt(i) != v) return false;
  return true;
}

std::string TIntegerProperty::GetValue() { return IntToStr(GetOrdValue()); }

void TIntegerProperty::SetValue(const std::string& Value) {
  const int64_t v = StrToInt(Trim(Value));
  const TPropInfo* p = GetPropInfo();
  // Both limits are allowed values: with 0 and 255, 255 is stored and 256 throws. The test comes
  // before SetOrdValue, so a rejected number changes no object.
  if (p != nullptr && (v < p->MinValue || v > p->MaxValue))
    throw EPropertyError(Format(LoadStr(SOutOfRange), {p->MinValue, p->MaxValue}));
  SetOrdValue(v);
}

TPropertyAttributes TEnumProperty::GetAttributes() { return {paMultiSelect, paValueList, paSortList, paRevertable}; }

std::string TEnumProperty::GetValue() {
  const TPropInfo* p = GetPropInfo();
  const int64_t v = GetOrdValue();
  if (p == nullptr || p->EnumType == nullptr) return IntToStr(v);
  return p->EnumType->NameOf(v);
}

void TEnumProperty::GetValues(TGetStrProc Proc) {
  const TPropInfo* p = GetPropInfo();
  if (p == nullptr || p->EnumType == nullptr) return;
  for (const std::string& name : p->EnumType->Names) Proc(name);
}

void TEnumProperty::SetValue(const std::string& Value) {
  const TPropInfo* p = GetPropInfo();
  if (p == nullptr || p->EnumType == nullptr) InvalidValue();
  const int v = p->EnumType->ValueOf(Trim(Value));
  if (v < 0) InvalidValue();
  SetOrdValue(v);
}

// ---------------------------------------------------------------- float

bool TFloatProperty::AllEqual() {
  const double v = GetFloatValue();
  for (int32_t i = 1; i < PropCount(); ++i)
    if (GetFloatValueAt(i) != v) return false;
  return true;
}

std::string TFloatProperty::GetValue() {
  char buf[64];
  // Fifteen significant digits show 0.1 as "0.1", where seventeen would give 0.10000000000000001.
  // Such a text always fits in the buffer.
  std::snprintf(buf, sizeof buf, "%.15g", GetFloatValue());
  return buf;
}

void TFloatProperty::SetValue(const std::string& Value) {
  const std::string text = Trim(Value);
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so an old ERANGE would make a good
  // number fail below.
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  // The number must reach the end of the text, so "1.5x" is refused although strtod reads 1.5 from
  // it. Empty text needs its own test, because there *end is the terminator too. ERANGE catches
  // "1e999".
  if (text.empty() || end == nullptr || *end != '\0' || errno == ERANGE)
    throw EConvertError("'" + Value + "' is not a valid floating point value");
  SetFloatValue(v);
}

// ---------------------------------------------------------------- strings

bool TStringProperty::AllEqual() {
  const std::string v = GetStrValue();
  for (int32_t i = 1; i < PropCount(); ++i)
    if (GetStrValueAt(i) != v) return false;
  return true;
}

std::string TStringProperty::GetValue() { return GetStrValue(); }

void TStringProperty::SetValue(const std::string& Value) { SetStrValue(Value); }

TPropertyAttributes TFontNameProperty::GetAttributes() { return {paMultiSelect, paValueList, paSortList, paRevertable}; }

void TFontNameProperty::GetValues(TGetStrProc Proc) {
  TStrings* fonts = Screen->Fonts();
  const int32_t count = fonts->Count();
  for (int32_t i = 0; i < count; ++i) Proc(fonts->Strings(i));
}

TPropertyAttributes TCaptionProperty::GetAttributes() { return {paMultiSelect, paAutoUpdate, paRevertable}; }

// ---------------------------------------------------------------- sets

TPropertyAttributes TSetProperty::GetAttributes() { return {paMultiSelect, paSubProperties, paReadOnly, paRevertable}; }

// Bit i stands for element i, listed from the lowest up: the value 5 has bits 0 and 2 and, without
// an enum type, gives "[0,2]". With no bit set the text is "[]".
std::string TSetProperty::GetValue() {
  const TPropInfo* p = GetPropInfo();
  const uint64_t mask = static_cast<uint64_t>(GetOrdValue());
  std::string s = "[";
  bool first = true;
  for (int i = 0; i < 64; ++i) {
    if (!(mask & (uint64_t(1) << i))) continue;
    if (!first) s += ",";
    first = false;
    s += p != nullptr && p->EnumType != nullptr ? p->EnumType->NameOf(i) : IntToStr(i);
  }
  return s + "]";
}

// Makes one editor per element name, each covering all the selected objects. An editor gets its
// entry for each object before Initialize and then goes to Proc; nothing here deletes it
// afterwards.
void TSetProperty::GetProperties(TGetPropEditProc Proc) {
  const TPropInfo* p = GetPropInfo();
  if (p == nullptr || p->EnumType == nullptr) return;
  for (size_t e = 0; e < p->EnumType->Names.size(); ++e) {
    auto* editor = new TSetElementProperty(Designer(), PropCount(), static_cast<int32_t>(e));
    for (int32_t i = 0; i < PropCount(); ++i) editor->SetPropEntry(i, GetComponent(i), p);
    editor->Initialize();
    Proc(editor);
  }
}

// Compares just this element's bit. For the values 5 and 4, element 2 is equal in both while
// element 0 differs.
bool TSetElementProperty::AllEqual() {
  const bool v = (GetOrdValue() >> FElement) & 1;
  for (int32_t i = 1; i < PropCount(); ++i)
    if (((GetOrdValueAt(i) >> FElement) & 1) != v) return false;
  return true;
}

TPropertyAttributes TSetElementProperty::GetAttributes() { return {paMultiSelect, paValueList, paSortList}; }

std::string TSetElementProperty::GetName() {
  const TPropInfo* p = GetPropInfo();
  return p != nullptr && p->EnumType != nullptr ? p->EnumType->NameOf(FElement) : IntToStr(FElement);
}

std::string TSetElementProperty::GetValue() { return (GetOrdValue() >> FElement) & 1 ? "True" : "False"; }

void TSetElementProperty::GetValues(TGetStrProc Proc) {
  Proc("False");
  Proc("True");
}

void TSetElementProperty::SetValue(const std::string& Value) {
  const int v = BooleanType().ValueOf(Trim(Value));
  if (v < 0) InvalidValue();
  // Each object keeps its other elements.
  for (int32_t i = 0; i < PropCount(); ++i) {
    const TPropInfo* p = GetPropInfo();
    // Starts from the object's own value and changes one bit: turning element 1 on makes 1 into 3
    // and 4 into 6. One common value would erase that difference.
    int64_t mask = GetOrdValueAt(i);
    if (v)
      mask |= int64_t(1) << FElement;
    else
      mask &= ~(int64_t(1) << FElement);
    p->SetOrd(GetComponent(i), mask);
  }
  // The loop writes through the property info, not through a setter of the editor, so Modified is
  // called here, once for all objects.
  Modified();
}

// ---------------------------------------------------------------- classes

TPropertyAttributes TClassProperty::GetAttributes() { return {paMultiSelect, paSubProperties, paReadOnly}; }

std::string TClassProperty::GetValue() {
  const TPropInfo* p = GetPropInfo();
  return "(" + (p != nullptr ? p->TypeName : std::string("TObject")) + ")";
}

// Treats the nested objects as a selection of their own: GetComponentProperties gets one per
// selected object and lists what they share. If one is null or not a TPersistent, there are no
// sub-properties at all. The PropertyKinds filter leaves out the nested objects' events.
void TClassProperty::GetProperties(TGetPropEditProc Proc) {
  std::vector<TPersistent*> nested;
  for (int32_t i = 0; i < PropCount(); ++i) {
    TObject* obj = GetObjectValueAt(i);
    auto* persistent = dynamic_cast<TPersistent*>(obj);
    if (persistent == nullptr) return;
    nested.push_back(persistent);
  }
  GetComponentProperties(nested, PropertyKinds(), Designer(), Proc);
}

// ---------------------------------------------------------------- component references

bool TComponentProperty::AllEqual() {
  TObject* v = GetObjectValue();
  for (int32_t i = 1; i < PropCount(); ++i)
    if (GetObjectValueAt(i) != v) return false;
  return true;
}

TPropertyAttributes TComponentProperty::GetAttributes() {
  return {paMultiSelect, paValueList, paSortList, paRevertable};
}

std::string TComponentProperty::GetValue() {
  auto* component = dynamic_cast<TComponent*>(GetObjectValue());
  if (component == nullptr) return std::string();
  return Designer() != nullptr ? Designer()->GetComponentName(component) : component->Name();
}

void TComponentProperty::GetValues(TGetStrProc Proc) {
  const TPropInfo* p = GetPropInfo();
  if (Designer() != nullptr && p != nullptr) Designer()->GetComponentNames(p->PropClass, Proc);
}

// Empty text clears the reference. Other text is looked up through the designer, so without one no
// name is accepted. The component found must also inherit from PropClass, if that is set, or the
// property could hold an object of the wrong class.
void TComponentProperty::SetValue(const std::string& Value) {
  const std::string name = Trim(Value);
  if (name.empty()) {
    SetObjectValue(nullptr);
    return;
  }
  const TPropInfo* p = GetPropInfo();
  TComponent* component = Designer() != nullptr ? Designer()->GetComponent(name) : nullptr;
  if (component == nullptr || (p != nullptr && p->PropClass != nullptr && !component->InheritsFrom(p->PropClass)))
    InvalidValue();
  SetObjectValue(component);
}

// ---------------------------------------------------------------- events

bool TMethodProperty::AllEqual() {
  const std::string v = GetMethodValue();
  for (int32_t i = 1; i < PropCount(); ++i)
    if (GetMethodValueAt(i) != v) return false;
  return true;
}

TPropertyAttributes TMethodProperty::GetAttributes() { return {paMultiSelect, paValueList, paSortList, paRevertable}; }

std::string TMethodProperty::GetValue() { return GetMethodValue(); }

void TMethodProperty::GetValues(TGetStrProc Proc) {
  if (Designer() != nullptr) Designer()->GetMethods(GetPropType(), Proc);
}

// Builds the default handler name from the first object and the event: OnClick of Button1 gives
// "Button1Click", and of the designer's root "FormClick". An object that is no component adds
// nothing, so OnChange gives "Change". An event named just "On" is not shortened.
std::string TMethodProperty::GetFormMethodName() {
  TPersistent* obj = GetComponent(0);
  std::string owner;
  if (auto* component = dynamic_cast<TComponent*>(obj)) {
    owner = Designer() != nullptr && component == Designer()->GetRoot() ? std::string("Form") : component->Name();
  }
  std::string event = GetName();
  if (event.size() > 2 && SameText(event.substr(0, 2), "On")) event = event.substr(2);
  return owner + event;
}

// A valid name has three outcomes. A method that exists is attached as it is. An unknown name
// renames the current handler, if that exists: with "Button1Click" set, entering "OkClick" renames
// the method. Without such a handler, a new method is created.
void TMethodProperty::SetValue(const std::string& Value) {
  const std::string name = Trim(Value);
  if (name.empty()) {
    SetMethodValue(std::string());
    return;
  }
  if (!IsValidIdent(name)) throw EPropertyError("'" + name + "' is not a valid method name");
  TFormDesigner* designer = Designer();
  if (designer == nullptr) InvalidValue();
  const std::string current = GetMethodValue();
  bool isNew = false;
  if (!designer->MethodExists(name)) {
    if (!current.empty() && designer->MethodExists(current)) {
      designer->RenameMethod(current, name);
    } else {
      designer->CreateMethod(name, GetPropType());
      isNew = true;
    }
  }
  // Attached only now, when a method of this name is there whichever way was taken. ShowMethod
  // follows for a new method only, not after a rename.
  SetMethodValue(name);
  if (isNew) designer->ShowMethod(name);
}

// Unlike SetValue, this never renames. It takes the current handler, or the default name if there
// is none, and creates the method if it is missing. An attached handler is shown without writing
// the property again.
void TMethodProperty::Edit() {
  TFormDesigner* designer = Designer();
  if (designer == nullptr) return;
  std::string name = GetMethodValue();
  if (name.empty()) name = GetFormMethodName();
  if (!designer->MethodExists(name)) designer->CreateMethod(name, GetPropType());
  if (GetMethodValue() != name) SetMethodValue(name);
  designer->ShowMethod(name);
}

// ---------------------------------------------------------------- colours and shortcuts

namespace {
const char* const kColorNames[] = {
    "clBlack",         "clMaroon",      "clGreen",           "clOlive",        "clNavy",
    "clPurple",        "clTeal",        "clGray",            "clSilver",       "clRed",
    "clLime",          "clYellow",      "clBlue",            "clFuchsia",      "clAqua",
    "clWhite",         "clScrollBar",   "clBackground",      "clActiveCaption", "clInactiveCaption",
    "clMenu",          "clWindow",      "clWindowFrame",     "clMenuText",     "clWindowText",
    "clCaptionText",   "clActiveBorder", "clInactiveBorder", "clAppWorkSpace", "clHighlight",
    "clHighlightText", "clBtnFace",     "clBtnShadow",       "clGrayText",     "clBtnText",
    "clInactiveCaptionText", "clBtnHighlight", "cl3DDkShadow", "cl3DLight",   "clInfoText",
    "clInfoBk",        "clNone",        "clDefault"};
}  // namespace

TPropertyAttributes TColorProperty::GetAttributes() { return {paMultiSelect, paDialog, paValueList, paRevertable}; }

std::string TColorProperty::GetValue() { return ColorToString(static_cast<TColor>(GetOrdValue())); }

void TColorProperty::GetValues(TGetStrProc Proc) {
  for (const char* name : kColorNames) {
    int32_t color = 0;
    // A name that IdentToColor can't convert is left out of the list.
    if (IdentToColor(name, color)) Proc(name);
  }
}

void TColorProperty::SetValue(const std::string& Value) { SetOrdValue(StringToColor(Trim(Value))); }

namespace {
// Gives 108 shortcuts: 26 letters with Ctrl, 26 with Ctrl+Alt, 48 from twelve function keys with
// four modifier sets, 6 for Ins and Del, and 2 for BkSp. Letters serve as key codes because the
// virtual-key codes of A to Z equal their ASCII capitals.
std::vector<TShortCut> UsualShortCuts() {
  std::vector<TShortCut> list;
  for (Word k = 'A'; k <= 'Z'; ++k) list.push_back(scCtrl | k);
  for (Word k = 'A'; k <= 'Z'; ++k) list.push_back(scCtrl | scAlt | k);
  for (TShortCut mods : {TShortCut(0), scCtrl, scShift, TShortCut(scShift | scCtrl)})
    for (Word k = 0x70; k <= 0x7B; ++k) list.push_back(mods | k);  // F1..F12
  for (TShortCut mods : {TShortCut(0), scShift, scCtrl}) {
    list.push_back(mods | 0x2D);  // Ins
    list.push_back(mods | 0x2E);  // Del
  }
  list.push_back(scAlt | 0x08);            // Alt+BkSp
  list.push_back(scShift | scAlt | 0x08);  // Shift+Alt+BkSp
  return list;
}
const char* const kNoShortCut = "(None)";
}  // namespace

TPropertyAttributes TShortCutProperty::GetAttributes() { return {paMultiSelect, paValueList, paRevertable}; }

std::string TShortCutProperty::GetValue() {
  const TShortCut sc = static_cast<TShortCut>(GetOrdValue());
  return sc == 0 ? std::string(kNoShortCut) : ShortCutToText(sc);
}

void TShortCutProperty::GetValues(TGetStrProc Proc) {
  Proc(kNoShortCut);
  for (TShortCut sc : UsualShortCuts()) Proc(ShortCutToText(sc));
}

void TShortCutProperty::SetValue(const std::string& Value) {
  const std::string text = Trim(Value);
  // No shortcut is stored as 0. This case has to come before TextToShortCut, because a 0 from
  // there is taken as unreadable text.
  if (text.empty() || SameText(text, kNoShortCut)) {
    SetOrdValue(0);
    return;
  }
  const TShortCut sc = TextToShortCut(text);
  if (sc == 0) InvalidValue();
  SetOrdValue(sc);
}

// ---------------------------------------------------------------- defaults by kind

TPropertyEditorClass DefaultPropertyEditorClass(TTypeKind Kind) {
  switch (Kind) {
    case tkInteger:
    case tkInt64:
    case tkChar:
    case tkWChar:
      return PropertyEditorClass<TIntegerProperty>();
    case tkEnumeration:
      return PropertyEditorClass<TEnumProperty>();
    case tkFloat:
      return PropertyEditorClass<TFloatProperty>();
    case tkString:
    case tkLString:
    case tkWString:
      return PropertyEditorClass<TStringProperty>();
    case tkSet:
      return PropertyEditorClass<TSetProperty>();
    case tkClass:
      return PropertyEditorClass<TClassProperty>();
    case tkMethod:
      return PropertyEditorClass<TMethodProperty>();
    default:
      return PropertyEditorClass<TPropertyEditor>();
  }
}

// ---------------------------------------------------------------- GetComponentProperties

TTypeKinds PropertyKinds() {
  TTypeKinds kinds;
  for (int k = tkUnknown; k <= tkInt64; ++k)
    if (k != tkMethod) kinds << static_cast<TTypeKind>(k);
  return kinds;
}

TTypeKinds MethodKinds() { return TTypeKinds{tkMethod}; }

// Describes Name as a property whose accessors call Name and SetName. They cast without a check,
// so it may be used only with a TComponent, which PropertiesOf tests first. The static keeps the
// returned pointer valid.
const TPropInfo* ComponentNamePropInfo() {
  static const TPropInfo info = [] {
    TPropInfo p;
    p.Name = "Name";
    p.Kind = tkLString;
    p.TypeName = "TComponentName";
    p.HasDefault = false;
    p.GetStr = [](TObject* o) { return static_cast<TComponent*>(o)->Name(); };
    p.SetStr = [](TObject* o, const std::string& v) { static_cast<TComponent*>(o)->SetName(v); };
    return p;
  }();
  return &info;
}

namespace {

std::vector<const TPropInfo*> PropertiesOf(TPersistent* instance) {
  std::vector<const TPropInfo*> props;
  if (dynamic_cast<TComponent*>(instance) != nullptr) props.push_back(ComponentNamePropInfo());
  for (const TPropInfo* p : GetPropList(instance->ClassType())) props.push_back(p);
  return props;
}

// The search ends at the first property of that name, ignoring case. If its type differs from the
// type of like, the result is null.
const TPropInfo* SameProperty(TPersistent* instance, const TPropInfo* like) {
  for (const TPropInfo* p : PropertiesOf(instance))
    if (SameText(p->Name, like->Name)) return PropTypeInfo(p) == PropTypeInfo(like) ? p : nullptr;
  return nullptr;
}

}  // namespace

// Lists the properties that all instances share, in the order of the first one. To pass, a
// property needs a kind in Filter, the same name and type in each instance, and the same editor
// class for each. With an empty list or a null first instance, Proc is not called.
void GetComponentProperties(const std::vector<TPersistent*>& Instances, TTypeKinds Filter, TFormDesigner* Designer,
                            TGetPropEditProc Proc) {
  if (Instances.empty() || Instances[0] == nullptr) return;
  const TDesignEnvironment& env = DesignEnvironment();
  const int32_t count = static_cast<int32_t>(Instances.size());
  for (const TPropInfo* p : PropertiesOf(Instances[0])) {
    TTypeKind kind = p->Kind == tkString ? tkLString : p->Kind;
    if (!Filter.Contains(kind)) continue;
    const TPropertyEditorClass editorClass = env.GetEditorClass(Instances[0], p);
    if (!editorClass) continue;
    std::vector<const TPropInfo*> props{p};
    bool common = true;
    for (int32_t i = 1; i < count && common; ++i) {
      const TPropInfo* q = Instances[static_cast<size_t>(i)] != nullptr ? SameProperty(Instances[static_cast<size_t>(i)], p) : nullptr;
      common = q != nullptr && env.GetEditorClass(Instances[static_cast<size_t>(i)], q) == editorClass;
      // q may be null here, but then common is false and the property is skipped below, so
      // SetPropEntry gets no null info.
      props.push_back(q);
    }
    if (!common) continue;
    TPropertyEditor* editor = editorClass.Create(Designer, count);
    try {
      for (int32_t i = 0; i < count; ++i) editor->SetPropEntry(i, Instances[static_cast<size_t>(i)], props[static_cast<size_t>(i)]);
      // With several objects the editor must allow multiple selection. That can be asked only once
      // it exists, so an unsuitable editor is created, deleted and skipped.
      if (count > 1 && !editor->GetAttributes().Contains(paMultiSelect)) {
        delete editor;
        continue;
      }
      editor->Initialize();
    } catch (...) {
      delete editor;
      throw;
    }
    // Outside the try block, so an exception from Proc does not delete an editor that Proc may
    // have kept.
    Proc(editor);
  }
}
