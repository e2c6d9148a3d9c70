/*
 * Walks the menus depth first through GetChildren and writes a component's line as it is reached,
 * so a parent comes before its children. DumpMenus writes the menu's own line and hands the direct
 * children to DumpItem, which recurs one level deeper. Flags and indexes are read by property name
 * through the type information, so both item classes share one path; only the command number and
 * the separator test look at the class.
 */
#include "MenuDump.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "EventLog.h"
#include "PropertyText.h"
#include "ZORMenu.h"
#include "vcl/Menus.h"
#include "vcl/TypInfo.h"

namespace cli {

namespace {

// Item properties that the item line shows in its own way.
const std::set<std::string>& ItemPropsShownApart() {
  // Keep this set in step with ItemLine: a name in both places would otherwise show twice or not
  // at all when one of them changes.
  static const std::set<std::string> names = {
      "Name",     "Caption",   "ShortCut",   "Checked",    "Default",      "Enabled",           "Visible",
      "RadioItem", "Divider",  "Break",      "GroupIndex", "ImageIndex",   "CheckedIndex",      "DisabledImageIndex"};
  return names;
}

// The fallback covers a property the class does not have as well as one without an ordinal getter.
// Callers pass the value that prints nothing: 1 for Enabled and Visible, -1 for the image indexes,
// 0 for the rest.
int64_t Ord(TObject* obj, const char* name, int64_t fallback) {
  const TPropInfo* p = GetPropInfo(obj->ClassType(), name);
  return p != nullptr && p->GetOrd ? p->GetOrd(obj) : fallback;
}

std::string Str(TObject* obj, const char* name) {
  const TPropInfo* p = GetPropInfo(obj->ClassType(), name);
  return p != nullptr && p->GetStr ? p->GetStr(obj) : std::string();
}

int64_t CommandOf(TComponent* item) {
  if (item->Is<TZORMenuItem>()) return static_cast<TZORMenuItem*>(item)->CommandId();
  if (item->Is<TMenuItem>()) return static_cast<TMenuItem*>(item)->Command();
  return -1;
}

std::string ItemLine(TComponent* item) {
  std::string line = item->Name().empty() ? std::string("(unnamed)") : item->Name();
  const std::string caption = Str(item, "Caption");
  line += " " + Quoted(caption);
  if (const auto shortCut = static_cast<TShortCut>(Ord(item, "ShortCut", 0)); shortCut != 0) {
    // A shortcut that has no text would leave no trace on the line, so its number is shown
    // instead: 255 gives "shortcut=$00FF".
    const std::string text = ShortCutToText(shortCut);
    char hex[16];
    std::snprintf(hex, sizeof hex, "$%04X", shortCut);
    line += " " + (text.empty() ? std::string("shortcut=") + hex : text);
  }
  if (Ord(item, "Checked", 0)) line += " checked";
  if (Ord(item, "RadioItem", 0)) line += " radio";
  if (Ord(item, "Default", 0)) line += " default";
  if (!Ord(item, "Enabled", 1)) line += " disabled";
  if (!Ord(item, "Visible", 1)) line += " hidden";
  if (Ord(item, "Divider", 0)) line += " divider";
  if (!item->Is<TZORMenuItem>() && caption == cLineCaption) line += " separator";
  switch (Ord(item, "Break", 0)) {
    case 1: line += " break"; break;
    case 2: line += " bar-break"; break;
    default: break;
  }
  if (const int64_t group = Ord(item, "GroupIndex", 0); group != 0) line += " group=" + std::to_string(group);
  line += " cmd=" + std::to_string(CommandOf(item));
  // Index 0 is a real image and is printed; -1 prints nothing.
  for (auto [prop, label] : {std::pair{"ImageIndex", "image"}, std::pair{"CheckedIndex", "checked-image"},
                             std::pair{"DisabledImageIndex", "disabled-image"}})
    if (const int64_t index = Ord(item, prop, -1); index != -1) line += std::string(" ") + label + "=" + std::to_string(index);
  return line;
}

// At depth 2 the item starts after 4 blanks, its nested settings after 8 and its children after 6,
// so settings and children stay apart in the tree.
void DumpItem(TComponent* item, int depth, std::ostream& Out) {
  const std::string indent(2 * depth, ' ');
  std::string line = indent + ItemLine(item);
  const PropertyLines props = DescribeProperties(item, ItemPropsShownApart());
  for (const std::string& s : props.Simple) line += " " + s;
  Out << line << "\n";
  for (const std::string& nested : props.Nested) Out << indent << "    " << nested << "\n";
  item->GetChildren(TGetChildProc([&](TComponent* child) { DumpItem(child, depth + 1, Out); }), nullptr);
}

}  // namespace

void DumpMenus(const std::vector<TMenu*>& Menus, std::ostream& Out) {
  if (Menus.empty()) {
    Out << "(no menus)\n";
    return;
  }
  static const std::set<std::string> menuApart = {"Name"};
  for (TMenu* menu : Menus) {
    std::string line = (menu->Name().empty() ? std::string("(unnamed)") : menu->Name()) + ": " + menu->ClassName();
    const PropertyLines props = DescribeProperties(menu, menuApart);
    for (const std::string& s : props.Simple) line += " " + s;
    Out << line << "\n";
    for (const std::string& nested : props.Nested) Out << "    " << nested << "\n";
    // Counted in the callback, which sees the direct children only; deeper items are reached by
    // DumpItem's own recursion.
    int entries = 0;
    menu->GetChildren(TGetChildProc([&](TComponent* child) {
                        ++entries;
                        DumpItem(child, 1, Out);
                      }),
                      nullptr);
    if (entries == 0) Out << "  (no entries)\n";
  }
}

}  // namespace cli
