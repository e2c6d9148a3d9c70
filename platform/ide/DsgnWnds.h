// TDesignWindow: a tool window of the development environment that the
// designers keep informed. Every design window that exists hears of
// - ComponentDeleted(Component): a component of a designed form is being
//   destroyed (compare the pointer only; see FormDesigner.h);
// - FormClosed(Form): a designed form closes;
// - FormModified(): a designer reported a modification;
// - SelectionChanged(Selection): a designer's selection changed;
// and Activated() runs each time the window becomes the active one (after
// its OnActivate).
//
// The window's Designer is the designer it works for; it becomes none when
// that designer goes. The base implementations do nothing.
#pragma once

#include <string>

#include "ide/ComponentList.h"
#include "vcl/Forms.h"

class TFormDesigner;

class TDesignWindow : public TForm {
  VCL_CLASS(TDesignWindow, TForm)
 public:
  explicit TDesignWindow(TComponent* AOwner) : TDesignWindow(AOwner, StaticClass()) {}
  ~TDesignWindow() override;

  TFormDesigner* Designer() const { return FDesigner; }
  TFormDesigner* GetDesigner() const { return FDesigner; }
  void SetDesigner(TFormDesigner* Value);

  virtual void ComponentDeleted(TComponent* Component);
  virtual void FormClosed(TCustomForm* Form);
  virtual void FormModified();
  virtual void SelectionChanged(TComponentList* ASelection);
  // A name for a new component of Component's class from the designer
  // ("" without one).
  virtual std::string UniqueName(TComponent* Component);

 protected:
  TDesignWindow(TComponent* AOwner, TClass cls);
  virtual void Activated();
  void Activate() override;

 private:
  TFormDesigner* FDesigner = nullptr;
};
