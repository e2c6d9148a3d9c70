// zormenu show FORM [--open PATH] [--select ITEM] [--popup NAME --at X,Y] [--system-menu] [-o OUT.png]
#include <cctype>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "CliErrors.h"
#include "Commands.h"
#include "MenuSession.h"
#include "OutputFile.h"
#include "Warnings.h"
#include "vcl/Menus.h"

namespace cli {

namespace {

// Reads a number, one character and a number, then tries for one more non-blank character. "40,40"
// passes, "40;40" fails on the separator and "40,40x" fails because the x lands in rest. Blanks
// between the parts are accepted, since >> skips them, and so are negative numbers.
POINT ParsePoint(const std::string& command, const std::string& text) {
  int x = 0, y = 0;
  char comma = 0, rest = 0;
  std::istringstream in(text);
  if (!(in >> x >> comma >> y) || comma != ',' || (in >> rest))
    throw UsageError(command, "--at wants X,Y (a point in the form's client area), not '" + text + "'");
  return POINT{x, y};
}

// "demo" + "-File-Reopen" + ".png" in the current folder.
std::string DefaultPictureName(const std::string& form, const std::vector<std::string>& parts) {
  // stem() drops the folder and the last extension, so forms/demo.dfm gives demo.
  std::string name = std::filesystem::path(form).stem().string();
  for (const std::string& p : parts) {
    std::string clean;
    // The cast matters: a negative char would be undefined input for isalnum. What is no letter or
    // digit becomes '_', which also keeps '/' and ':' of a caption out of the file name; "Save as"
    // gives "Save_as".
    for (char c : StripHotkey(p))
      clean += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    name += "-" + clean;
  }
  return name + ".png";
}

}  // namespace

// Run counts on arguments that ParseArgs has checked against this Spec: FORM is its one positional
// argument, so Arg(0) exists.
Command ShowCommand() {
  Command c;
  c.Spec.Name = "show";
  c.Spec.Positional = {"FORM"};
  c.Spec.Summary = "open menus of a form and save a picture of them (PNG)";
  c.Spec.Description =
      "Creates the form of FORM on the emulated desktop, opens its menus through the\n"
      "window system as a user would (clicks on the menu bar, the pointer moved onto\n"
      "entries, Alt+Space for the system menu) and saves the screen, cropped to the\n"
      "form and its open menus, as a PNG. Prints the picture's path.\n\n"
      "PATH is a list of entry captions separated by '>' (\"File>Reopen\"); a caption\n"
      "matches without its '&' and a trailing \"...\", ignoring case, and an entry's\n"
      "name matches too. --open opens the submenus along PATH; --select highlights\n"
      "an entry of the menu that --open opened (ITEM may be a path from there).\n"
      "Without --popup or --system-menu the path starts at the menu bar; with them,\n"
      "at the popup menu or the system menu.";
  // The fields are name, alias, value name and help. An empty value name makes the option a flag.
  c.Spec.Options = {
      {"--open", "", "PATH", "open the submenus along PATH"},
      {"--select", "", "ITEM", "highlight the entry ITEM (a caption, or a PATH)"},
      {"--popup", "", "NAME", "pop up the menu component NAME"},
      {"--at", "", "X,Y", "where the popup opens, in the form's client area (default 40,40)"},
      {"--system-menu", "", "", "open the form's system menu (a TZORFormMenu shows there)"},
      {"--output", "-o", "OUT.png", "the picture to write (default: FORM-PATH.png here)"},
      {"--merge", "", "FORM2", "merge the main menu of FORM2 into the form's menu bar first"},
      {"--print-rects", "", "", "also print the rectangles of the form and the open menus in the picture"},
      SkipUnknownOption()};
  c.Spec.Example = "zormenu show examples/demo.dfm --open 'File>Reopen' -o out/reopen.png";
  c.Run = [](const ParsedArgs& args) {
    // ParseArgs looks at options one by one, so rules about combinations are kept here, before the
    // form is loaded.
    if (args.Has("--popup") && args.Has("--system-menu"))
      throw UsageError("show", "--popup and --system-menu exclude each other");
    if (args.Has("--at") && !args.Has("--popup")) throw UsageError("show", "--at goes with --popup");
    // The help text of --at repeats this default; the two have to change together.
    const POINT at = args.Has("--at") ? ParsePoint("show", args.Value("--at")) : POINT{40, 40};

    std::vector<std::string> open, select;
    if (args.Has("--open")) open = SplitMenuPath(args.Value("--open"));
    if (args.Has("--select")) select = SplitMenuPath(args.Value("--select"));
    // ITEM counts from the menu that --open opened, so both lists form one path: --open
    // "File>Reopen" with --select One gives File, Reopen, One.
    std::vector<std::string> path = open;
    path.insert(path.end(), select.begin(), select.end());

    // The default name tells where the path started: demo.dfm with --popup Popup1 and --open Edit
    // gives demo-Popup1-Edit.png.
    std::vector<std::string> nameParts;
    if (args.Has("--popup")) nameParts.push_back(args.Value("--popup"));
    if (args.Has("--system-menu")) nameParts.push_back("system");
    nameParts.insert(nameParts.end(), path.begin(), path.end());
    const std::string output = args.Value("--output", DefaultPictureName(args.Arg(0), nameParts));
    OutputFile check(output);  // a bad target is reported before the work

    EventLog log;
    LoadOptions options;
    options.SkipUnknown = args.Has("--skip-unknown");
    MenuSession session(args.Arg(0), options, log);
    ReportLoad(session.File());

    // The merge comes before the picture, so the path can name entries that FORM2 brought in.
    if (args.Has("--merge")) session.MergeFrom(args.Value("--merge"), options, log);

    PictureRequest request;
    request.Popup = args.Value("--popup");
    request.At = at;
    request.SystemMenu = args.Has("--system-menu");
    request.Path = path;
    // A bar entry is highlighted only in the menu loop, which a click on it
    // starts: --select of a bar entry alone opens it.
    const bool barEntryAlone = path.size() == 1 && !args.Has("--popup") && !args.Has("--system-menu");
    // --select File alone is one caption on the bar, so no highlight is asked for; --open File
    // --select Reopen has two captions, and the last is highlighted.
    request.SelectLast = !select.empty() && !barEntryAlone;
    request.Output = output;
    const std::vector<std::string> rects = session.TakePicture(request);

    // Printed after TakePicture has returned, so a picture that failed with an exception leaves no
    // path on stdout. The path is the first line, the rectangles follow.
    std::cout << output << "\n";
    if (args.Has("--print-rects"))
      for (const std::string& r : rects) std::cout << r << "\n";
    return 0;
  };
  return c;
}

}  // namespace cli
