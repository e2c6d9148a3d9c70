// TPropertyEditor: how the object inspector shows and changes one property
// of one or more selected objects, and the library's standard editors.
//
// An editor edits the same property of PropCount objects at once (one for
// a single selection). The inspector makes it through its editor class,
// hands it the objects and the property (SetPropEntry), calls Initialize,
// and then asks it for its attributes, its value text and its list of
// values, and passes on the user's typing (SetValue) and the ellipsis
// button (Edit). GetValue shows the property of the first object; SetValue
// sets it on all of them and reports the change (Modified, which calls the
// designer's Modified).
//
// Writing an editor: derive from one of these classes, declare it with
// VCL_CLASS and give it the constructor (ADesigner, APropCount) that passes
// its own class up, so that ClassType() names it from the start:
//
//   class TMyProperty : public TStringProperty {
//     VCL_CLASS(TMyProperty, TStringProperty)
//    public:
//     TMyProperty(TFormDesigner* ADesigner, int32_t APropCount)
//         : TStringProperty(ADesigner, APropCount, StaticClass()) {}
//     TPropertyAttributes GetAttributes() override;
//   };
//
// Choices of our own: texts the standard editors cannot take raise
// EPropertyError "Invalid property value" (integers out of the property's
// range: "Value must be between %d and %d"; text that is no number: the
// EConvertError of StrToInt); Revert gives every object the value it had
// when the editor was handed it. Component objects have their Name as a
// property (the first one), edited by TComponentNameProperty.
#pragma once

#include <string>
#include <vector>

#include "ide/DesignTypeInfo.h"

class TFormDesigner;
class TPropertyEditor;

enum TPropertyAttribute {
  paValueList,
  paSubProperties,
  paDialog,
  paMultiSelect,
  paAutoUpdate,
  paSortList,
  paReadOnly,
  paRevertable
};
typedef Set<TPropertyAttribute> TPropertyAttributes;

const TEnumType& PropertyAttributeType();

typedef TEvent<void(const std::string& S)> TGetStrProc;
// Receives a new editor, which it then owns.
typedef TEvent<void(TPropertyEditor* Prop)> TGetPropEditProc;

// A property editor class: its metaclass and how to make one.
class TPropertyEditorClass {
 public:
  typedef TPropertyEditor* (*TFactory)(TFormDesigner* ADesigner, int32_t APropCount);
  TPropertyEditorClass() = default;
  TPropertyEditorClass(TClass AClass, TFactory AFactory) : FClass(AClass), FFactory(AFactory) {}

  TClass ClassType() const { return FClass; }
  std::string ClassName() const { return FClass ? FClass->ClassName() : std::string(); }
  bool InheritsFrom(TClass AClass) const { return FClass != nullptr && FClass->InheritsFrom(AClass); }
  TPropertyEditor* Create(TFormDesigner* ADesigner, int32_t APropCount) const;
  explicit operator bool() const { return FClass != nullptr && FFactory != nullptr; }
  bool operator==(const TPropertyEditorClass& Other) const { return FClass == Other.FClass; }
  bool operator!=(const TPropertyEditorClass& Other) const { return FClass != Other.FClass; }

 private:
  TClass FClass = nullptr;
  TFactory FFactory = nullptr;
};

// The editor class of T (the class library's TPropertyEditorClass value).
template <class T>
TPropertyEditorClass PropertyEditorClass() {
  return TPropertyEditorClass(T::StaticClass(), [](TFormDesigner* d, int32_t n) -> TPropertyEditor* {
    return new T(d, n);
  });
}

class TPropertyEditor : public TObject {
  VCL_CLASS(TPropertyEditor, TObject)
 public:
  TPropertyEditor(TFormDesigner* ADesigner, int32_t APropCount)
      : TPropertyEditor(ADesigner, APropCount, StaticClass()) {}

