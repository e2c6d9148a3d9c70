// Counted start-up and shut-down of unit ZORTMhkClass.
#include "ZORMenusC30.h"

namespace {
int startupCount = 0;
}

void InitializeZORTMhkClass() {
  if (startupCount++ != 0) return;
}

void FinalizeZORTMhkClass() {
  if (startupCount == 0 || --startupCount != 0) return;
}
