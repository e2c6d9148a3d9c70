// zormenu run FORM --script FILE [-o DIR]
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "CliErrors.h"
#include "Commands.h"
#include "Desktop.h"
#include "EventWiring.h"
#include "MenuSession.h"
#include "OutputFile.h"
#include "Script.h"
#include "Warnings.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "win32/Emulation.h"
#include "win32/WinUser.h"

namespace cli {

namespace {

// Plays a script of mouse and keyboard input against a form and logs what reaches the application.
// The work has two phases. First the script is parsed and ScriptPlayer turns each step into
// actions queued in an InputPlayer; then the session plays the queue while EventWiring is
// connected to the form and its menus. Queuing everything beforehand matters because an open menu
// runs its own loop, and the steps that operate or close it must already be waiting.
std::string ReadScript(const std::string& path) {
  std::error_code ec;
  // The test comes before the open because a folder may open as a stream on some systems and would
  // then pass for an empty script.
  if (std::filesystem::is_directory(path, ec)) throw UserError(path + ": is a folder, not a script");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UserError(path + ": cannot open: " + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Holds the modifiers down around the key and lets them go in reverse order. Ctrl+Shift+S is sent
// as Shift down, Ctrl down, S, Ctrl up, Shift up. VK_MENU is the Alt key.
void PressKey(const KeyStroke& k) {
  if (k.Shift) Emu::KeyDown(VK_SHIFT);
  if (k.Ctrl) Emu::KeyDown(VK_CONTROL);
  if (k.Alt) Emu::KeyDown(VK_MENU);
  Emu::KeyPress(k.Key);
  if (k.Alt) Emu::KeyUp(VK_MENU);
  if (k.Ctrl) Emu::KeyUp(VK_CONTROL);
  if (k.Shift) Emu::KeyUp(VK_SHIFT);
}

// Translates script steps into queued actions; adding a step sends no input by itself. It keeps
// references to the session, the log and the output set, so all three must outlive it.
class ScriptPlayer {
 public:
  ScriptPlayer(MenuSession& Session, const std::string& ScriptName, const std::string& Folder, EventLog& Log,
               OutputSet& Outputs)
      : FSession(Session), FScript(ScriptName), FFolder(Folder), FLog(Log), FOutputs(Outputs) {}

  void Add(const ScriptStep& s) {
    // Gives each action its place in the script, such as demo.script:12.
    const std::string where = FScript + ":" + std::to_string(s.Line);
    TForm* form = FSession.Form();
    switch (s.Kind) {
      case StepKind::MovePoint:
        // The step is copied into the action, which runs long after Add has returned. The client
        // point is converted only then, so it fits where the form stands at that moment.
        FPlayer.Add(where, [form, s] {
          const POINT p = FormPointToScreen(form, s.Point.x, s.Point.y);
          Emu::MouseMove(p.x, p.y);
        });
        break;
      case StepKind::MovePath:
        FSession.Input().AddPath(FPlayer, where, s.Path, PathEnd::Hover);
        break;
      case StepKind::Click:
        // A left click on a path is handled by the path input as a whole. With another button the
        // path only brings the pointer onto the entry, and a second action presses the button
        // there.
        if (!s.Path.empty() && s.Button == Emu::LeftButton) {
          FSession.Input().AddPath(FPlayer, where, s.Path, PathEnd::Click);
          break;
        }
        if (!s.Path.empty()) FSession.Input().AddPath(FPlayer, where, s.Path, PathEnd::Hover);
        FPlayer.Add(where, [form, s] {
          // With neither a point nor a path the pointer is not moved, and the click lands where
          // earlier steps left it.
          if (s.HasPoint) {
            const POINT p = FormPointToScreen(form, s.Point.x, s.Point.y);
            Emu::MouseMove(p.x, p.y);
          }
          Emu::MouseDown(s.Button);
          Emu::MouseUp(s.Button);
        });
        break;
      case StepKind::Key:
        FPlayer.Add(where, [s] {
          for (const KeyStroke& k : s.Keys) PressKey(k);
        });
        break;
      case StepKind::Type:
        FPlayer.Add(where, [s] {
          for (char c : s.Text) Emu::Char(c);
        });
        break;
      case StepKind::Popup: {
        // Looked up while the steps are being queued, before any input is played; a UserError
        // raised here gets the script line put in front by the caller.
        TPopupMenu* menu = FSession.PopupMenuNamed(s.Text);
        // The order inside matters: Popup does not return until the menu has closed, so the player
        // must be told to go on first, or the steps that close the menu would wait for it.
        FPlayer.Add(where, [this, form, menu, s] {
          const POINT p = FormPointToScreen(form, s.Point.x, s.Point.y);
          FPlayer.ContinueNow();  // the popup's loop plays the steps after this one
          menu->Popup(p.x, p.y);
        });
        break;
      }
      case StepKind::Wait:
        FPlayer.Add(where, [] {
          // Inside a menu loop that loop fetches the messages itself, so the queue is pumped only
          // outside one.
          if (!Emu::InMenuLoop()) Emu::Pump();
        });
        break;
      case StepKind::Snap:
        FPlayer.Add(where, [this, form, s] {
          // Lets queued work such as painting finish first, so that the picture shows the result
          // of the steps before it.
          if (!Emu::InMenuLoop()) Emu::Pump();
          const std::string path = (std::filesystem::path(FFolder) / (s.Text + ".png")).string();
          SavePicture(path, PictureRect(form));
          // Follows the save, so only a picture that was written is recorded and logged.
          FOutputs.Add(path);
          FLog.Line("snap " + s.Text + " -> " + path);
        });
        break;
    }
  }

  void Play() { FSession.Play(FPlayer); }

 private:
  MenuSession& FSession;
  std::string FScript;
  std::string FFolder;
  EventLog& FLog;
  OutputSet& FOutputs;
  InputPlayer FPlayer;
};

}  // namespace

// Its run function goes from checking to playing: script, form, folder, queue, play. A fault in
// the script's syntax is therefore found before a form is created.
Command RunCommand() {
  Command c;
  c.Spec.Name = "run";
  c.Spec.Positional = {"FORM"};
  c.Spec.Summary = "play a script of input and print the events that reach the application";
  c.Spec.Description =
      "Creates the form of FORM on the emulated desktop, plays the input steps of the\n"
      "script FILE through the window system and prints one line per event that\n"
      "reaches the application:\n"
      "  click Open1 \"&Open...\" -> Open1Click   an entry was chosen (and its handler)\n"
      "  popup File1                           a submenu or a popup menu opened\n"
      "  select Open1 -> Open1Select           an entry with OnSelect was highlighted\n"
      "  hint \"Opens a file\"                   the application's hint changed\n"
      "  command 12 Open1                      WM_COMMAND reached a window\n"
      "  syscommand $F060 SC_CLOSE             WM_SYSCOMMAND reached a window\n"
      "  event FormCreate                      another handler the form names ran\n"
      "  snap NAME -> DIR/NAME.png             a picture was written\n\n"
      "Script steps, one per line ('#' starts a comment line):\n"
      "  move X,Y | move PATH                  the pointer to a client point or onto an entry\n"
      "  click [X,Y | PATH] [left|right|middle] a click there, or where the pointer is\n"
      "  key KEY...                            keys as shortcuts are written: Ctrl+O Alt+F Down Esc\n"
      "  type TEXT                             the characters of TEXT\n"
      "  popup NAME [X,Y]                      pop the menu component NAME up\n"
      "  wait                                  let the application handle what is queued\n"
      "  snap NAME                             a picture of the form and its open menus\n"
      "A menu PATH (\"File>Reopen\") is followed in the menu that is open, or from the\n"
      "menu bar; the submenus on the way are opened. Pictures go to DIR (made when\n"
      "missing); when the run fails, none is left behind.";
  c.Spec.Options = {{"--script", "", "FILE", "the script to play", true},
                    {"--output", "-o", "DIR", "the folder for the pictures (default: the current one)"},
                    SkipUnknownOption()};
  c.Spec.Example = "zormenu run examples/demo.dfm --script examples/demo.script -o out/run";
  c.Run = [](const ParsedArgs& args) {
    const std::string scriptPath = args.Value("--script");
    const std::vector<ScriptStep> steps = ParseScript(ReadScript(scriptPath), scriptPath);
    const std::string folder = args.Value("--output", ".");

    EventLog log;
    LoadOptions options;
    options.SkipUnknown = args.Has("--skip-unknown");
    MenuSession session(args.Arg(0), options, log);
    ReportLoad(session.File());
    EnsureFolder(folder);

    OutputSet outputs;
    ScriptPlayer player(session, scriptPath, folder, log, outputs);
    // Every step is queued before the first one is played. A UserError is thrown again with the
    // script's name and the step's line in front, as in demo.script:7: followed by its message;
    // other exceptions pass unchanged.
    for (const ScriptStep& s : steps) {
      try {
        player.Add(s);
      } catch (const UserError& e) {
        throw UserError(scriptPath + ":" + std::to_string(s.Line) + ": " + e.what());
      }
    }
    {
      // The log writes to standard output from here, before the wiring is made, until the play is
      // over. The block ends the wiring's life while the session and the log it was given still
      // exist.
      log.SetOutput(&std::cout);
      EventWiring wiring(session.Form(), session.File().Menus(), log);
      player.Play();
      log.SetOutput(nullptr);
    }
    // Reached only when the whole play went through; an exception skips it, and the pictures are
    // then not marked to be kept.
    outputs.Keep();
    return 0;
  };
  return c;
}

}  // namespace cli
