// The development environment stand-in: it loads packages (runs their
// Register and records every registration call in order), keeps the
// component palette, the no-icon classes, the registered property and
// component editors, the form designers and the design windows, and passes
// the designers' notifications on to every design window.
//
// There is one environment (DesignEnvironment()); it exists from its first
// use until the program ends. Reset() forgets every registration, for tests
// that load a package more than once.
//
// Finding a property's editor (GetEditorClass), as the library does: a
// registration fits a property of an object when its type is the
// property's type (for class types: the property's class or an ancestor),
// its component class is none or a class the object inherits from, and its
// property name is "" or the property's name, compared without regard to
// case. Of the fitting registrations the most specific wins: one with a
// component class over one without, one with a property name over one
// without, an exact type over an ancestor class, a more derived type or
// component class over a less derived one; among equals the later one.
// When none fits, a component reference gets TComponentProperty and an
// owned nested object TClassProperty; other properties get the
// environment's own editors for common types (TColor, TShortCut, TFont's
// Name, Caption, the component Name), else the editor of their kind.
//
// A component editor is found the same way by the component's class: the
// registration of the nearest class the component inherits from, the later
// one among equals.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ide/ComponentEditor.h"
#include "ide/ComponentList.h"
#include "ide/DesignTypeInfo.h"
#include "ide/PropertyEditor.h"

class TCustomForm;
class TFormDesigner;
class TDesignWindow;

enum TRegistrationKind {
  rkRegisterClasses,
  rkRegisterNoIcon,
  rkRegisterComponents,
  rkRegisterPropertyEditor,
  rkRegisterComponentEditor
};

// One recorded registration call.
struct TRegistrationCall {
  TRegistrationKind Kind = rkRegisterClasses;
  std::string Package;          // the package whose Register made it ("" outside one)
  std::string Page;             // RegisterComponents
  std::vector<TClass> Classes;  // RegisterClasses, RegisterNoIcon, RegisterComponents
  PTypeInfo PropertyType = nullptr;  // RegisterPropertyEditor
  TClass ComponentClass = nullptr;   // RegisterPropertyEditor, RegisterComponentEditor
  std::string PropertyName;          // RegisterPropertyEditor
  TPropertyEditorClass PropertyEditor;
  TComponentEditorClass ComponentEditor;

  // The call's name ("RegisterComponents").
  std::string Name() const;
  // The call as Pascal source: RegisterComponents('ZOR Menus', [TZORMainMenu]),
  // RegisterPropertyEditor(TypeInfo(string), TZORMenu, 'AboutMenus', TZORAboutMenus).
  std::string Text() const;
};

class TDesignEnvironment {
 public:
  TDesignEnvironment();
  ~TDesignEnvironment();
  TDesignEnvironment(const TDesignEnvironment&) = delete;
  TDesignEnvironment& operator=(const TDesignEnvironment&) = delete;

  // ---- packages
  // Runs Register with PackageName as the loading package. When Register
  // raises, the package's registrations are undone and the error passed on.
  void LoadPackage(const std::string& PackageName, const std::function<void()>& Register);
  // Runs Finalize (the package's shut-down, which must close its windows),
  // then forgets everything the package registered.
  void UnloadPackage(const std::string& PackageName, const std::function<void()>& Finalize = {});
  bool IsPackageLoaded(const std::string& PackageName) const;
  // The package whose Register runs now ("" when none).
  const std::string& LoadingPackage() const { return FLoading; }

  // ---- the record
  const std::vector<TRegistrationCall>& Calls() const { return FCalls; }
  std::vector<std::string> CallTexts() const;
  void ClearCalls() { FCalls.clear(); }
  // Forgets every registration and the record.
  void Reset();

  // ---- palette and icons
  std::vector<std::string> PalettePages() const;
  std::vector<TClass> PaletteComponents(const std::string& Page) const;
  // The page a class is on ("" when it is on none).
  std::string PalettePageOf(TClass AClass) const;
  bool IsNoIcon(TClass AClass) const;

  // ---- editors
  TPropertyEditorClass GetEditorClass(TPersistent* Instance, const TPropInfo* PropInfo) const;
  // The registered editor class for a component class (none when no
  // registration fits).
  TComponentEditorClass GetComponentEditorClass(TClass ComponentClass) const;

  // ---- designers and design windows
  const std::vector<TFormDesigner*>& Designers() const { return FDesigners; }
  TFormDesigner* FindDesigner(const TCustomForm* Form) const;
  const std::vector<TDesignWindow*>& DesignWindows() const { return FDesignWindows; }
  bool IsDesignWindow(const TDesignWindow* Window) const;

  // Pass a notification on to every design window (each window that still
  // exists when its turn comes).
  void ComponentDeleted(TComponent* Component);
  void FormClosed(TCustomForm* Form);
  void FormModified();
  void SelectionChanged(TComponentList* Selection);

  // ---- called by the registration functions, designers and windows
  void Record(TRegistrationCall Call);
  void AddDesigner(TFormDesigner* Designer);
  void RemoveDesigner(TFormDesigner* Designer);
  void AddDesignWindow(TDesignWindow* Window);
  void RemoveDesignWindow(TDesignWindow* Window);

 private:
  struct TPropertyRegistration {
    PTypeInfo PropertyType;
    TClass ComponentClass;
    std::string PropertyName;
    TPropertyEditorClass EditorClass;
    std::string Package;
  };
  struct TComponentRegistration {
    TClass ComponentClass;
    TComponentEditorClass EditorClass;
    std::string Package;
  };
  struct TPaletteEntry {
    std::string Page;
    TClass Class;
    std::string Package;
  };
  struct TNoIconEntry {
    TClass Class;
    std::string Package;
  };
  static const TPropertyRegistration* BestFit(const std::vector<TPropertyRegistration>& List, TClass InstanceClass,
                                              const TPropInfo* PropInfo);
  void Forget(const std::string& PackageName);
  void AddBuiltInEditors();

  std::string FLoading;
  std::vector<std::string> FPackages;
  std::vector<TRegistrationCall> FCalls;
  std::vector<TPropertyRegistration> FPropertyEditors;
  std::vector<TPropertyRegistration> FBuiltInEditors;
  std::vector<TComponentRegistration> FComponentEditors;
  std::vector<TPaletteEntry> FPalette;
  std::vector<TNoIconEntry> FNoIcon;
  std::vector<TFormDesigner*> FDesigners;
  std::vector<TDesignWindow*> FDesignWindows;
};

TDesignEnvironment& DesignEnvironment();
