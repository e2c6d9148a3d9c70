// Internal: the emulated keyboard (a US layout): scan codes, the characters
// that keys give with the current shift, control and caps-lock state, and
// key names.
#pragma once

#include <string>

#include "win32/WinUser.h"

namespace User {

UINT ScanCodeOfKey(UINT vk);
bool IsExtendedKey(UINT vk);
UINT KeyOfScanCode(UINT scan);
// The character a key press gives now (from the key state), -1 for none.
int CharFromKey(UINT vk);
// The unshifted character of a key, 0 for none.
int BaseCharOfKey(UINT vk);
// Key name as GetKeyNameTextA gives it, "" when the key has none.
std::string KeyName(UINT vk);

}  // namespace User
