// Counted start-up and shut-down of unit ZORTMenusDsgn.
#include "ZORMenusC30.h"

namespace {
int startupCount = 0;
}

void InitializeZORTMenusDsgn() {
  if (startupCount++ != 0) return;
}

void FinalizeZORTMenusDsgn() {
  if (startupCount == 0 || --startupCount != 0) return;
}
