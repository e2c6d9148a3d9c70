// Version, platform, system metrics, last error, clock, system parameters,
// message boxes and beeps of the emulated system.
#include "win32/SystemInfo.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <optional>

#include "win32/EmuScreen.h"
#include "win32/EmuSystem.h"

namespace {

// The one record that the Emu controls change and the Win32 calls read. ResetSystemInfo repeats
// these defaults by hand, so a new field or a changed default has to be carried over there.
struct SystemState {
  int major = 4;
  int minor = 0;
  int build = 1381;
  DWORD platform = VER_PLATFORM_WIN32_NT;
  // An empty slot means the value from DefaultMetric, which keeps an override of 0 distinct from
  // no override.
  std::optional<int> metrics[SM_CMETRICS];
  bool menuCreationFails = false;
  // -1 sets no limit, 0 refuses creation, and a positive count goes down with each menu allowed.
  int menuCreationBudget = -1;
  DWORD clock = 100000;
  std::vector<Emu::MessageBoxRecord> boxes;
  // 0 lets MessageBoxA answer with the default button.
  int boxResult = 0;
  int beeps = 0;
};

SystemState& State() {
  static SystemState state;
  return state;
}

thread_local DWORD lastError = 0;

int DefaultMetric(int index) {
  const int w = Emu::ScreenWidth(), h = Emu::ScreenHeight();
  switch (index) {
    case SM_CXSCREEN: case SM_CXFULLSCREEN: return w;
    case SM_CYSCREEN: return h;
    // Goes through GetSystemMetrics, so an overridden caption height counts. With the defaults,
    // 768 - 19 gives 749.
    case SM_CYFULLSCREEN: return h - GetSystemMetrics(SM_CYCAPTION);
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVTHUMB: case SM_CXHTHUMB:
    case SM_CYVSCROLL: case SM_CXHSCROLL: return 16;
    case SM_CYCAPTION: case SM_CYMENU: return 19;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_MOUSEPRESENT: return 1;
    case SM_CXMIN: case SM_CXMINTRACK: return 112;
    case SM_CYMIN: case SM_CYMINTRACK: return 27;
    case SM_CXSIZE: case SM_CYSIZE: case SM_CXMENUSIZE: case SM_CYMENUSIZE: return 18;
    case SM_CXFRAME: case SM_CYFRAME: case SM_CXDOUBLECLK: case SM_CYDOUBLECLK:
    case SM_CXDRAG: case SM_CYDRAG: return 4;
    case SM_CXICONSPACING: case SM_CYICONSPACING: return 75;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXMINSPACING: case SM_CXMINIMIZED: return 160;
    case SM_CYMINSPACING: case SM_CYMINIMIZED: return 24;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    case SM_CYSMCAPTION: return 15;
    case SM_CXSMSIZE: return 12;
    case SM_CYSMSIZE: return 14;
    case SM_ARRANGE: return 8;
    // Screen-based metrics are computed at each query and follow SetScreenSize; a width of 1024
    // gives 1036 here.
    case SM_CXMAXTRACK: return w + 12;
    case SM_CYMAXTRACK: return h + 12;
    case SM_CXMAXIMIZED: return w + 8;
    case SM_CYMAXIMIZED: return h + 8;
    case SM_NETWORK: return 1;
    case SM_CXMENUCHECK: case SM_CYMENUCHECK: return 13;
    default: return 0;
  }
}

HFONT MakeFont(int weight) {
  LOGFONTA lf = User::MenuLogFont();
  lf.lfWeight = weight;
  return CreateFontIndirectA(&lf);
}

}  // namespace

// ------------------------------------------------------------ kernel32 part
DWORD GetVersion() {
  const SystemState& s = State();
  // Major version in the low byte, minor in the next.
  DWORD v = DWORD(s.major & 0xFF) | (DWORD(s.minor & 0xFF) << 8);
  // The build number is cut to 15 bits to keep the top bit clear, which callers read as NT.
  // Version 4.0 build 1381 gives 0x05650004.
  if (s.platform == VER_PLATFORM_WIN32_NT) return v | (DWORD(s.build & 0x7FFF) << 16);
  // Other platforms set the top bit and report no build number: 4.0 gives 0x80000004.
  return v | 0x80000000u;
}

