// zormenu demo FORM [-o DIR] [--merge FORM2]
#include <cctype>
#include <filesystem>
#include <iostream>

#include "CliErrors.h"
#include "Commands.h"
#include "MenuSession.h"
#include "OutputFile.h"
#include "Warnings.h"
#include "ZORMenu.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "win32/WinUser.h"

namespace cli {

namespace {

// Turns one form into a series of pictures, each described by a PictureRequest that names the
// menu, the path to follow and the output file. The helpers here pick an entry to highlight and
// derive file names from captions. The run takes the bar's submenus first, then the popup menus,
// then the system menu, and merges the second form last, because merging changes the bar. The
// output set and the list of paths grow with each picture and are settled only when all are done.
std::string FilePart(const std::string& caption) {
  std::string clean;
  // Without a tab, find gives npos and substr keeps the whole caption. "&Open...\tCtrl+O" loses
  // its shortcut, its hotkey mark and its dots and becomes "open".
  for (char c : StripHotkey(caption.substr(0, caption.find('\t'))))
    if (std::isalnum(static_cast<unsigned char>(c))) clean += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A caption with no letter or digit would otherwise give a file name that ends in the bare
  // prefix.
  return clean.empty() ? "entry" : clean;
}

// The entry to highlight in a submenu: the first enabled one with a submenu
// of its own (so that the picture shows a nested menu too), else the first
// enabled entry.
std::string EntryToHighlight(MenuSession& session, HMENU menu) {
  std::string firstEnabled;
  for (const MenuEntry& e : session.Entries().Of(menu)) {
    if (e.Separator || !e.Enabled || NormalizedCaption(e.Caption).empty()) continue;
    if (e.SubMenu != nullptr) return e.Caption;
    if (firstEnabled.empty()) firstEnabled = e.Caption;
  }
  return firstEnabled;
}

// The same choice from an item tree, for a popup menu that is not open yet.
std::string ChildToHighlight(TComponent* parent) {
  std::string withSubMenu, firstEnabled;
  // The callback has no way to end the walk early, so every child is visited and the tests for an
  // empty string keep the first match of each kind.
  parent->GetChildren(TGetChildProc([&](TComponent* child) {
                        if (!child->Is<TZORMenuItem>()) return;
                        auto* item = static_cast<TZORMenuItem*>(child);
                        if (!item->Visible() || !item->Enabled() || item->Divider() ||
                            NormalizedCaption(item->Caption()).empty())
                          return;
                        if (item->Count() > 0 && withSubMenu.empty()) withSubMenu = item->Caption();
                        if (firstEnabled.empty()) firstEnabled = item->Caption();
                      }),
                      nullptr);
  return withSubMenu.empty() ? firstEnabled : withSubMenu;
}

// Captions as paths match them: '>' would split one.
bool Usable(const std::string& caption) { return caption.find('>') == std::string::npos; }

}  // namespace

// The lambdas in the run function share its session and output set by reference, so they are
// usable only while it runs.
Command DemoCommand() {
  Command c;
  c.Spec.Name = "demo";
  c.Spec.Positional = {"FORM"};
  c.Spec.Summary = "write pictures of a form with each of its menus open";
  c.Spec.Description =
      "Creates the form of FORM on the emulated desktop and writes one PNG per menu\n"
      "to DIR: each submenu of the menu bar open (with an entry highlighted), each\n"
      "popup menu popped up, the system menu when a TZORFormMenu takes it over, and\n"
      "with --merge the bar with FORM2's main menu merged in. Prints the paths.";
  c.Spec.Options = {{"--output", "-o", "DIR", "the folder for the pictures (default: the current one)"},
                    {"--merge", "", "FORM2", "also picture the bar with FORM2's main menu merged in"},
                    SkipUnknownOption()};
  c.Spec.Example = "zormenu demo examples/demo.dfm --merge examples/merge.dfm -o out/demo";
  c.Run = [](const ParsedArgs& args) {
    const std::string folder = args.Value("--output", ".");
    EventLog log;
    LoadOptions options;
    options.SkipUnknown = args.Has("--skip-unknown");
    MenuSession session(args.Arg(0), options, log);
    ReportLoad(session.File());
    // Comes after the form has loaded, so that a bad form does not leave a new folder behind.
    EnsureFolder(folder);
    const std::string stem = std::filesystem::path(args.Arg(0)).stem().string();
    // For demo.dfm, the folder out/demo and "menu-file" this gives out/demo/demo-menu-file.png.
    auto target = [&](const std::string& what) { return (std::filesystem::path(folder) / (stem + "-" + what + ".png")).string(); };

    OutputSet outputs;
    std::vector<std::string> written;
    // A picture is recorded only after it has been taken, so a request that throws adds no path to
    // either list.
    auto take = [&](PictureRequest request) {
      session.TakePicture(request);
      outputs.Add(request.Output);
      written.push_back(request.Output);
    };
    // Pictures of the bar's submenus; with a form, only of the entries its
    // menus give (the merged ones).
    auto barPictures = [&](const std::string& prefix, TComponent* from) {
      for (const MenuEntry& e : session.BarEntries()) {
        if (e.SubMenu == nullptr || !e.Enabled || !Usable(e.Caption)) continue;
        // Tells merged entries from the form's own by the owner of their item. An entry with no
        // item cannot be told apart and is left out too; a null from lets all of them through.
        if (from != nullptr && (e.Item == nullptr || e.Item->Owner() != from)) continue;
        PictureRequest request;
        request.Path = {e.Caption};
        const std::string highlight = EntryToHighlight(session, e.SubMenu);
        // The path grows from File to File, Recent, and SelectLast marks its last caption as the
        // one to highlight. With no usable entry the path stays at the bar entry and the submenu
        // is pictured without a highlight.
        if (!highlight.empty() && Usable(highlight)) {
          request.Path.push_back(highlight);
          request.SelectLast = true;
        }
        request.Output = target(prefix + FilePart(e.Caption));
        take(request);
      }
    };

    barPictures("menu-", nullptr);
    for (TMenu* menu : session.File().Menus()) {
      // A TZORFormMenu is pictured as the system menu further down; the other two kinds excluded
      // here get no popup picture.
      if (!menu->Is<TPopupMenu>() || menu->Is<TZORMainMenu>() || menu->Is<TZORFormMenu>() ||
          menu->Is<TZORApplicationMenu>())
        continue;
      PictureRequest request;
      request.Popup = menu->Name();
      // ChildToHighlight accepts TZORMenuItem entries only, so a popup of another kind is pictured
      // without a highlight.
      if (menu->Is<TZORMenu>()) {
        const std::string highlight = ChildToHighlight(static_cast<TZORMenu*>(menu)->Items());
        if (!highlight.empty() && Usable(highlight)) {
          request.Path = {highlight};
          request.SelectLast = true;
        }
      }
      request.Output = target("popup-" + FilePart(menu->Name()));
      take(request);
    }
    for (TMenu* menu : session.File().Menus())
      if (menu->Is<TZORFormMenu>()) {
        PictureRequest request;
        request.SystemMenu = true;
        const std::string highlight = ChildToHighlight(static_cast<TZORMenu*>(menu)->Items());
        if (!highlight.empty() && Usable(highlight)) {
          request.Path = {highlight};
          request.SelectLast = true;
        }
        request.Output = target("system-menu");
        take(request);
        // One picture is enough: the file name is fixed, and a second form menu would write over
        // the first.
        break;
      }
    if (args.Has("--merge")) {
      // Has to follow all the other pictures, which show the bar before the merge. The prefix
      // "merged-" keeps a merged File menu from replacing the picture of the form's own.
      session.MergeFrom(args.Value("--merge"), options, log);
      barPictures("merged-", session.MergedForm());
    }
    if (written.empty()) throw UserError(args.Arg(0) + ": the form has no menus to picture");
    outputs.Keep();
    // Printed after the last picture has succeeded, so a failed run lists no paths.
    for (const std::string& path : written) std::cout << path << "\n";
    return 0;
  };
  return c;
}

}  // namespace cli
