/*
 * Starts the package's units on the first call and shuts them down in reverse order on the last
 * matching one, with packageCount keeping the balance and surplus shut-downs ignored.
 */
#include "ZORMenusC30.h"

#include "ZORMenuConst.h"

namespace {
int packageCount = 0;
}

void InitializeZORMenusC30() {
  if (packageCount++ != 0) return;
  InitializeZORTMenuDsgnWnd();
  InitializeZORMenuConst();
  InitializeZORMenuClass();
  InitializeZORTMhkClass();
  InitializeZORMenu();
  InitializeZORTMenusDsgn();
}

void FinalizeZORMenusC30() {
  if (packageCount == 0 || --packageCount != 0) return;
  FinalizeZORTMenusDsgn();
  FinalizeZORMenu();
  FinalizeZORTMhkClass();
  FinalizeZORMenuClass();
  FinalizeZORMenuConst();
  FinalizeZORTMenuDsgnWnd();
}