BOOL GetVersionExA(LPOSVERSIONINFOA info) {
  // The caller must fill in the size first, and it has to match exactly.
  if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  const SystemState& s = State();
  info->dwMajorVersion = DWORD(s.major);
  info->dwMinorVersion = DWORD(s.minor);
  // Off NT the version is packed above the build number: 4.10 build 1998 gives 0x040A07CE.
  info->dwBuildNumber = s.platform == VER_PLATFORM_WIN32_NT
                            ? DWORD(s.build)
                            : (DWORD(s.build) & 0xFFFF) | (DWORD(s.major) << 24) | (DWORD(s.minor) << 16);
  info->dwPlatformId = s.platform;
  std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
  return TRUE;
}

DWORD GetCurrentThreadId() {
  // Cached per thread, so the system call is made once in each.
  thread_local DWORD id = DWORD(syscall(SYS_gettid));
  return id;
}

DWORD GetCurrentProcessId() { return DWORD(getpid()); }
DWORD GetLastError() { return lastError; }
void SetLastError(DWORD code) { lastError = code; }
// Emulated time stands still until AdvanceTime moves it.
DWORD GetTickCount() { return State().clock; }

HMODULE GetModuleHandleA(LPCSTR name) {
  // The program itself is the one module of the emulation.
  if (name && *name) return nullptr;
  // Reached for a null or empty name. 0x400000 is the customary load address of a Windows program.
  return HandleFromIndex<HMODULE>(0x400000);
}

// ------------------------------------------------------------- user32 part
int GetSystemMetrics(int index) {
  if (index < 0 || index >= SM_CMETRICS) return 0;
  const auto& overridden = State().metrics[index];
  return overridden ? *overridden : DefaultMetric(index);
}

BOOL SystemParametersInfoA(UINT action, UINT, PVOID param, UINT) {
  // The actions handled below all write through param.
  if (!param) return FALSE;
  switch (action) {
    // The work area is the whole screen, with no room kept for a taskbar, and follows overridden
    // metrics.
    case SPI_GETWORKAREA: {
      auto* r = static_cast<RECT*>(param);
      *r = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
      return TRUE;
    }
    case SPI_GETBORDER:
      *static_cast<int*>(param) = 1;
      return TRUE;
    case SPI_GETMENUDROPALIGNMENT: case SPI_GETKEYBOARDCUES: case SPI_GETMENUANIMATION: case SPI_GETFLATMENU:
      *static_cast<BOOL*>(param) = action == SPI_GETKEYBOARDCUES ? TRUE : FALSE;
      return TRUE;
    case SPI_GETICONTITLELOGFONT:
      *static_cast<LOGFONTA*>(param) = User::MenuLogFont();
      return TRUE;
    case SPI_GETNONCLIENTMETRICS: {
      auto* m = static_cast<NONCLIENTMETRICSA*>(param);
      // cbSize is an input that the caller sets before the call.
      if (m->cbSize != sizeof(NONCLIENTMETRICSA)) return FALSE;
      LOGFONTA normal = User::MenuLogFont(), bold = normal;
      bold.lfWeight = FW_BOLD;
      m->iBorderWidth = 1;
      m->iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
      m->iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
      m->iCaptionWidth = GetSystemMetrics(SM_CXSIZE);
      // The metric is one pixel larger than the height in this structure: 19 gives 18. The small
      // caption and the menu bar below are treated alike.
      m->iCaptionHeight = GetSystemMetrics(SM_CYCAPTION) - 1;
      m->lfCaptionFont = bold;
      m->iSmCaptionWidth = GetSystemMetrics(SM_CXSMSIZE);
      m->iSmCaptionHeight = GetSystemMetrics(SM_CYSMCAPTION) - 1;
      m->lfSmCaptionFont = bold;
      m->iMenuWidth = GetSystemMetrics(SM_CXMENUSIZE);
      m->iMenuHeight = GetSystemMetrics(SM_CYMENU) - 1;
      m->lfMenuFont = normal;
      m->lfStatusFont = normal;
      m->lfMessageFont = normal;
      return TRUE;
    }
    default:
      return FALSE;
  }
}

