/*
 * Records the messages that test windows receive and gives each test a fresh emulated system with
 * one registered window class. That class uses a single window procedure, which logs a message,
 * offers it to a handler the test may have set, and otherwise leaves it to DefWindowProcA. The log
 * is one object shared by all windows and tests, so set-up and tear-down both empty it and drop
 * the handler. The remaining helpers turn logged messages into readable text and build paths for
 * output files.
 */
#include "UserTestSupport.h"

#include <filesystem>

namespace usertest {

// Created on first use. A window procedure gets no object pointer, so it finds the log through
// this function.
MessageLog& MessageLog::Instance() {
  static MessageLog log;
  return log;
}

// Keeps the order of arrival and repeats, so tests can compare whole message sequences.
std::vector<UINT> MessageLog::Of(std::initializer_list<UINT> kinds) const {
  std::vector<UINT> out;
  for (const Logged& e : entries_)
    for (UINT k : kinds)
      if (e.msg == k) out.push_back(e.msg);
  return out;
}

std::vector<Logged> MessageLog::All(UINT msg) const {
  std::vector<Logged> out;
  for (const Logged& e : entries_)
    if (e.msg == msg) out.push_back(e);
  return out;
}

LRESULT CALLBACK MessageLog::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  MessageLog& log = Instance();
  // Logged before the handler runs, so handled messages appear too, and a message sent from inside
  // the handler comes after the one that caused it.
  log.entries_.push_back(Logged{hwnd, msg, wParam, lParam});
  LRESULT result = 0;
  // The handler's result counts only when it returns true, and it stays 0 if the handler leaves it
  // alone.
  if (log.handler_ && log.handler_(hwnd, msg, wParam, lParam, result)) return result;
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void UserTest::SetUp() {
  // The reset comes before the class is registered, so each test starts by registering the name
  // anew.
  Emu::Reset();
  log().Clear();
  log().SetHandler({});
  WNDCLASSA wc{};
  wc.lpfnWndProc = MessageLog::Proc;
  wc.lpszClassName = "LogWindow";
  // A class may name a system colour instead of a brush. The index is raised by one so that colour
  // 0 differs from no brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  ASSERT_NE(RegisterClassA(&wc), 0);
}

void UserTest::TearDown() {
  // The handler goes first, because it may refer to locals of the finished test and must not see
  // messages sent during the reset. The log is emptied last to drop those messages as well.
  log().SetHandler({});
  Emu::Reset();
  log().Clear();
}

// The rectangle holds edges, while CreateWindowExA wants a size: {100, 100, 300, 250} makes a
// window of 200 by 150.
HWND UserTest::MakeWindow(DWORD style, RECT r, const char* title) {
  return CreateWindowExA(0, "LogWindow", title, style, r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr,
                         nullptr, nullptr, nullptr);
}

// A message without an entry gives "?", so it still shows up in the joined text of Names.
const char* MessageName(UINT msg) {
  switch (msg) {
    case WM_ENTERMENULOOP: return "WM_ENTERMENULOOP";
    case WM_EXITMENULOOP: return "WM_EXITMENULOOP";
    case WM_INITMENU: return "WM_INITMENU";
    case WM_INITMENUPOPUP: return "WM_INITMENUPOPUP";
    case WM_MEASUREITEM: return "WM_MEASUREITEM";
    case WM_DRAWITEM: return "WM_DRAWITEM";
    case WM_MENUSELECT: return "WM_MENUSELECT";
    case WM_MENUCHAR: return "WM_MENUCHAR";
    case WM_COMMAND: return "WM_COMMAND";
    case WM_SYSCOMMAND: return "WM_SYSCOMMAND";
    case WM_SETCURSOR: return "WM_SETCURSOR";
    case WM_CREATE: return "WM_CREATE";
    case WM_NCCREATE: return "WM_NCCREATE";
    case WM_NCCALCSIZE: return "WM_NCCALCSIZE";
    case WM_DESTROY: return "WM_DESTROY";
    case WM_NCDESTROY: return "WM_NCDESTROY";
    case WM_SIZE: return "WM_SIZE";
    case WM_MOVE: return "WM_MOVE";
    case WM_GETMINMAXINFO: return "WM_GETMINMAXINFO";
    default: return "?";
  }
}

std::string Names(const std::vector<UINT>& messages) {
  std::string s;
  for (UINT m : messages) {
    if (!s.empty()) s += " ";
    s += MessageName(m);
  }
  return s;
}

std::string OutPath(const std::string& file) {
  std::filesystem::path dir = std::filesystem::path(ZOR_SOURCE_DIR) / "out" / "user";
  // Does nothing if the directories are already there, and throws if they cannot be created.
  std::filesystem::create_directories(dir);
  return (dir / file).string();
}

}  // namespace usertest
