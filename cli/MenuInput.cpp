/*
 * Turns a caption path into player steps that work out, when they are played, where the pointer
 * goes and whether to click. Step gets the spot from EntryCentre, which reads the open levels
 * afresh, so a step relies on the one before it having opened its submenu. A step only queues
 * input, so a submenu that stays closed is noticed by the step after it; CheckOpened plays that
 * part after the last element. The steps hold a pointer to this object, which must outlive the
 * play.
 */
#include "MenuInput.h"

#include "CliErrors.h"
#include "InputPlayer.h"
#include "vcl/Forms.h"
#include "win32/Emulation.h"
#include "win32/WinUser.h"

namespace cli {

namespace {

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// The level that a path's first element is an entry of: the system menu
// when the loop shows it below the bar's system-menu box, else the first.
size_t PathBase(const std::vector<Emu::OpenMenu>& levels) {
  // With the bar and the system menu open, base 1 makes element 0 look in levels[1] and element 1
  // in levels[2].
  return levels.size() > 1 && levels[0].isBar && levels[0].selected == -2 ? 1 : 0;
}

}  // namespace

void MenuInput::AddPath(InputPlayer& Player, const std::string& Where, const std::vector<std::string>& Path,
                        PathEnd End) {
  for (size_t i = 0; i < Path.size(); ++i)
    Player.Add(Where, [this, Path, i, End] { Step(Path, i, End); });
  if (End == PathEnd::Open && !Path.empty()) Player.Add(Where, [this, Path] { CheckOpened(Path); });
}

POINT MenuInput::EntryCentre(const std::vector<std::string>& Path, size_t Index, bool& OnBarOutsideLoop,
                             bool& HasSubMenu) const {
  const std::vector<Emu::OpenMenu> levels = Emu::OpenMenus();
  HMENU menu = nullptr;
  bool bar = false;
  if (levels.empty()) {
    if (Index > 0) throw UserError("the submenu of " + Quote(JoinMenuPath(Path, Index)) + " is not open");
    menu = GetMenu(FForm->Handle());
    bar = true;
    if (menu == nullptr || GetMenuItemCount(menu) <= 0) throw UserError("the form has no menu bar");
  } else if (levels.size() <= PathBase(levels) + Index) {
    std::string why;
    // Equality means that the parent's own level is open and just its submenu is missing, so the
    // parent can be looked up in the deepest level. With fewer levels open no reason is given.
    if (Index > 0 && levels.size() == PathBase(levels) + Index) {
      const MenuEntry parent = FEntries.Find(levels.back().menu, Path[Index - 1]);
      if (parent.Position >= 0 && !parent.Enabled) why = " (it is disabled)";
    }
    throw UserError("the submenu of " + Quote(JoinMenuPath(Path, Index)) + " did not open" + why);
  } else {
    menu = levels[PathBase(levels) + Index].menu;
    bar = levels[PathBase(levels) + Index].isBar;
  }
  const MenuEntry entry = FEntries.Find(menu, Path[Index]);
  if (entry.Position < 0) {
    const std::string where = Index == 0 ? (bar ? "the menu bar" : "the menu") : Quote(JoinMenuPath(Path, Index));
    throw UserError("no entry " + Quote(Path[Index]) + " in " + where + " (entries: " + FEntries.List(menu) + ")");
  }
  RECT rect{};
  // The second call is made only when the first finds no rectangle; the entry counts as not shown
  // when both fail.
  if (!Emu::MenuItemScreenRect(menu, entry.Position, rect) &&
      !GetMenuItemRect(FForm->Handle(), menu, static_cast<UINT>(entry.Position), &rect))
    throw UserError("entry " + Quote(JoinMenuPath(Path, Index + 1)) + " is not on the screen");
  OnBarOutsideLoop = bar && levels.empty();
  HasSubMenu = entry.SubMenu != nullptr;
  // Raised here so that the error names the element without a submenu, before the next step looks
  // for a level that cannot open.
  if (!HasSubMenu && Index + 1 < Path.size())
    throw UserError(Quote(JoinMenuPath(Path, Index + 1)) + " has no submenu");
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void MenuInput::Step(const std::vector<std::string>& Path, size_t Index, PathEnd End) const {
  bool outsideLoop = false;
  bool hasSubMenu = false;
  const POINT p = EntryCentre(Path, Index, outsideLoop, hasSubMenu);
  const bool last = Index + 1 == Path.size();
  if (last && End == PathEnd::Open && !hasSubMenu)
    throw UserError("'" + JoinMenuPath(Path, Index + 1) + "' has no submenu");
  Emu::MouseMove(p.x, p.y);
  // For File>Reopen with no menu open, File is clicked; Reopen is then clicked for Click but only
  // pointed at for Open and Hover. A single bar element outside the loop is clicked for Open and
  // not for Hover.
  const bool click = last ? (End == PathEnd::Click || (End == PathEnd::Open && outsideLoop)) : outsideLoop;
  if (click) {
    Emu::MouseDown(Emu::LeftButton);
    Emu::MouseUp(Emu::LeftButton);
  }
}

void MenuInput::CheckOpened(const std::vector<std::string>& Path) const {
  const std::vector<Emu::OpenMenu> levels = Emu::OpenMenus();
  const size_t base = PathBase(levels);
  // File>Reopen with base 0 needs three levels: the bar, File's popup and Reopen's. With exactly
  // two, Reopen itself was reachable, so it is looked up to see whether it is disabled.
  if (levels.size() > base + Path.size()) return;
  std::string why;
  if (levels.size() == base + Path.size()) {
    const MenuEntry entry = FEntries.Find(levels.back().menu, Path.back());
    if (entry.Position >= 0 && !entry.Enabled) why = " (it is disabled)";
  }
  throw UserError("the submenu of '" + JoinMenuPath(Path, Path.size()) + "' did not open" + why);
}

}  // namespace cli
