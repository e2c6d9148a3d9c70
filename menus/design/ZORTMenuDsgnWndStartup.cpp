// Counted start-up and shut-down of unit ZORTMenuDsgnWnd.
#include "ZORMenusC30.h"

namespace {
int startupCount = 0;
}

void InitializeZORTMenuDsgnWnd() {
  if (startupCount++ != 0) return;
}

void FinalizeZORTMenuDsgnWnd() {
  if (startupCount == 0 || --startupCount != 0) return;
}
