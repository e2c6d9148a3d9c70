// TComponentEditor: the verbs a component adds to the designer's context
// menu and what a double-click on it does.
//
// The designer makes an editor whenever it needs one (GetComponentEditor)
// and frees it afterwards; editors keep no state of their own. Edit runs
// verb 0 when there is at least one verb. A component whose class has no
// registered editor gets a TDefaultEditor, whose Edit makes (or shows) the
// handler of the component's chief event: OnCreate, else OnChange, else
// OnClick, else its first event.
//
// Writing an editor: derive, declare it with VCL_CLASS and give it the
// constructor (AComponent, ADesigner) that passes its own class up:
//
//   class TMyEditor : public TComponentEditor {
//     VCL_CLASS(TMyEditor, TComponentEditor)
//    public:
//     TMyEditor(TComponent* AComponent, TFormDesigner* ADesigner)
//         : TComponentEditor(AComponent, ADesigner, StaticClass()) {}
//     int32_t GetVerbCount() override;
//     ...
//   };
#pragma once

#include <string>

#include "vcl/Classes.h"

class TFormDesigner;
class TComponentEditor;

class TComponentEditorClass {
 public:
  typedef TComponentEditor* (*TFactory)(TComponent* AComponent, TFormDesigner* ADesigner);
  TComponentEditorClass() = default;
  TComponentEditorClass(TClass AClass, TFactory AFactory) : FClass(AClass), FFactory(AFactory) {}

  TClass ClassType() const { return FClass; }
  std::string ClassName() const { return FClass ? FClass->ClassName() : std::string(); }
  TComponentEditor* Create(TComponent* AComponent, TFormDesigner* ADesigner) const;
  explicit operator bool() const { return FClass != nullptr && FFactory != nullptr; }
  bool operator==(const TComponentEditorClass& Other) const { return FClass == Other.FClass; }
  bool operator!=(const TComponentEditorClass& Other) const { return FClass != Other.FClass; }

 private:
  TClass FClass = nullptr;
  TFactory FFactory = nullptr;
};

template <class T>
TComponentEditorClass ComponentEditorClass() {
  return TComponentEditorClass(T::StaticClass(), [](TComponent* c, TFormDesigner* d) -> TComponentEditor* {
    return new T(c, d);
  });
}

class TComponentEditor : public TObject {
  VCL_CLASS(TComponentEditor, TObject)
 public:
  TComponentEditor(TComponent* AComponent, TFormDesigner* ADesigner)
      : TComponentEditor(AComponent, ADesigner, StaticClass()) {}

  // Runs verb 0 when there is one.
  virtual void Edit();
  // Nothing here.
  virtual void ExecuteVerb(int32_t Index);
  // "" here.
  virtual std::string GetVerb(int32_t Index);
  // 0 here.
  virtual int32_t GetVerbCount();
  // Copies the component to the clipboard: nothing here.
  virtual void Copy() {}

  TComponent* Component() const { return FComponent; }
  TFormDesigner* Designer() const { return FDesigner; }

 protected:
  TComponentEditor(TComponent* AComponent, TFormDesigner* ADesigner, TClass cls)
      : TObject(cls), FComponent(AComponent), FDesigner(ADesigner) {}

 private:
  TComponent* FComponent;
  TFormDesigner* FDesigner;
};

class TDefaultEditor : public TComponentEditor {
  VCL_CLASS(TDefaultEditor, TComponentEditor)
 public:
  TDefaultEditor(TComponent* AComponent, TFormDesigner* ADesigner)
      : TDefaultEditor(AComponent, ADesigner, StaticClass()) {}
  // Makes or shows the handler of the chief event (see above).
  void Edit() override;

 protected:
  TDefaultEditor(TComponent* AComponent, TFormDesigner* ADesigner, TClass cls)
      : TComponentEditor(AComponent, ADesigner, cls) {}
};

// A new editor for the component: of the registered class that fits it
// best, else a TDefaultEditor. The caller frees it.
TComponentEditor* GetComponentEditor(TComponent* Component, TFormDesigner* Designer);