  // True when the property has the same value in all the objects.
  virtual bool AllEqual();
  // The ellipsis button or a double-click: with paValueList, the next
  // value of the list (after the last, the first); otherwise nothing.
  virtual void Edit();
  // [paMultiSelect, paRevertable].
  virtual TPropertyAttributes GetAttributes();
  TPersistent* GetComponent(int32_t Index) const;
  // The longest text the inspector lets the user type (255).
  virtual int32_t GetEditLimit();
  // The property's name.
  virtual std::string GetName();
  // The editors of the sub-properties (paSubProperties); none here.
  virtual void GetProperties(TGetPropEditProc Proc);
  PTypeInfo GetPropType() const;
  const TPropInfo* GetPropInfo() const { return FPropList.empty() ? nullptr : FPropList[0].PropInfo; }
  // The value as text: "(unknown)" here.
  virtual std::string GetValue();
  // The values of the drop-down list (paValueList); none here.
  virtual void GetValues(TGetStrProc Proc);
  virtual void Initialize() {}
  // Gives every object the value it had when the editor was initialized.
  void Revert();
  // Sets the value from text; nothing here.
  virtual void SetValue(const std::string& Value);
  bool ValueAvailable();

  TFormDesigner* Designer() const { return FDesigner; }
  int32_t PropCount() const { return static_cast<int32_t>(FPropList.size()); }
  std::string Value() { return GetValue(); }
  // The values of GetValues, collected.
  std::vector<std::string> ValueList();

  // Sets the Index-th object and its property (the inspector does this
  // before Initialize). Index must lie in 0..PropCount-1.
  void SetPropEntry(int32_t Index, TPersistent* AInstance, const TPropInfo* APropInfo);

 protected:
  TPropertyEditor(TFormDesigner* ADesigner, int32_t APropCount, TClass cls);

  int64_t GetOrdValue() { return GetOrdValueAt(0); }
  int64_t GetOrdValueAt(int32_t Index);
  std::string GetStrValue() { return GetStrValueAt(0); }
  std::string GetStrValueAt(int32_t Index);
  double GetFloatValue() { return GetFloatValueAt(0); }
  double GetFloatValueAt(int32_t Index);
  // The object a class-type property refers to.
  TObject* GetObjectValue() { return GetObjectValueAt(0); }
  TObject* GetObjectValueAt(int32_t Index);
  // The name of the method an event property is bound to ("" if none).
  std::string GetMethodValue() { return GetMethodValueAt(0); }
  std::string GetMethodValueAt(int32_t Index);

  // Set the property of every object, then call Modified.
  void SetOrdValue(int64_t Value);
  void SetStrValue(const std::string& Value);
  void SetFloatValue(double Value);
  void SetObjectValue(TObject* Value);
  // Binds the event of every object to the form's method of that name
  // ("" unbinds it).
  void SetMethodValue(const std::string& MethodName);
  // Reports the change to the designer.
  void Modified();

  TPersistent* Instance(int32_t Index) const;

 private:
  struct TInstProp {
    TPersistent* Instance = nullptr;
    const TPropInfo* PropInfo = nullptr;
  };
  struct TSaved {
    int64_t Ord = 0;
    std::string Str;
    double Float = 0;
    TObject* Object = nullptr;
  };
  TFormDesigner* FDesigner;
  std::vector<TInstProp> FPropList;
  std::vector<TSaved> FSaved;
  friend class TObjectInspector;
  void SaveValues();
};

// ---------------------------------------------------------------- standard editors

class TOrdinalProperty : public TPropertyEditor {
  VCL_CLASS(TOrdinalProperty, TPropertyEditor)
 public:
  TOrdinalProperty(TFormDesigner* D, int32_t N) : TOrdinalProperty(D, N, StaticClass()) {}
  bool AllEqual() override;
  int32_t GetEditLimit() override { return 63; }

 protected:
  TOrdinalProperty(TFormDesigner* D, int32_t N, TClass cls) : TPropertyEditor(D, N, cls) {}
};

class TIntegerProperty : public TOrdinalProperty {
  VCL_CLASS(TIntegerProperty, TOrdinalProperty)
 public:
  TIntegerProperty(TFormDesigner* D, int32_t N) : TIntegerProperty(D, N, StaticClass()) {}
  std::string GetValue() override;
  void SetValue(const std::string& Value) override;

 protected:
  TIntegerProperty(TFormDesigner* D, int32_t N, TClass cls) : TOrdinalProperty(D, N, cls) {}
};

class TEnumProperty : public TOrdinalProperty {
  VCL_CLASS(TEnumProperty, TOrdinalProperty)
 public:
  TEnumProperty(TFormDesigner* D, int32_t N) : TEnumProperty(D, N, StaticClass()) {}
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;
  void GetValues(TGetStrProc Proc) override;
  void SetValue(const std::string& Value) override;

