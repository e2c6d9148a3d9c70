// Scripts of input steps for `zormenu run`, one step per line:
//
//   move X,Y              the pointer to a point of the form's client area
//   move PATH             the pointer onto a menu entry ("File>Reopen": the
//                         submenus on the way are opened)
//   click [WHERE] [BUTTON]
//                         press and release a mouse button (left, right or
//                         middle; left when none is named) at a point, on a
//                         menu entry or, without WHERE, where the pointer is
//   key KEY...            press keys with their modifiers, written as
//                         shortcuts are: Ctrl+O, Alt+F, Shift+F10, Down,
//                         Enter, Esc, Alt (alone), F1 ...
//   type TEXT             type the characters of TEXT (the rest of the line)
//   popup NAME [X,Y]      pop the menu component NAME up at a point of the
//                         form's client area (40,40 by default)
//   wait                  let the application handle everything so far
//   snap NAME             write a picture of the form and its open menus
//                         as NAME.png in the output folder
//
// Blank lines and lines starting with '#' are ignored. A PATH (or a NAME)
// may be written in double quotes, which it must be when it ends in a word
// that names a button. A menu path is followed in the menu loop that is open
// when the step runs (from its bar, popup or system menu) or, when none is,
// from the form's menu bar.
//
// ParseScript checks every line before anything runs: an unreadable line is
// a UserError "FILE:LINE: ...".
#pragma once

#include <string>
#include <vector>

#include "win32/WinDef.h"

namespace cli {

enum class StepKind { MovePoint, MovePath, Click, Key, Type, Popup, Wait, Snap };

struct KeyStroke {
  UINT Key = 0;
  bool Shift = false, Ctrl = false, Alt = false;
};

struct ScriptStep {
  int Line = 0;
  StepKind Kind = StepKind::Wait;
  POINT Point{};                   // MovePoint, Click (with HasPoint), Popup
  bool HasPoint = false;
  std::vector<std::string> Path;   // MovePath, Click on an entry
  int Button = 0;                  // Click: Emu::LeftButton ...
  std::vector<KeyStroke> Keys;     // Key
  std::string Text;                // Type: the characters; Popup, Snap: the name
};

std::vector<ScriptStep> ParseScript(const std::string& Text, const std::string& FileName);

// One key as a script writes it ("Ctrl+O"); false when it names no key.
bool ParseKeyStroke(const std::string& Text, KeyStroke& Stroke);

}  // namespace cli
