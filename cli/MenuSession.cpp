/*
 * Loads a form, shows it and plays input into its menu bar, a popup or the system menu. The Play
 * methods differ in what opens the menu, and they share Finish, which runs the input that is left
 * and turns a failed step into a UserError naming the form file. TakePicture adds its capture as
 * the last step of such a play, so it happens while the menus are still open. MergeFrom has to
 * come before a play that uses the merged entries.
 */
#include "MenuSession.h"

#include "CliErrors.h"
#include "Desktop.h"
#include "ZORMenu.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "win32/Emulation.h"
#include "win32/WinUser.h"

namespace cli {

MenuSession::MenuSession(const std::string& Path, const LoadOptions& Options, EventLog& Log)
    : FFile(Path, Options, Log), FEntries(FFile.Menus()), FInput(FFile.Form(), FEntries) {
  ShowOnDesktop(FFile.Form());
}

TPopupMenu* MenuSession::PopupMenuNamed(const std::string& Name) const {
  TMenu* menu = FFile.FindMenu(Name);
  if (menu == nullptr) throw UserError(FFile.Path() + ": no menu named '" + Name + "' (menus: " + MenuNames() + ")");
  if (!menu->Is<TPopupMenu>())
    throw UserError(FFile.Path() + ": " + Name + " is a " + menu->ClassName() + ", which does not pop up");
  return static_cast<TPopupMenu*>(menu);
}

std::string MenuSession::MenuNames() const {
  std::string names;
  for (TMenu* m : FFile.Menus()) names += (names.empty() ? "" : ", ") + m->Name();
  return names.empty() ? "none" : names;
}

std::vector<MenuEntry> MenuSession::BarEntries() const {
  HMENU bar = GetMenu(Form()->Handle());
  if (bar == nullptr) return {};
  return FEntries.Of(bar);
}

namespace {

TZORMainMenu* MainMenuOf(const FormFile& File) {
  for (TMenu* m : File.Menus())
    if (m->Is<TZORMainMenu>()) return static_cast<TZORMainMenu*>(m);
  return nullptr;
}

// Left, top, right and bottom relative to the origin's top left corner: a menu from 120 to 200
// across, in a picture that starts at 100, gives 20 and 100.
std::string RectText(const RECT& r, const RECT& origin) {
  return std::to_string(r.left - origin.left) + "," + std::to_string(r.top - origin.top) + "," +
         std::to_string(r.right - origin.left) + "," + std::to_string(r.bottom - origin.top);
}

}  // namespace

void MenuSession::MergeFrom(const std::string& Path, const LoadOptions& Options, EventLog& Log) {
  TZORMainMenu* host = MainMenuOf(FFile);
  // Checked before the second file is read, so a form that cannot be a host fails first.
  if (host == nullptr) throw UserError(FFile.Path() + ": the form has no TZORMainMenu to merge into");
  FMerged = std::make_unique<FormFile>(Path, Options, Log);
  TZORMainMenu* guest = MainMenuOf(*FMerged);
  if (guest == nullptr) throw UserError(Path + ": the form has no TZORMainMenu to merge");
  // FInput refers to this same FEntries, so paths it follows later find the guest's items as well.
  FEntries.AddMenus(FMerged->Menus());
  host->Merge(guest);
  Emu::Pump();
}

std::vector<std::string> MenuSession::TakePicture(const PictureRequest& Request) {
  // Looked up before anything is played, so a wrong name fails without input reaching the desktop.
  TPopupMenu* popup = Request.Popup.empty() ? nullptr : PopupMenuNamed(Request.Popup);
  std::vector<std::string> rects;
  InputPlayer player;
  if (!Request.Path.empty())
    FInput.AddPath(player, "", Request.Path, Request.SelectLast ? PathEnd::Hover : PathEnd::Open);
  player.Add("", [&] {
    // Inside a menu loop that loop reads the queue; outside one, what is still waiting is handled
    // before the picture is taken.
    if (!Emu::InMenuLoop()) Emu::Pump();
    const RECT rect = PictureRect(Form());
    SavePicture(Request.Output, rect);
    RECT form{};
    GetWindowRect(Form()->Handle(), &form);
    rects.push_back("form " + RectText(form, rect));
    for (const Emu::OpenMenu& level : Emu::OpenMenus())
      if (!level.isBar) rects.push_back("menu " + RectText(level.rect, rect));
  });
  if (popup != nullptr)
    PlayInPopup(player, popup, FormPointToScreen(Form(), Request.At.x, Request.At.y));
  else if (Request.SystemMenu)
    PlayInSystemMenu(player);
  else
    Play(player);
  // Finish has already raised the error of a failed step, so this catches a play that ended before
  // the capture ran.
  if (!player.Finished()) throw UserError(FFile.Path() + ": the menu closed before the picture was taken");
  return rects;
}

void MenuSession::Finish(InputPlayer& Player) {
  // Input may still be queued when a popup returns, and a step in it can fail, so the queue is run
  // before Failed is asked.
  Emu::Pump();
  if (Player.Failed()) throw UserError(FFile.Path() + ": " + Player.Error());
}

void MenuSession::Play(InputPlayer& Player) {
  Player.Start();
  Emu::Pump();
  Finish(Player);
}

void MenuSession::PlayInSystemMenu(InputPlayer& Player) {
  if (GetSystemMenu(Form()->Handle(), FALSE) == nullptr)
    throw UserError(FFile.Path() + ": the form has no system menu");
  // Alt+Space is queued ahead of the player's first step. The check goes in front of the steps
  // already added, so a system menu that stays closed is reported as that and not as a missing
  // entry.
  Emu::KeyDown(VK_MENU);
  Emu::KeyPress(VK_SPACE);
  Emu::KeyUp(VK_MENU);
  Player.AddFirst("", [] {
    for (const Emu::OpenMenu& level : Emu::OpenMenus())
      if (level.isSystemMenu) return;
    throw UserError("the system menu did not open");
  });
  Play(Player);
}

void MenuSession::PlayInPopup(InputPlayer& Player, TPopupMenu* Menu, POINT ScreenPoint) {
  // Start must come before Popup: it only queues the first step, and Popup then holds control
  // while its own loop plays the steps.
  Player.Start();
  Menu->Popup(ScreenPoint.x, ScreenPoint.y);
  Finish(Player);
}

}  // namespace cli
