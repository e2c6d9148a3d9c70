// The package's exception classes. Both carry only a message.
#pragma once

#include "vcl/SysUtils.h"

// Errors of the item tree and of native menus.
VCL_EXCEPTION(EZORMenuError, Exception);
// A main or form menu in the wrong place (a second main menu on a form, an
// owner that is not a windowed control).
VCL_EXCEPTION(EDuplicateMainMenu, Exception);
