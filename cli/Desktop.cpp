/*
 * Puts a form on the emulated screen and copies parts of that screen into PNG files. ShowOnDesktop
 * fixes the screen size and the form's place; PictureRect then measures what the form and the open
 * popups cover at that moment, so the wanted menus must be open when it is called. Its result is
 * the rectangle that SavePicture copies.
 */
#include "Desktop.h"

#include <algorithm>

#include "CliErrors.h"
#include "OutputFile.h"
#include "vcl/Forms.h"
#include "win32/Emulation.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"

namespace cli {

namespace {

constexpr int kFormLeft = 8;
constexpr int kFormTop = 8;
// Room to the right of and below the form for menus that open past it.
constexpr int kMenuRoomX = 360;
constexpr int kMenuRoomY = 420;
constexpr int kMaxScreen = 4096;

void Unite(RECT& into, const RECT& r) {
  into.left = std::min(into.left, r.left);
  into.top = std::min(into.top, r.top);
  into.right = std::max(into.right, r.right);
  into.bottom = std::max(into.bottom, r.bottom);
}

}  // namespace

void ShowOnDesktop(TForm* Form) {
  Form->SetPosition(poDesigned);
  Form->SetWindowState(wsNormal);
  const int width = std::clamp(Form->Width(), 160, kMaxScreen - kMenuRoomX);
  const int height = std::clamp(Form->Height(), 100, kMaxScreen - kMenuRoomY);
  // A form 300 wide needs 8 + 300 + 360 = 668, so the screen stays 1024 wide; one 800 wide needs
  // 1168 and enlarges it.
  const int screenWidth = std::max(1024, kFormLeft + width + kMenuRoomX);
  const int screenHeight = std::max(768, kFormTop + height + kMenuRoomY);
  if (screenWidth != Emu::ScreenWidth() || screenHeight != Emu::ScreenHeight())
    Emu::SetScreenSize(screenWidth, screenHeight);
  Form->SetBounds(kFormLeft, kFormTop, width, height);
  Form->Show();
  Emu::Pump();
}

RECT PictureRect(TForm* Form) {
  RECT rect{};
  GetWindowRect(Form->Handle(), &rect);
  for (const Emu::OpenMenu& level : Emu::OpenMenus())
    if (!level.isBar) Unite(rect, level.rect);
  // Clipping can turn the rectangle inside out: a form at left 1100 on a screen 1024 wide gives
  // the width -76, which SavePicture refuses.
  rect.left = std::max<LONG>(rect.left, 0);
  rect.top = std::max<LONG>(rect.top, 0);
  rect.right = std::min<LONG>(rect.right, Emu::ScreenWidth());
  rect.bottom = std::min<LONG>(rect.bottom, Emu::ScreenHeight());
  return rect;
}

void SavePicture(const std::string& Path, const RECT& Rect) {
  const int width = Rect.right - Rect.left;
  const int height = Rect.bottom - Rect.top;
  if (width <= 0 || height <= 0) throw UserError(Path + ": nothing to picture (the form is off the screen)");
  OutputFile output(Path);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, Rect.left, Rect.top, SRCCOPY);
  // GDI does not delete a bitmap that is still selected into a device context, so the old one goes
  // back in first.
  SelectObject(memory, old);
  const bool written = Emu::SaveBitmapPng(bitmap, output.TempPath());
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  if (!written) throw UserError(Path + ": cannot be written");
  // Reached only after the PNG was written to the temporary path in full.
  output.Commit();
}

POINT FormPointToScreen(TForm* Form, int X, int Y) {
  POINT p{X, Y};
  ClientToScreen(Form->Handle(), &p);
  return p;
}

}  // namespace cli
