// The form on the emulated desktop, and pictures of it.
//
// ShowOnDesktop places the form at a fixed point near the top-left corner
// of the screen (whatever position and state the file gives it, so that
// pictures do not depend on them), makes the screen large enough for the
// form and room for its menus, shows the form as the active window and
// lets it paint.
//
// A picture holds the form's window and every open menu popup: the
// smallest rectangle of the screen that covers them.
#pragma once

#include <string>

#include "win32/WinDef.h"

class TForm;

namespace cli {

void ShowOnDesktop(TForm* Form);

// The screen rectangle of the form's window and the open popups.
RECT PictureRect(TForm* Form);
// Writes that part of the screen as a PNG, whole or not at all; raises
// UserError when the file cannot be written.
void SavePicture(const std::string& Path, const RECT& Rect);

// A client point of the form in screen coordinates.
POINT FormPointToScreen(TForm* Form, int X, int Y);

}  // namespace cli
