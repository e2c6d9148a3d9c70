// zormenu design FORM --script FILE [-o OUT] [--pictures DIR]
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "CliErrors.h"
#include "Commands.h"
#include "DesignScript.h"
#include "DesignSession.h"
#include "OutputFile.h"

namespace cli {

namespace {

// Plays a script of builder steps on a form and, when asked, writes the changed form. The run
// checks the options and parses the whole script before it opens the form, so a mistake in either
// shows up before any step has run. The session then carries the state from step to step: the
// form, the tree and the pictures taken. Its result is read back at the end as a tree line and,
// with an output file, as the form itself.
std::string ReadScriptFile(const std::string& Path) {
  std::error_code ec;
  // The error_code form does not throw: for a missing path it gives false, and the open below
  // reports the cause. A folder needs its own test because some systems let one be opened as a
  // stream, which would read as an empty script.
  if (std::filesystem::is_directory(Path, ec)) throw UserError(Path + ": is a folder, not a script");
  std::ifstream in(Path, std::ios::binary);
  if (!in) throw UserError(Path + ": cannot open: " + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

Command DesignCommand() {
  Command c;
  c.Spec.Name = "design";
  c.Spec.Positional = {"FORM"};
  c.Spec.Summary = "edit a form's menus in the Menu Builder by a script, write the form";
  c.Spec.Description =
      "Opens FORM in design mode (as the form designer does), plays the Menu Builder\n"
      "steps of the script with the emulated mouse and keyboard and writes the\n"
      "changed form to OUT (a text form or a binary stream, as FORM is, unless\n"
      "--text or --binary says). Each step writes a line to standard output; the\n"
      "last line shows the builder's tree. Steps, one per line:\n"
      "  open MENU             open the Menu Builder on a menu component\n"
      "  select [PATH]         click a node (no PATH: the root node)\n"
      "  expand [PATH]         expand a node (no PATH: all nodes)\n"
      "  add | insert | delete the builder's buttons\n"
      "  rename TEXT           edit the selected label to TEXT, then Enter\n"
      "  type TEXT             type into the label being edited\n"
      "  drag PATH ZONE PATH   drag a node onto another's label, icon, indent or right\n"
      "  key KEY...            keys in the tree: Delete, Shift+Insert, Enter, Esc ...\n"
      "  test [NAME]           the Test button (NAME: a picture of the popped-up menu)\n"
      "  snap NAME             a picture of the builder and the form, NAME.png\n"
      "  wait                  handle everything so far\n"
      "A PATH is captions joined by '>' (File>Recent>One); quote words with blanks.\n"
      "Pictures go to --pictures DIR, else next to OUT, else the current folder.\n"
      "Errors the builder reports (a refused rename, a refused move) are logged\n"
      "as 'error: ...' and the script goes on. OUT is written whole or not at all.";
  c.Spec.Options = {{"--script", "", "FILE", "the builder steps (required)"},
                    {"--output", "-o", "OUT", "where to write the changed form"},
                    {"--pictures", "", "DIR", "the folder for the pictures of snap and test"},
                    {"--text", "", "", "write a text form"},
                    {"--binary", "", "", "write a binary form stream"},
                    SkipUnknownOption()};
  c.Spec.Example = "zormenu design form.dfm --script builder.script -o edited.dfm";
  c.Run = [](const ParsedArgs& args) {
    // Checked by hand, since the option table does not mark --script as required.
    if (!args.Has("--script")) throw UsageError("design", "--script FILE is required");
    if (args.Has("--text") && args.Has("--binary"))
      throw UsageError("design", "--text and --binary exclude each other");
    const std::string formPath = args.Arg(0);
    const std::string scriptPath = args.Value("--script");
    const std::vector<DesignStep> steps = ParseDesignScript(ReadScriptFile(scriptPath), scriptPath);
    // Stays null without --output; the script is then played for its step lines and pictures, and
    // no form is written.
    std::unique_ptr<OutputFile> output;
    if (args.Has("--output")) output = std::make_unique<OutputFile>(args.Value("--output"));
    // The folder is chosen in three stages: --pictures if given, else the folder of OUT, else the
    // current one. For -o out/edited.dfm it is out; for -o edited.dfm the parent path is empty and
    // becomes ".".
    std::string pictures = args.Value("--pictures");
    if (pictures.empty() && output)
      pictures = std::filesystem::path(output->Path()).parent_path().string();
    if (pictures.empty()) pictures = ".";
    else if (args.Has("--pictures")) EnsureFolder(pictures);

    DesignSession session(formPath, args.Has("--skip-unknown"), std::cout);
    // Warnings go to standard error, which leaves standard output to the step lines and the tree.
    for (const std::string& w : session.Warnings()) std::cerr << "zormenu: " << formPath << ": " << w << "\n";
    OutputSet written;
    try {
      for (const DesignStep& step : steps) session.Run(step, scriptPath, pictures);
    } catch (...) {
      // When a step fails, the pictures taken so far are handed to the output set, which is not
      // told to keep them, and the same error goes on to the caller. When all steps succeed the
      // set stays empty.
      for (const std::string& p : session.Pictures()) written.Add(p);
      throw;
    }
    const std::string tree = session.TreeText();
    if (!tree.empty()) std::cout << "tree " << tree << "\n";
    if (output) {
      // Must come before the form is turned into text or binary, or the bounds it puts back would
      // be missing from what is written.
      session.RestoreStoredBounds();
      const bool text = args.Has("--text") || (!args.Has("--binary") && session.WasText());
      output->Write(text ? session.ToText() : session.ToBinary());
      output->Commit();
    }
    return 0;
  };
  return c;
}

}  // namespace cli
