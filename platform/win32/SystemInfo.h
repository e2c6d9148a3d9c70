// Internal: state of the emulated system shared by the user modules.
#pragma once

#include "win32/WinUser.h"

namespace User {

// The emulated clock in milliseconds (GetTickCount).
DWORD Now();
// True when CreateMenu / CreatePopupMenu must fail now (consumes one unit of
// the creation budget when it allows the creation).
bool MenuCreationRefused();
bool IsNtPlatform();
// Standard fonts of the classic look (cached; never deleted).
HFONT MenuFont();
HFONT MenuDefaultItemFont();  // bold, for default entries
HFONT CaptionFont();
LOGFONTA MenuLogFont();
// Restores the defaults of EmuSystem.h.
void ResetSystemInfo();

}  // namespace User
