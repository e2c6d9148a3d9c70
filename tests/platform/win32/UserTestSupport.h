// Shared helpers of the window-system tests: a fresh emulation per test, a
// window class whose procedure records every message, and a little menu
// builder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "win32/Emulation.h"
#include "win32/Win32.h"

namespace usertest {

struct Logged {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

// Every message reaching windows of the "LogWindow" class, in order. A
// handler may answer a message itself (return true and set the result).
class MessageLog {
 public:
  using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;

  static MessageLog& Instance();
  void Clear() { entries_.clear(); }
  const std::vector<Logged>& Entries() const { return entries_; }
  // Messages of the listed kinds, in order.
  std::vector<UINT> Of(std::initializer_list<UINT> kinds) const;
  std::vector<Logged> All(UINT msg) const;
  void SetHandler(Handler h) { handler_ = std::move(h); }

  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

 private:
  std::vector<Logged> entries_;
  Handler handler_;
};

// Fresh window system; registers "LogWindow".
class UserTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A visible top-level window of the log class.
  HWND MakeWindow(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT r = {100, 100, 500, 400},
                  const char* title = "Test");
  MessageLog& log() { return MessageLog::Instance(); }
};

const char* MessageName(UINT msg);
std::string Names(const std::vector<UINT>& messages);

// Out directory for pictures of these tests.
std::string OutPath(const std::string& file);

}  // namespace usertest
