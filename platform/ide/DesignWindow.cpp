/*
 * Enters each design window in the environment's list for as long as it exists and supplies
 * do-nothing handlers for derived windows to override.
 */
#include "ide/DesignEnvironment.h"
#include "ide/DsgnWnds.h"
#include "ide/FormDesigner.h"

TDesignWindow::TDesignWindow(TComponent* AOwner, TClass cls) : TForm(AOwner, cls) {
  DesignEnvironment().AddDesignWindow(this);
}

TDesignWindow::~TDesignWindow() {
  // No notification reaches a window that is going.
  DesignEnvironment().RemoveDesignWindow(this);
  FDesigner = nullptr;
}

void TDesignWindow::SetDesigner(TFormDesigner* Value) {
  FDesigner = Value;
  // Components that are already on the form must be watched, or their destruction would go
  // unreported.
  if (Value != nullptr) Value->WatchComponents();
}

void TDesignWindow::ComponentDeleted(TComponent*) {}
void TDesignWindow::FormClosed(TCustomForm*) {}
void TDesignWindow::FormModified() {}
void TDesignWindow::SelectionChanged(TComponentList*) {}
void TDesignWindow::Activated() {}

std::string TDesignWindow::UniqueName(TComponent* Component) {
  if (FDesigner == nullptr || Component == nullptr) return std::string();
  std::string base = Component->ClassName();
  // "TZORMenuItem" gives "ZORMenuItem", while a class named just "T" keeps its name.
  if (base.size() > 1 && base[0] == 'T') base.erase(0, 1);
  return FDesigner->UniqueName(base);
}

void TDesignWindow::Activate() {
  TForm::Activate();
  Activated();
}
