// The log of the events that reach the application, one line each, for
// `zormenu run`. Handlers that a form file names are bound to the log when
// the form is read (BindMethod), so that a form's OnClick = Open1Click is
// reported by that name; the program wraps the menus' own events (item
// clicks, submenus and popups opening, selections, hints, commands) so that
// each one gives a line naming the item, with the handler's method when the
// form named one.
//
// Lines:
//   click Open1 "&Open..." -> Open1Click     an entry was chosen
//   popup File1                              a submenu opened (its item's click)
//   popup PopupMenu1                         a popup menu opened
//   select Open1 -> Open1Select              an entry with OnSelect was highlighted
//   hint "Opens a file"                      the application's hint changed
//   command 12 Open1                         WM_COMMAND reached a window
//   syscommand $F060 SC_CLOSE                WM_SYSCOMMAND reached a window
//   event FormCreate                         any other handler the form names
//   snap NAME -> PATH                        a snapshot was written
#pragma once

#include <ostream>
#include <string>

struct TMethodBinding;
class TObject;

namespace cli {

class EventLog {
 public:
  // Lines go to Out; with none they are dropped (dump, convert, show).
  explicit EventLog(std::ostream* Out = nullptr) : FOut(Out) {}

  void SetOutput(std::ostream* Out) { FOut = Out; }
  bool Enabled() const { return FOut != nullptr; }
  void Line(const std::string& Text);

  // Binds Method to a handler that reports "event <Name>" unless a wrapper
  // of the program reports the event itself (see Quiet).
  void BindMethod(const std::string& Name, TObject* Root, TMethodBinding& Method);

  // While a Quiet object lives, bound handlers say nothing: the wrapper
  // that calls them has written the line already.
  class Quiet {
   public:
    explicit Quiet(EventLog& Log) : FLog(Log), FSaved(Log.FQuiet) { Log.FQuiet = true; }
    ~Quiet() { FLog.FQuiet = FSaved; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

   private:
    EventLog& FLog;
    bool FSaved;
  };

 private:
  std::ostream* FOut;
  bool FQuiet = false;
};

// A caption or hint in double quotes, with \" and \\ escaped.
std::string Quoted(const std::string& Text);

}  // namespace cli