 protected:
  TEnumProperty(TFormDesigner* D, int32_t N, TClass cls) : TOrdinalProperty(D, N, cls) {}
};

class TFloatProperty : public TPropertyEditor {
  VCL_CLASS(TFloatProperty, TPropertyEditor)
 public:
  TFloatProperty(TFormDesigner* D, int32_t N) : TFloatProperty(D, N, StaticClass()) {}
  bool AllEqual() override;
  std::string GetValue() override;
  void SetValue(const std::string& Value) override;

 protected:
  TFloatProperty(TFormDesigner* D, int32_t N, TClass cls) : TPropertyEditor(D, N, cls) {}
};

class TStringProperty : public TPropertyEditor {
  VCL_CLASS(TStringProperty, TPropertyEditor)
 public:
  TStringProperty(TFormDesigner* D, int32_t N) : TStringProperty(D, N, StaticClass()) {}
  bool AllEqual() override;
  int32_t GetEditLimit() override { return 255; }
  std::string GetValue() override;
  void SetValue(const std::string& Value) override;

 protected:
  TStringProperty(TFormDesigner* D, int32_t N, TClass cls) : TPropertyEditor(D, N, cls) {}
};

// The Name of a component (a single selection only).
class TComponentNameProperty : public TStringProperty {
  VCL_CLASS(TComponentNameProperty, TStringProperty)
 public:
  TComponentNameProperty(TFormDesigner* D, int32_t N) : TComponentNameProperty(D, N, StaticClass()) {}
  TPropertyAttributes GetAttributes() override { return {}; }
  int32_t GetEditLimit() override { return 63; }

 protected:
  TComponentNameProperty(TFormDesigner* D, int32_t N, TClass cls) : TStringProperty(D, N, cls) {}
};

// A font face name: the installed screen fonts as the value list.
class TFontNameProperty : public TStringProperty {
  VCL_CLASS(TFontNameProperty, TStringProperty)
 public:
  TFontNameProperty(TFormDesigner* D, int32_t N) : TFontNameProperty(D, N, StaticClass()) {}
  TPropertyAttributes GetAttributes() override;
  void GetValues(TGetStrProc Proc) override;

 protected:
  TFontNameProperty(TFormDesigner* D, int32_t N, TClass cls) : TStringProperty(D, N, cls) {}
};

// A set: "[a,b]", one Boolean sub-property per element.
class TSetProperty : public TOrdinalProperty {
  VCL_CLASS(TSetProperty, TOrdinalProperty)
 public:
  TSetProperty(TFormDesigner* D, int32_t N) : TSetProperty(D, N, StaticClass()) {}
  TPropertyAttributes GetAttributes() override;
  void GetProperties(TGetPropEditProc Proc) override;
  std::string GetValue() override;

 protected:
  TSetProperty(TFormDesigner* D, int32_t N, TClass cls) : TOrdinalProperty(D, N, cls) {}
};

// One element of a set property: "True" when the set holds it.
class TSetElementProperty : public TPropertyEditor {
  VCL_CLASS(TSetElementProperty, TPropertyEditor)
 public:
  TSetElementProperty(TFormDesigner* D, int32_t N, int32_t AElement)
      : TPropertyEditor(D, N, StaticClass()), FElement(AElement) {}
  bool AllEqual() override;
  TPropertyAttributes GetAttributes() override;
  std::string GetName() override;
  std::string GetValue() override;
  void GetValues(TGetStrProc Proc) override;
  void SetValue(const std::string& Value) override;

 private:
  int32_t FElement;
};

// A nested object (TFont, a submenu's appearance): "(TFont)" and its
// published properties as sub-properties.
class TClassProperty : public TPropertyEditor {
  VCL_CLASS(TClassProperty, TPropertyEditor)
 public:
  TClassProperty(TFormDesigner* D, int32_t N) : TClassProperty(D, N, StaticClass()) {}
  TPropertyAttributes GetAttributes() override;
  void GetProperties(TGetPropEditProc Proc) override;
  std::string GetValue() override;

 protected:
  TClassProperty(TFormDesigner* D, int32_t N, TClass cls) : TPropertyEditor(D, N, cls) {}
};

