// The Win32 stand-in: everything of the user and GDI services in one include.
#pragma once

#include "win32/WinDef.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"
