// The emulated US keyboard: MapVirtualKeyA, VkKeyScanA, GetKeyNameTextA and
// the character translation used by TranslateMessage.
#include "win32/Keyboard.h"

#include <cctype>
#include <cstring>

namespace User {
namespace {

// One key of the layout. A zero normal means the key produces no character; extended tells apart
// keys that share a scan code, such as Num 6 and Right at 0x4D.
struct KeyInfo {
  UINT vk;
  UINT scan;
  char normal;
  char shifted;
  bool extended;
  const char* name;
};

// Order matters, as the lookups take the first match. VK_SHIFT stands before VK_LSHIFT with the
// same scan code 0x2A, so that code maps back to the generic key. New entries that repeat a scan
// code or character belong after the preferred one.
const KeyInfo kKeys[] = {
    {VK_ESCAPE, 0x01, 27, 27, false, "Esc"},       {'1', 0x02, '1', '!', false, "1"},
    {'2', 0x03, '2', '@', false, "2"},             {'3', 0x04, '3', '#', false, "3"},
    {'4', 0x05, '4', '$', false, "4"},             {'5', 0x06, '5', '%', false, "5"},
    {'6', 0x07, '6', '^', false, "6"},             {'7', 0x08, '7', '&', false, "7"},
    {'8', 0x09, '8', '*', false, "8"},             {'9', 0x0A, '9', '(', false, "9"},
    {'0', 0x0B, '0', ')', false, "0"},             {VK_OEM_MINUS, 0x0C, '-', '_', false, "-"},
    {VK_OEM_PLUS, 0x0D, '=', '+', false, "="},     {VK_BACK, 0x0E, 8, 8, false, "Backspace"},
    {VK_TAB, 0x0F, 9, 9, false, "Tab"},            {'Q', 0x10, 'q', 'Q', false, "Q"},
    {'W', 0x11, 'w', 'W', false, "W"},             {'E', 0x12, 'e', 'E', false, "E"},
    {'R', 0x13, 'r', 'R', false, "R"},             {'T', 0x14, 't', 'T', false, "T"},
    {'Y', 0x15, 'y', 'Y', false, "Y"},             {'U', 0x16, 'u', 'U', false, "U"},
    {'I', 0x17, 'i', 'I', false, "I"},             {'O', 0x18, 'o', 'O', false, "O"},
    {'P', 0x19, 'p', 'P', false, "P"},             {VK_OEM_4, 0x1A, '[', '{', false, "["},
    {VK_OEM_6, 0x1B, ']', '}', false, "]"},        {VK_RETURN, 0x1C, 13, 13, false, "Enter"},
    {VK_CONTROL, 0x1D, 0, 0, false, "Ctrl"},       {'A', 0x1E, 'a', 'A', false, "A"},
    {'S', 0x1F, 's', 'S', false, "S"},             {'D', 0x20, 'd', 'D', false, "D"},
    {'F', 0x21, 'f', 'F', false, "F"},             {'G', 0x22, 'g', 'G', false, "G"},
    {'H', 0x23, 'h', 'H', false, "H"},             {'J', 0x24, 'j', 'J', false, "J"},
    {'K', 0x25, 'k', 'K', false, "K"},             {'L', 0x26, 'l', 'L', false, "L"},
    {VK_OEM_1, 0x27, ';', ':', false, ";"},        {VK_OEM_7, 0x28, '\'', '"', false, "'"},
    {VK_OEM_3, 0x29, '`', '~', false, "`"},        {VK_SHIFT, 0x2A, 0, 0, false, "Shift"},
    {VK_OEM_5, 0x2B, '\\', '|', false, "\\"},      {'Z', 0x2C, 'z', 'Z', false, "Z"},
    {'X', 0x2D, 'x', 'X', false, "X"},             {'C', 0x2E, 'c', 'C', false, "C"},
    {'V', 0x2F, 'v', 'V', false, "V"},             {'B', 0x30, 'b', 'B', false, "B"},
    {'N', 0x31, 'n', 'N', false, "N"},             {'M', 0x32, 'm', 'M', false, "M"},
    {VK_OEM_COMMA, 0x33, ',', '<', false, ","},    {VK_OEM_PERIOD, 0x34, '.', '>', false, "."},
    {VK_OEM_2, 0x35, '/', '?', false, "/"},        {VK_RSHIFT, 0x36, 0, 0, false, "Right Shift"},
    {VK_MULTIPLY, 0x37, '*', '*', false, "Num *"}, {VK_MENU, 0x38, 0, 0, false, "Alt"},
    {VK_SPACE, 0x39, ' ', ' ', false, "Space"},    {VK_CAPITAL, 0x3A, 0, 0, false, "Caps Lock"},
    {VK_F1, 0x3B, 0, 0, false, "F1"},              {VK_F2, 0x3C, 0, 0, false, "F2"},
    {VK_F3, 0x3D, 0, 0, false, "F3"},              {VK_F4, 0x3E, 0, 0, false, "F4"},
    {VK_F5, 0x3F, 0, 0, false, "F5"},              {VK_F6, 0x40, 0, 0, false, "F6"},
    {VK_F7, 0x41, 0, 0, false, "F7"},              {VK_F8, 0x42, 0, 0, false, "F8"},
    {VK_F9, 0x43, 0, 0, false, "F9"},              {VK_F10, 0x44, 0, 0, false, "F10"},
    {VK_NUMLOCK, 0x45, 0, 0, true, "Num Lock"},    {VK_SCROLL, 0x46, 0, 0, false, "Scroll Lock"},
    {VK_NUMPAD7, 0x47, '7', '7', false, "Num 7"},  {VK_NUMPAD8, 0x48, '8', '8', false, "Num 8"},
    {VK_NUMPAD9, 0x49, '9', '9', false, "Num 9"},  {VK_SUBTRACT, 0x4A, '-', '-', false, "Num -"},
    {VK_NUMPAD4, 0x4B, '4', '4', false, "Num 4"},  {VK_NUMPAD5, 0x4C, '5', '5', false, "Num 5"},
    {VK_NUMPAD6, 0x4D, '6', '6', false, "Num 6"},  {VK_ADD, 0x4E, '+', '+', false, "Num +"},
    {VK_NUMPAD1, 0x4F, '1', '1', false, "Num 1"},  {VK_NUMPAD2, 0x50, '2', '2', false, "Num 2"},
    {VK_NUMPAD3, 0x51, '3', '3', false, "Num 3"},  {VK_NUMPAD0, 0x52, '0', '0', false, "Num 0"},
    {VK_DECIMAL, 0x53, '.', '.', false, "Num Del"}, {VK_F11, 0x57, 0, 0, false, "F11"},
    {VK_F12, 0x58, 0, 0, false, "F12"},            {VK_DIVIDE, 0x35, '/', '/', true, "Num /"},
    {VK_RCONTROL, 0x1D, 0, 0, true, "Right Ctrl"}, {VK_RMENU, 0x38, 0, 0, true, "Right Alt"},
    {VK_HOME, 0x47, 0, 0, true, "Home"},           {VK_UP, 0x48, 0, 0, true, "Up"},
    {VK_PRIOR, 0x49, 0, 0, true, "Page Up"},       {VK_LEFT, 0x4B, 0, 0, true, "Left"},
    {VK_RIGHT, 0x4D, 0, 0, true, "Right"},         {VK_END, 0x4F, 0, 0, true, "End"},
    {VK_DOWN, 0x50, 0, 0, true, "Down"},           {VK_NEXT, 0x51, 0, 0, true, "Page Down"},
    {VK_INSERT, 0x52, 0, 0, true, "Insert"},       {VK_DELETE, 0x53, 0, 0, true, "Delete"},
    {VK_LWIN, 0x5B, 0, 0, true, "Left Windows"},   {VK_RWIN, 0x5C, 0, 0, true, "Right Windows"},
    {VK_APPS, 0x5D, 0, 0, true, "Application"},    {VK_PAUSE, 0x45, 0, 0, false, "Pause"},
    {VK_LSHIFT, 0x2A, 0, 0, false, "Shift"},       {VK_LCONTROL, 0x1D, 0, 0, false, "Ctrl"},
    {VK_LMENU, 0x38, 0, 0, false, "Alt"},          {VK_SNAPSHOT, 0x37, 0, 0, true, "Prnt Scrn"},
};

const KeyInfo* Find(UINT vk) {
  for (const KeyInfo& k : kKeys)
    if (k.vk == vk) return &k;
  return nullptr;
}

// GetKeyState is negative exactly while the key is down.
bool Down(int vk) { return GetKeyState(vk) < 0; }

}  // namespace

UINT ScanCodeOfKey(UINT vk) {
  const KeyInfo* k = Find(vk);
  return k ? k->scan : 0;
}

bool IsExtendedKey(UINT vk) {
  const KeyInfo* k = Find(vk);
  return k && k->extended;
}

// Extended keys are passed over because the scan code alone cannot name them: 0x47 gives
// VK_NUMPAD7, not VK_HOME. An unknown code gives 0.
UINT KeyOfScanCode(UINT scan) {
  for (const KeyInfo& k : kKeys)
    if (k.scan == scan && !k.extended) return k.vk;
  return 0;
}

int BaseCharOfKey(UINT vk) {
  const KeyInfo* k = Find(vk);
  return k ? static_cast<unsigned char>(k->normal) : 0;
}

// Combines the table entry with the current Shift, Caps Lock, Ctrl and Alt state. It returns -1
// when the key yields no character, so callers must keep the int and not narrow it before that
// test.
int CharFromKey(UINT vk) {
  const KeyInfo* k = Find(vk);
  if (!k || !k->normal) return -1;
  const bool shift = Down(VK_SHIFT);
  const bool caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
  const bool ctrl = Down(VK_CONTROL);
  const bool alt = Down(VK_MENU);
  char c = shift ? k->shifted : k->normal;
  // Caps Lock affects letters alone and reverses Shift: A with both gives 'a', while 1 with Caps
  // Lock stays '1'.
  if (std::isalpha(static_cast<unsigned char>(c)) && caps)
    c = char(shift ? std::tolower(static_cast<unsigned char>(c)) : std::toupper(static_cast<unsigned char>(c)));
  // Ctrl with Alt is left out here and gives the ordinary character. With Ctrl alone, letters
  // become control codes whatever their case: C gives 67 - 64 = 3.
  if (ctrl && !alt) {
    if (std::isalpha(static_cast<unsigned char>(c))) return std::toupper(static_cast<unsigned char>(c)) - '@';
    if (vk == VK_OEM_4) return 27;
    if (vk == VK_OEM_5) return 28;
    if (vk == VK_OEM_6) return 29;
    if (vk == VK_RETURN) return 10;
    if (vk == VK_BACK) return 127;
    if (vk == VK_SPACE || vk == VK_ESCAPE || vk == VK_TAB) return static_cast<unsigned char>(c);
    // Digits and the remaining punctuation have no Ctrl character.
    return -1;
  }
  return static_cast<unsigned char>(c);
}

// An unlisted key gives an empty name.
std::string KeyName(UINT vk) {
  const KeyInfo* k = Find(vk);
  return k ? k->name : "";
}

}  // namespace User

