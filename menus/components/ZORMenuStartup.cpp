// Counted start-up and shut-down of unit ZORMenu.
#include "ZORMenusC30.h"

namespace {
int startupCount = 0;
}

void InitializeZORMenu() {
  if (startupCount++ != 0) return;
}

void FinalizeZORMenu() {
  if (startupCount == 0 || --startupCount != 0) return;
}