// A reference to another component of the form (Images, PopupMenu): its
// name, and the names of the form's components of the property's class.
class TComponentProperty : public TPropertyEditor {
  VCL_CLASS(TComponentProperty, TPropertyEditor)
 public:
  TComponentProperty(TFormDesigner* D, int32_t N) : TComponentProperty(D, N, StaticClass()) {}
  bool AllEqual() override;
  TPropertyAttributes GetAttributes() override;
  int32_t GetEditLimit() override { return 127; }
  std::string GetValue() override;
  void GetValues(TGetStrProc Proc) override;
  void SetValue(const std::string& Value) override;

 protected:
  TComponentProperty(TFormDesigner* D, int32_t N, TClass cls) : TPropertyEditor(D, N, cls) {}
};

// An event: the name of the form's method it is bound to; the value list
// holds the form's methods. Setting a new name creates the method.
class TMethodProperty : public TPropertyEditor {
  VCL_CLASS(TMethodProperty, TPropertyEditor)
 public:
  TMethodProperty(TFormDesigner* D, int32_t N) : TMethodProperty(D, N, StaticClass()) {}
  bool AllEqual() override;
  // Makes (or shows) the handler: "<Component><Event without On>".
  void Edit() override;
  TPropertyAttributes GetAttributes() override;
  int32_t GetEditLimit() override { return 63; }
  std::string GetValue() override;
  void GetValues(TGetStrProc Proc) override;
  void SetValue(const std::string& Value) override;
  // The name a new handler gets: the component's name and the event's
  // name without its "On" ("ZORMenuItem1Click").
  std::string GetFormMethodName();

 protected:
  TMethodProperty(TFormDesigner* D, int32_t N, TClass cls) : TPropertyEditor(D, N, cls) {}
};

// A colour: its identifier ("clBtnFace") or "$00BBGGRR"; the value list
// holds the colour identifiers.
class TColorProperty : public TIntegerProperty {
  VCL_CLASS(TColorProperty, TIntegerProperty)
 public:
  TColorProperty(TFormDesigner* D, int32_t N) : TColorProperty(D, N, StaticClass()) {}
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;
  void GetValues(TGetStrProc Proc) override;
  void SetValue(const std::string& Value) override;

 protected:
  TColorProperty(TFormDesigner* D, int32_t N, TClass cls) : TIntegerProperty(D, N, cls) {}
};

// A shortcut: its text ("Ctrl+S"); the value list holds the usual ones.
class TShortCutProperty : public TOrdinalProperty {
  VCL_CLASS(TShortCutProperty, TOrdinalProperty)
 public:
  TShortCutProperty(TFormDesigner* D, int32_t N) : TShortCutProperty(D, N, StaticClass()) {}
  TPropertyAttributes GetAttributes() override;
  std::string GetValue() override;
  void GetValues(TGetStrProc Proc) override;
  void SetValue(const std::string& Value) override;

 protected:
  TShortCutProperty(TFormDesigner* D, int32_t N, TClass cls) : TOrdinalProperty(D, N, cls) {}
};

// A caption or text: the object follows each key stroke (paAutoUpdate).
class TCaptionProperty : public TStringProperty {
  VCL_CLASS(TCaptionProperty, TStringProperty)
 public:
  TCaptionProperty(TFormDesigner* D, int32_t N) : TCaptionProperty(D, N, StaticClass()) {}
  TPropertyAttributes GetAttributes() override;

 protected:
  TCaptionProperty(TFormDesigner* D, int32_t N, TClass cls) : TStringProperty(D, N, cls) {}
};

typedef Set<TTypeKind> TTypeKinds;
// Every kind but tkMethod (the inspector's Properties page) / tkMethod
// alone (its Events page).
TTypeKinds PropertyKinds();
TTypeKinds MethodKinds();

// Makes an editor for each published property of a kind in Filter that
// all Instances have, with the same type and the same editor class, in the
// order of the first instance's class; with several instances, only
// editors with paMultiSelect. Proc receives each editor, initialized, and
// owns it.
void GetComponentProperties(const std::vector<TPersistent*>& Instances, TTypeKinds Filter, TFormDesigner* Designer,
                            TGetPropEditProc Proc);

// The property record of a component's Name.
const TPropInfo* ComponentNamePropInfo();

// The editor class that the library uses for a kind of property when no
// registered editor fits (TIntegerProperty for tkInteger, ...).
TPropertyEditorClass DefaultPropertyEditorClass(TTypeKind Kind);
