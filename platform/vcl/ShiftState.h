// The class library's shift state: modifier keys and mouse buttons held
// during a key or mouse event.
#pragma once

#include "vcl/System.h"

enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
typedef Set<TShiftStateFlag> TShiftState;
