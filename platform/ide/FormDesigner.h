// TFormDesigner: the development environment's designer of one form.
//
// Making a designer for a form puts the form and every component it owns
// in design mode (csDesigning). The designer then
// - creates components for design tools (CreateComponent), owned by the
//   form and named uniquely after their class ("ZORMenuItem1");
// - keeps the selection (SelectComponent, SetSelections, GetSelections),
//   which its object inspector (Inspector) shows;
// - records that the form was modified (Modified) and tells every design
//   window (FormModified);
// - tells every design window when a component of the form is destroyed,
//   by whatever means (ComponentDeleted), and when the form is closed or
//   destroyed (FormClosed);
// - keeps the form's event handlers, standing in for the form's source
//   code: CreateMethod adds a handler name, ShowMethod records that the
//   code editor was asked to show it.
//
// ComponentDeleted reaches the design windows while the component is being
// destroyed: they may compare the pointer with their own references but
// must not call the component. The designer learns of destroyed components
// through free notifications; components that come onto the form by other
// means than CreateComponent are picked up at the designer's next call (and
// at WatchComponents). A component destroyed before the designer has seen
// it is not reported.
//
// Choices of our own: CreateComponent neither selects the new component nor
// calls Modified (the calling tool does what it needs); a TControl made by
// it is put on Parent when that is a windowed control, with the given
// bounds (the class's default size for a zero width or height). The
// designer does not own the form: CloseForm tells the design windows and
// frees it; destroying the form without CloseForm tells them too.
#pragma once

#include <string>
#include <vector>

#include "ide/ComponentList.h"
#include "ide/DesignTypeInfo.h"
#include "ide/PropertyEditor.h"

class TCustomForm;
class TObjectInspector;

class TFormDesigner : public TObject {
  VCL_CLASS(TFormDesigner, TObject)
 public:
  explicit TFormDesigner(TCustomForm* AForm);
  ~TFormDesigner() override;

  // The designed form; none once it was closed or destroyed.
  TCustomForm* Form() const { return FForm; }
  TComponent* GetRoot() const;

  // ---- TDesigner
  // Marks the form modified and tells every design window (FormModified).
  virtual void Modified();
  bool IsModified() const { return FModifiedCount > 0; }
  // How often Modified was called since the last ClearModified.
  int32_t ModifiedCount() const { return FModifiedCount; }
  void ClearModified() { FModifiedCount = 0; }

  // ---- components
  // A new component of ComponentClass owned by the form, with a unique
  // name; raises EComponentError "Cannot create a component of class X"
  // for a class that cannot be made, and when the form is gone.
  virtual TComponent* CreateComponent(TClass ComponentClass, TComponent* Parent, int32_t Left, int32_t Top,
                                      int32_t Width, int32_t Height);
  // BaseName followed by the lowest number from 1 that no component of
  // the form (nor the form itself) has as its name.
  virtual std::string UniqueName(const std::string& BaseName);
  // The form's component of that name (the form itself for its own name).
  virtual TComponent* GetComponent(const std::string& Name);
  virtual std::string GetComponentName(TComponent* Component);
  // The names of the form's components of class ClassType or a descendant
  // (the form itself included when it fits), in the form's order.
  virtual void GetComponentNames(TClass ClassType, TGetStrProc Proc);
  // Destroys a component of the form, as the user deleting it on the form
  // does (the design windows hear of it through ComponentDeleted).
  void DeleteComponent(TComponent* Component);
  // Tells the design windows that the form closes (FormClosed), then frees
  // the form.
  void CloseForm();
  // Looks for components that came onto the form by other means.
  void WatchComponents();
  // The components that the form shows as icons: those that are not
  // controls, not items of another component (HasParent) and whose class
  // was not registered with RegisterNoIcon.
  std::vector<TComponent*> IconComponents();

  // ---- selection
  virtual void SelectComponent(TComponent* Instance);
  virtual void SetSelections(TComponentList* List);
  virtual void GetSelections(TComponentList* List);
  const std::vector<TComponent*>& Selection() const { return FSelection; }
  // How often the selection was set (SelectComponent, SetSelections).
  int32_t SelectionChangeCount() const { return FSelectionChangeCount; }

  // ---- the form's handlers (its source code)
  // Adds a handler; returns its name.
  virtual std::string CreateMethod(const std::string& Name, PTypeInfo TypeData);
  virtual bool MethodExists(const std::string& Name);
  virtual void RenameMethod(const std::string& CurName, const std::string& NewName);
  virtual void ShowMethod(const std::string& Name);
  // The handler names, in the order they were made.
  virtual void GetMethods(PTypeInfo TypeData, TGetStrProc Proc);
  const std::vector<std::string>& Methods() const { return FMethods; }
  const std::vector<std::string>& ShownMethods() const { return FShownMethods; }

  // The object inspector of this designer, following the selection.
  TObjectInspector* Inspector();

  // Called by the environment for every component of the form that is
  // destroyed.
  void ComponentFreed(TComponent* Component);

 private:
  class TWatcher;
  void Watch(TComponent* Component);
  void FormFreed();
  void SelectionChanged();
  [[noreturn]] void CannotCreate(TClass ComponentClass);

  TCustomForm* FForm = nullptr;
  TComponent* FFormObject = nullptr;  // the form, until it is gone (FForm clears when it closes)
  TWatcher* FWatcher = nullptr;
  int32_t FModifiedCount = 0;
  int32_t FSelectionChangeCount = 0;
  std::vector<TComponent*> FSelection;
  std::vector<TComponent*> FWatched;
  std::vector<std::string> FMethods;
  std::vector<std::string> FShownMethods;
  TObjectInspector* FInspector = nullptr;
};
