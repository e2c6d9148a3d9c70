/*
 * Maps native menu entries to the components behind them. Of reads a menu position by position and
 * asks ItemFor for the item of each entry; Find and List work on what Of returns. Nothing is
 * cached, so a call sees the menus as they are at that moment, at the price of a walk through the
 * whole component tree per entry. The TMenu pointers are borrowed and must stay valid as long as
 * lookups are made.
 */
#include "MenuEntries.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "CliErrors.h"
#include "ZORMenu.h"
#include "vcl/Menus.h"
#include "vcl/SysUtils.h"
#include "win32/WinUser.h"

namespace cli {

namespace {

// Visits a parent before its children. The walk cannot be broken off, so a caller that wants the
// first match has to keep it.
void EachItem(TComponent* parent, const std::function<void(TComponent*)>& fn) {
  parent->GetChildren(TGetChildProc([&](TComponent* child) {
                        fn(child);
                        EachItem(child, fn);
                      }),
                      nullptr);
}

std::string CaptionOf(TComponent* item) {
  if (item->Is<TZORMenuItem>()) return static_cast<TZORMenuItem*>(item)->Caption();
  if (item->Is<TMenuItem>()) return static_cast<TMenuItem*>(item)->Caption();
  return item->Name();
}

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

}  // namespace

// "Save &As...\tF12" becomes "save as". Blanks are trimmed again after the dots are cut, so "Open
// ..." gives "open"; a caption of three dots alone becomes empty, which Find does not match by
// caption.
std::string NormalizedCaption(const std::string& Caption) {
  std::string text = Caption.substr(0, Caption.find('\t'));
  text = Trim(StripHotkey(text));
  while (text.size() >= 3 && text.compare(text.size() - 3, 3, "...") == 0) text = Trim(text.substr(0, text.size() - 3));
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::vector<std::string> SplitMenuPath(const std::string& Path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t sep = Path.find('>', start);
    // For "File>" the second turn starts at the end of the string, where substr still yields an
    // empty part, so the path is refused; an empty path is refused on the first turn.
    const std::string part = Trim(Path.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
    if (part.empty()) throw UserError("menu path '" + Path + "' has an empty part");
    parts.push_back(part);
    if (sep == std::string::npos) return parts;
    start = sep + 1;
  }
}

// Names the part of a path walked so far: for {"File", "Reopen"} a Count of 1 gives "File", and a
// Count past the end gives the whole path.
std::string JoinMenuPath(const std::vector<std::string>& Path, size_t Count) {
  std::string text;
  for (size_t i = 0; i < Count && i < Path.size(); ++i) text += (i ? ">" : "") + Path[i];
  return text;
}

TComponent* MenuEntries::ItemFor(UINT Id, HMENU SubMenu) const {
  // One pass collects both candidates, the first in tree order for each. An entry whose submenu
  // handle matches no item still falls back to its identifier.
  TComponent* byId = nullptr;
  TComponent* bySubMenu = nullptr;
  for (TMenu* menu : FMenus) {
    EachItem(menu, [&](TComponent* item) {
      if (item->Is<TZORMenuItem>()) {
        auto* z = static_cast<TZORMenuItem*>(item);
        if (byId == nullptr && z->CommandId() == Id) byId = item;
        if (bySubMenu == nullptr && SubMenu != nullptr && z->CurrentHandle() == SubMenu) bySubMenu = item;
      } else if (item->Is<TMenuItem>()) {
        auto* m = static_cast<TMenuItem*>(item);
        if (byId == nullptr && m->Command() == Id) byId = item;
        if (bySubMenu == nullptr && SubMenu != nullptr && m->Count() > 0 && m->Handle() == SubMenu) bySubMenu = item;
      }
    });
  }
  // A submenu entry is known best by its submenu.
  return bySubMenu != nullptr ? bySubMenu : byId;
}

TComponent* MenuEntries::ItemOfCommand(UINT Id) const { return ItemFor(Id, nullptr); }

std::vector<MenuEntry> MenuEntries::Of(HMENU Menu) const {
  std::vector<MenuEntry> entries;
  const int count = GetMenuItemCount(Menu);
  for (int pos = 0; pos < count; ++pos) {
    MenuEntry e;
    e.Position = pos;
    MENUITEMINFOA info{};
    // The call needs cbSize and fills only what fMask names. TRUE makes it take a position, not an
    // identifier. If it fails, the entry keeps its defaults.
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STATE | MIIM_FTYPE;
    if (GetMenuItemInfoA(Menu, static_cast<UINT>(pos), TRUE, &info)) {
      e.Id = info.wID;
      e.SubMenu = info.hSubMenu;
      e.Enabled = (info.fState & (MFS_DISABLED | MFS_GRAYED)) == 0;
      e.Separator = (info.fType & MFT_SEPARATOR) != 0;
    }
    e.Item = ItemFor(e.Id, e.SubMenu);
    if (e.Item != nullptr) {
      e.Caption = CaptionOf(e.Item);
    } else {
      // Native text beyond 255 characters is cut to leave room for the terminator.
      char text[256] = {};
      GetMenuStringA(Menu, static_cast<UINT>(pos), text, sizeof text, MF_BYPOSITION);
      e.Caption = text;
    }
    entries.push_back(e);
  }
  return entries;
}

MenuEntry MenuEntries::Find(HMENU Menu, const std::string& Element) const {
  const std::string wanted = NormalizedCaption(Element);
  const std::vector<MenuEntry> entries = Of(Menu);
  // Captions are tried over the whole menu before component names, so an entry captioned "Exit"
  // wins over an earlier one whose item is merely named that. The first of equal captions is
  // taken. Disabled entries match too, which leaves Enabled for the caller to look at.
  for (const MenuEntry& e : entries)
    if (!e.Separator && !wanted.empty() && NormalizedCaption(e.Caption) == wanted) return e;
  for (const MenuEntry& e : entries)
    if (e.Item != nullptr && SameText(e.Item->Name(), Element)) return e;
  return MenuEntry{};
}

std::string MenuEntries::List(HMENU Menu) const {
  std::string text;
  for (const MenuEntry& e : Of(Menu)) {
    const std::string caption = StripHotkey(e.Caption.substr(0, e.Caption.find('\t')));
    if (e.Separator || caption.empty() || caption == cLineCaption) continue;
    text += (text.empty() ? "" : ", ") + caption;
  }
  return text.empty() ? "none" : text;
}

}  // namespace cli
