// Counted start-up and shut-down of unit ZORMenuClass.
#include "ZORMenusC30.h"

namespace {
int startupCount = 0;
}

void InitializeZORMenuClass() {
  if (startupCount++ != 0) return;
}

void FinalizeZORMenuClass() {
  if (startupCount == 0 || --startupCount != 0) return;
}