UINT MapVirtualKeyA(UINT code, UINT type) {
  switch (type) {
    case MAPVK_VK_TO_VSC: return User::ScanCodeOfKey(code);
    case MAPVK_VSC_TO_VK: case MAPVK_VSC_TO_VK_EX: return User::KeyOfScanCode(code);
    case MAPVK_VK_TO_CHAR: {
      int c = User::BaseCharOfKey(code);
      // The table stores letters in lower case, but this mapping reports the upper-case one: 'a'
      // 97 becomes 'A' 65. Keys without a character give 0.
      if (c >= 'a' && c <= 'z') c -= 32;
      return UINT(c);
    }
    default: return 0;
  }
}

// Searches the table backwards, from character to key, with the shift state in the high byte:
// 0x100 for Shift, 0x200 for Ctrl. '!' gives 0x131, the key '1' with Shift.
SHORT VkKeyScanA(CHAR ch) {
  for (const User::KeyInfo& k : User::kKeys) {
    // Skips keys without a character and the numeric keypad, so '7' or '+' is answered with its
    // key in the main block.
    if (!k.normal || (k.vk >= VK_NUMPAD0 && k.vk <= VK_DIVIDE)) continue;
    if (k.normal == ch) return SHORT(k.vk);
    if (k.shifted == ch) return SHORT(k.vk | 0x100);
  }
  // Reached by control codes that have no key of their own: 3 gives 0x243, Ctrl+C, while Tab (9)
  // and Enter (13) were found in the table above.
  if (ch >= 1 && ch <= 26) return SHORT(('A' + ch - 1) | 0x200);
  // No key of this layout types the character; this covers 0 and accented letters.
  return -1;
}

int GetKeyNameTextA(LONG lParam, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Reads the lParam layout that KeyMessageFor writes. The extended bit decides between keys that
  // share a scan code: 0x014D0000 gives "Right", 0x004D0000 gives "Num 6".
  UINT scan = (UINT(lParam) >> 16) & 0xFF;
  bool extended = (lParam >> 24) & 1;
  std::string name;
  for (const User::KeyInfo& k : User::kKeys)
    if (k.scan == scan && k.extended == extended) {
      name = k.name;
      break;
    }
  // Leaves room for the terminator, which is written even for an unknown key. "Page Up" in a
  // buffer of 5 becomes "Page" and returns 4. The size check above keeps size - 1 from going
  // negative before the cast.
  size_t n = std::min<size_t>(name.size(), size_t(size - 1));
  std::memcpy(buffer, name.data(), n);
  buffer[n] = 0;
  return int(n);
}