BOOL MessageBeep(UINT) {
  ++State().beeps;
  return TRUE;
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  // Indexed by the MB_ button type, 0 (MB_OK) to 5 (MB_RETRYCANCEL), then by button position. 0
  // marks a position without a button.
  static const int buttons[6][3] = {{IDOK, 0, 0},          {IDOK, IDCANCEL, 0},  {IDABORT, IDRETRY, IDIGNORE},
                                    {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, 0},     {IDRETRY, IDCANCEL, 0}};
  SystemState& s = State();
  UINT kind = type & MB_TYPEMASK;
  if (kind > 5) kind = 0;
  // MB_DEFBUTTON2 is 0x100, so the shift turns it into index 1.
  UINT def = (type & MB_DEFMASK) >> 8;
  // A default button that the box lacks falls back to the first: MB_YESNO with MB_DEFBUTTON3 finds
  // 0 at [4][2] and answers IDYES.
  if (def > 2 || buttons[kind][def] == 0) def = 0;
  // No box appears and nothing waits. A preset result wins, even if this type has no such button.
  int result = s.boxResult ? s.boxResult : buttons[kind][def];
  s.boxes.push_back({owner, text ? text : "", caption ? caption : "Error", type, result});
  return result;
}

// ------------------------------------------------------------ Emu controls
namespace Emu {

void SetVersion(int major, int minor) {
  State().major = major;
  State().minor = minor;
}
void SetBuildNumber(int build) { State().build = build; }
void SetPlatform(DWORD platformId) { State().platform = platformId; }
int VersionMajor() { return State().major; }
int VersionMinor() { return State().minor; }
DWORD Platform() { return State().platform; }

bool SetSystemMetric(int index, int value) {
  if (index < 0 || index >= SM_CMETRICS) return false;
  State().metrics[index] = value;
  return true;
}

void ResetSystemMetrics() {
  for (auto& m : State().metrics) m.reset();
}

void SetMenuCreationFails(bool fail) { State().menuCreationFails = fail; }
void SetMenuCreationBudget(int count) { State().menuCreationBudget = count < 0 ? -1 : count; }
void AdvanceTime(DWORD ms) { State().clock += ms; }
// Refers to the live list, which MessageBoxA extends and ClearMessageBoxes empties.
const std::vector<MessageBoxRecord>& MessageBoxes() { return State().boxes; }
void ClearMessageBoxes() { State().boxes.clear(); }
void SetMessageBoxResult(int result) { State().boxResult = result; }
int BeepCount() { return State().beeps; }

}  // namespace Emu

namespace User {

DWORD Now() { return State().clock; }

bool MenuCreationRefused() {
  SystemState& s = State();
  // Tested first, so refusals by this switch use up no budget. A budget of 2 allows two creations
  // and then refuses until it is set again.
  if (s.menuCreationFails) return true;
  if (s.menuCreationBudget == 0) return true;
  if (s.menuCreationBudget > 0) --s.menuCreationBudget;
  return false;
}

bool IsNtPlatform() { return State().platform == VER_PLATFORM_WIN32_NT; }

LOGFONTA MenuLogFont() {
  LOGFONTA lf{};
  // 8 points at the screen's resolution: at 96 dpi, 8 * 96 / 72 is 10.67, which MulDiv rounds to
  // 11. The minus sign asks for character height rather than cell height.
  lf.lfHeight = -MulDiv(8, Emu::ScreenDpi(), 72);
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  return lf;
}

HFONT MenuFont() {
  // Made at the first call and kept, so a later SetScreenDpi does not change its size. The two
  // bold fonts below work the same way.
  static HFONT font = MakeFont(FW_NORMAL);
  return font;
}

HFONT MenuDefaultItemFont() {
  static HFONT font = MakeFont(FW_BOLD);
  return font;
}

HFONT CaptionFont() {
  // Same description as the default item font, but created by its own call.
  static HFONT font = MakeFont(FW_BOLD);
  return font;
}

void ResetSystemInfo() {
  SystemState& s = State();
  std::vector<Emu::MessageBoxRecord> none;
  s.major = 4;
  s.minor = 0;
  s.build = 1381;
  s.platform = VER_PLATFORM_WIN32_NT;
  for (auto& m : s.metrics) m.reset();
  s.menuCreationFails = false;
  s.menuCreationBudget = -1;
  // The swap hands the old records to the local vector, which frees them on return. The clock is
  // left running on and is not set back.
  s.boxes.swap(none);
  s.boxResult = 0;
  s.beeps = 0;
}

}  // namespace User
