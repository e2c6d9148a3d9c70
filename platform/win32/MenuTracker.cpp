/*
 * Runs the modal loop in which the user works a popup, a menu bar or the system menu by mouse or
 * keyboard. TrackPopup and the two menu bar functions put a MenuLoop on the stack, and active
 * points at it meanwhile, which keeps out a second loop and serves the query functions. Run takes
 * messages and input events, Handle shows input to the hooks and routes it, and the pointer and
 * key methods change the chain of levels through Select, OpenSubmenu, CloseAbove and Execute.
 * Window procedures run in the middle of these steps, so windows and menus are checked again
 * afterwards. Finish posts the chosen command.
 */
#include "win32/MenuTracker.h"

#include <algorithm>
#include <cctype>

#include "win32/EmuSystem.h"
#include "win32/Hooks.h"
#include "win32/Input.h"
#include "win32/Keyboard.h"
#include "win32/MenuBar.h"
#include "win32/MenuLayout.h"
#include "win32/MenuObject.h"
#include "win32/MenuPainter.h"
#include "win32/MessageQueue.h"
#include "win32/NonClient.h"
#include "win32/PopupMenuWindow.h"
#include "win32/SystemMenu.h"
#include "win32/WindowObject.h"

namespace User {
namespace {

// Differs from -1, which stands for no selection. Both are negative, so ValidEntry rejects the box
// too; code that asks whether something is selected must compare with -1 and not test for below 0.
constexpr int kSystemSlot = -2;  // the system-menu box of a bar level

// One open menu of the chain. A bar has no window here and the loop's owner is used instead;
// selected is an entry index, -1 or kSystemSlot.
struct Level {
  HMENU menu = nullptr;  // the bar's menu for a bar level (may be 0)
  HWND window = nullptr;
  bool bar = false;
  bool system = false;
  int selected = -1;
};

class MenuLoop;
// Points at the loop on the stack of the running Track call, or is null. The constructor sets it
// without a test, so whoever creates a loop must first check that it is null.
MenuLoop* active = nullptr;

// levels_[0] is the bar or the tracked popup, and each further level was opened from the selected
// entry of the level before it. A popup loop goes through Begin, OpenTopPopup, Run and Finish. A
// bar loop calls SetUpBar before Begin, because it can refuse and the owner has been told nothing
// by then, and uses a Start method in place of OpenTopPopup.
class MenuLoop {
 public:
  MenuLoop(HWND owner, UINT flags, bool popupMode) : owner_(owner), flags_(flags), popupMode_(popupMode) {
    active = this;
  }
  // Normally Finish has closed everything; after an exception thrown by a
  // window procedure the popups still go away.
  ~MenuLoop() {
    // Finish clears the pointer early and a handler may have started another loop since, so only
    // this loop's own entry is removed.
    if (active == this) active = nullptr;
    for (auto it = levels_.rbegin(); it != levels_.rend(); ++it) {
      if (Menu* m = GetMenuObject(it->menu))
        if (it->selected >= 0 && size_t(it->selected) < m->entries.size())
          m->entries[size_t(it->selected)].state &= ~UINT(MF_HILITE);
      if (!it->bar && IsWindow(it->window)) DestroyWindow(it->window);
    }
  }

  HWND owner() const { return owner_; }
  const std::vector<Level>& levels() const { return levels_; }
  // Only sets a flag, since the caller may be a window procedure that this loop is dispatching.
  // Run notices it before it takes the next message or event.
  void RequestEnd() { endRequested_ = true; }
  bool chosen() const { return chosen_; }
  UINT chosenId() const { return chosenId_; }

  void Begin(HMENU topMenu) {
    if (!(flags_ & TPM_NONOTIFY)) Send(WM_ENTERMENULOOP, popupMode_ ? TRUE : FALSE, 0);
    Send(WM_SETCURSOR, WPARAM(owner_), MAKELPARAM(HTCAPTION, 0));
    if (!(flags_ & TPM_NONOTIFY) && topMenu) Send(WM_INITMENU, WPARAM(topMenu), 0);
  }

  // TrackPopupMenu: the first level is the tracked popup.
  bool OpenTopPopup(HMENU menu, int x, int y) {
    const bool system = IsSystemMenuHandle(menu);
    Level level;
    level.menu = menu;
    level.system = system;
    // The position is worked out in a callback because alignment needs the outer size, which
    // OpenPopup knows only after layout.
    return OpenPopup(level, 0, [&](int w, int h) {
      if (flags_ & TPM_CENTERALIGN) x -= w / 2;
      else if (flags_ & TPM_RIGHTALIGN) x -= w;
      if (flags_ & TPM_VCENTERALIGN) y -= h / 2;
      else if (flags_ & TPM_BOTTOMALIGN) y -= h;
      const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
      // A popup that would cross the right edge flips to the left of its point if it fits there.
      // On a screen 640 wide, x 600 with width 100 gives 700, so x becomes 500. Otherwise it is
      // pushed against the edge, and the final max keeps its top left corner on the screen.
      if (x + w > sw) x = x - w >= 0 ? x - w : sw - w;
      if (y + h > sh) y = y - h >= 0 ? y - h : sh - h;
      return POINT{std::max(x, 0), std::max(y, 0)};
    });
  }

  // Bar tracking: the first level is the window's menu bar.
  bool SetUpBar() {
    Window* w = GetWindowObject(owner_);
    if (!w) return false;
    Level bar;
    bar.bar = true;
    // The menu may end up null here. The loop still runs for a window that has only a system-menu
    // box, and Count then gives 0 entries for the bar.
    bar.menu = GetMenuObject(w->menu) && IsTopLevel(w) ? w->menu : nullptr;
    hasSystemBox_ = HasSystemMenuBox(w) && GetSystemMenu(owner_, FALSE);
    if (!bar.menu && !hasSystemBox_) return false;
    levels_.push_back(bar);
    return true;
  }

  HMENU TopMenuForInit() const {
    if (levels_.empty()) return nullptr;
    return levels_[0].menu ? levels_[0].menu : SystemMenuHolder(owner_);
  }

  void StartWithMouse(int hitTest, POINT pt) {
    // The press that began the tracking came before this loop, so it is recorded by hand. MouseUp
    // can then end the loop if the button is released off the menus with no popup open.
    pressed_[Emu::LeftButton] = true;
    if (hitTest == HTSYSMENU && hasSystemBox_) {
      Select(0, kSystemSlot, true);
    } else {
      int index = MenuBarEntryAt(owner_, pt);
      if (index < 0 || IsSeparator(Entry(0, index))) {
        done_ = true;
        return;
      }
      Select(0, index, true);
    }
    // For an entry without a submenu this does nothing; the entry stays highlighted and the
    // release over it executes it.
    OpenSubmenu(0, false);
  }

  void StartWithKey(int key) {
    // Key 0 activates the bar without a letter: a slot is highlighted but no popup opens, so the
    // arrow keys start from there.
    if (key == 0) {
      std::vector<int> slots = Slots(0);
      if (slots.empty()) {
        done_ = true;
        return;
      }
      // The first bar entry, or the system-menu box when there is no bar.
      int first = slots[0] == kSystemSlot && slots.size() > 1 ? slots[1] : slots[0];
      Select(0, first, false);
    } else if (!HandleChar(key, true)) {
      done_ = true;
    }
  }

  void Run() {
    while (!done_) {
      // Tested only between messages and events, so a handler that asks for the end or destroys a
      // menu takes effect once it has returned.
      if (!Alive() || endRequested_ || QuitPending()) break;
      MSG msg;
      // Waiting non-input messages are dispatched before the next input event is taken, which
      // keeps the program's windows working while a menu is open.
      if (TakeNonInputMessage(&msg)) {
        if (msg.hwnd || msg.message) DispatchMessageA(&msg);
        continue;
      }
      InputEvent event;
      if (!TakeInputEvent(event)) break;  // no more input: as if Escape were pressed
      Handle(event);
    }
  }

  void Finish() {
    // Asks for all levels to go, but CloseAbove stops at a bar, whose highlight is taken off
    // below.
    CloseAbove(-1);
    if (!levels_.empty() && levels_[0].bar) {
      Level& bar = levels_[0];
      if (bar.selected >= 0 && bar.selected < Count(0)) {
        EntryAt(0, bar.selected).state &= ~UINT(MF_HILITE);
        PaintMenuBarEntry(owner_, bar.selected, ODA_SELECT);
      }
      bar.selected = -1;
    }
    levels_.clear();
    // Cleared before the messages below, so their handlers find no active loop and can start a new
    // one.
    if (active == this) active = nullptr;
    if (!IsWindow(owner_)) return;
    // Flags of 0xFFFF with a null menu tell the owner that the menu has closed.
    Send(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    if (!(flags_ & TPM_NONOTIFY)) Send(WM_EXITMENULOOP, popupMode_ ? TRUE : FALSE, 0);
    // Posted rather than sent, so the command is handled after the Track call has unwound. With
    // TPM_RETURNCMD nothing is posted, because TrackPopup returns the id itself.
    if (chosen_ && !(flags_ & (TPM_RETURNCMD | TPM_NONOTIFY)) && IsWindow(owner_)) {
      if (chosenSystem_) PostMessageA(owner_, WM_SYSCOMMAND, chosenId_, chosenPoint_);
      else PostMessageA(owner_, WM_COMMAND, chosenId_, 0);
    }
  }

 private:
  // ------------------------------------------------------------ helpers
  LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) { return SendMessageA(owner_, msg, wParam, lParam); }

  // To be asked after anything that can run a window procedure. Bar levels are left out because
  // their menu may be null from the start; Count and ValidEntry deal with that case.
  bool Alive() const {
    if (!IsWindow(owner_)) return false;
    for (const Level& l : levels_)
      if (!l.bar && !GetMenuObject(l.menu)) return false;
    return true;
  }

  Menu* MenuOf(size_t li) const { return li < levels_.size() ? GetMenuObject(levels_[li].menu) : nullptr; }
  int Count(size_t li) const {
    Menu* m = MenuOf(li);
    return m ? int(m->entries.size()) : 0;
  }
  // Looks up the menu without a test, so ValidEntry must have passed first. The reference must not
  // be kept across a Send, whose handler may change the entries.
  MenuEntry& EntryAt(size_t li, int index) const { return MenuOf(li)->entries[size_t(index)]; }
  const MenuEntry& Entry(size_t li, int index) const { return EntryAt(li, index); }
  bool ValidEntry(size_t li, int index) const { return index >= 0 && index < Count(li); }

  // Selectable places of a level in order (the system box first in a bar).
  std::vector<int> Slots(size_t li) const {
    std::vector<int> slots;
    if (levels_[li].bar && hasSystemBox_) slots.push_back(kSystemSlot);
    for (int i = 0; i < Count(li); ++i)
      if (!IsSeparator(Entry(li, i))) slots.push_back(i);
    return slots;
  }

  // Moves through the slots and wraps at both ends. With three slots, going back from position 0
  // gives -1, and ((-1 % 3) + 3) % 3 is 2, the last. A start that is not a slot, such as -1,
  // yields the first slot going forward and the last going back.
  int Step(size_t li, int from, int direction) const {
    std::vector<int> slots = Slots(li);
    if (slots.empty()) return -1;
    auto it = std::find(slots.begin(), slots.end(), from);
    if (it == slots.end()) return direction > 0 ? slots.front() : slots.back();
    long pos = long(it - slots.begin()) + direction;
    const long n = long(slots.size());
    return slots[size_t(((pos % n) + n) % n)];
  }

  POINT ClientOrigin(const Level& l) const {
    POINT p{0, 0};
    ClientToScreen(l.window, &p);
    return p;
  }

  // Painting an owner-drawn entry sends WM_DRAWITEM, so callers have to check Alive afterwards.
  void Redraw(size_t li, int index) {
    const Level& l = levels_[li];
    if (index < 0 || !ValidEntry(li, index)) return;
    if (l.bar) {
      PaintMenuBarEntry(owner_, index, ODA_SELECT);
      return;
    }
    HDC dc = GetDC(l.window);
    if (!dc) return;
    PaintMenuEntry(dc, l.menu, index, owner_, false, ODA_SELECT);
    ReleaseDC(l.window, dc);
  }

  void SendMenuSelect(size_t li, bool mouse) {
    const Level& l = levels_[li];
    const WORD how = mouse ? WORD(MF_MOUSESELECT) : 0;
    if (l.selected == kSystemSlot) {
      Send(WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP | MF_HILITE | MF_SYSMENU | how),
           reinterpret_cast<LPARAM>(SystemMenuHolder(owner_)));
      return;
    }
    if (l.selected < 0) {
      // When a popup loses its selection, the entry that opened it is reported again, so the
      // owner's help text falls back to the parent. The test against -1 lets the system box
      // through as well.
      if (li > 0 && levels_[li - 1].selected != -1) SendMenuSelect(li - 1, mouse);
      return;
    }
    if (!ValidEntry(li, l.selected)) return;
    const MenuEntry& e = Entry(li, l.selected);
    WORD flagsWord = WORD((e.type | e.state) & 0xFFFF);
    if (e.subMenu) flagsWord |= MF_POPUP;
    if (l.system) flagsWord |= MF_SYSMENU;
    flagsWord |= how;
    // WM_MENUSELECT carries the position for an entry that opens a submenu and the command id for
    // others.
    const WORD item = e.subMenu ? WORD(l.selected) : WORD(e.id);
    Send(WM_MENUSELECT, MAKEWPARAM(item, flagsWord), reinterpret_cast<LPARAM>(l.menu));
  }

  // ---------------------------------------------------------- selection
  void Select(size_t li, int index, bool mouse) {
    if (li >= levels_.size()) return;
    // Separators and positions out of range become no selection; kSystemSlot is below 0 and passes
    // through unchanged.
    if (index >= 0 && (!ValidEntry(li, index) || IsSeparator(Entry(li, index)))) index = -1;
    // Selecting the same slot again leaves its open submenu alone and sends no second
    // WM_MENUSELECT.
    if (levels_[li].selected == index) return;
    // Deeper popups belong to the old selection, so they must close before it changes.
    CloseAbove(int(li));
    const int old = levels_[li].selected;
    if (ValidEntry(li, old)) {
      EntryAt(li, old).state &= ~UINT(MF_HILITE);
      Redraw(li, old);
      // The repaint may have run the owner's code, so the level is checked before it is indexed
      // again.
      if (!Alive() || li >= levels_.size()) return;
    }
    levels_[li].selected = index;
    if (ValidEntry(li, index)) {
      EntryAt(li, index).state |= MF_HILITE;
      Redraw(li, index);
      if (!Alive() || li >= levels_.size()) return;
    }
    SendMenuSelect(li, mouse);
  }

  // Keeps levels 0 to li and closes the others from the deepest down. With three levels open,
  // CloseAbove(0) removes level 2 and then level 1.
  void CloseAbove(int li) {
    while (int(levels_.size()) > li + 1) {
      // Copied and popped before the window is destroyed, so code that runs during DestroyWindow
      // or the message below no longer finds this level in the chain.
      Level l = levels_.back();
      if (l.bar) break;
      levels_.pop_back();
      if (Menu* m = GetMenuObject(l.menu)) {
        if (l.selected >= 0 && size_t(l.selected) < m->entries.size())
          m->entries[size_t(l.selected)].state &= ~UINT(MF_HILITE);
      }
      if (IsWindow(l.window)) DestroyWindow(l.window);
      if (Emu::VersionMajor() >= 5 && !(flags_ & TPM_NONOTIFY) && IsWindow(owner_))
        Send(WM_UNINITMENUPOPUP, WPARAM(l.menu), MAKELPARAM(0, l.system ? MF_SYSMENU : 0));
    }
  }

  // Shows a popup and adds it to the chain. On failure levels_ gains nothing and a window already
  // made is destroyed, so callers have no cleanup to do. place receives the outer size, frame
  // included, and returns the screen position.
  template <class Place>
  bool OpenPopup(Level level, int position, Place place) {
    if (!(flags_ & TPM_NONOTIFY)) Send(WM_INITMENUPOPUP, WPARAM(level.menu), MAKELPARAM(position, level.system));
    if (!Alive() || !GetMenuObject(level.menu)) return false;
    // Layout follows WM_INITMENUPOPUP because owners often fill or change the menu in that
    // handler. A menu still empty after that is not shown.
    if (!LayoutPopupMenu(level.menu, owner_) || !Alive()) return false;
    // Looked up only now, since a pointer taken before the message or the layout might no longer
    // be valid.
    Menu* m = GetMenuObject(level.menu);
    if (!m || m->entries.empty()) return false;
    const int f = PopupMenuFrame();
    POINT at = place(m->width + 2 * f, m->height + 2 * f);
    level.window = ShowPopupMenuWindow(level.menu, owner_, at.x, at.y, m->width, m->height);
    if (!level.window || !Alive()) {
      if (IsWindow(level.window)) DestroyWindow(level.window);
      return false;
    }
    // Growing the vector can move its elements, so a Level reference taken before this call must
    // not be used after it.
    levels_.push_back(level);
    return true;
  }

  bool OpenSubmenu(size_t li, bool selectFirst) {
    if (li >= levels_.size()) return false;
    const Level& from = levels_[li];
    Level level;
    RECT anchor{};
    int position = from.selected;
    if (from.bar && from.selected == kSystemSlot) {
      level.menu = GetSystemMenu(owner_, FALSE);
      level.system = true;
      position = 0;
      Window* w = GetWindowObject(owner_);
      NcLayout l = CurrentNcLayout(w);
      POINT o = WindowOrigin(w);
      // A rectangle without width at the left end of the caption, so the system menu drops from
      // the caption's lower left corner.
      anchor = RECT{o.x + l.caption.left, o.y + l.caption.top, o.x + l.caption.left, o.y + l.caption.bottom + 1};
    } else {
      if (!ValidEntry(li, from.selected)) return false;
      const MenuEntry& e = Entry(li, from.selected);
      if (!e.subMenu || !GetMenuObject(e.subMenu) || IsDisabled(e)) return false;
      level.menu = e.subMenu;
      level.system = from.system;
      if (from.bar) {
        if (!MenuBarEntryScreenRect(owner_, from.selected, anchor)) return false;
      } else {
        anchor = e.rect;
        POINT o = ClientOrigin(from);
        // Entry rectangles are relative to the popup's client area, while popups are placed in
        // screen coordinates.
        OffsetRect(&anchor, o.x, o.y);
      }
    }
    if (!level.menu) return false;
    CloseAbove(int(li));
    const bool dropDown = from.bar;
    RECT parentWindow{};
    if (!dropDown) GetWindowRect(from.window, &parentWindow);
    const int f = PopupMenuFrame();
    const bool opened = OpenPopup(level, position, [&](int w, int h) {
      const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
      int x, y;
      if (dropDown) {
        x = anchor.left;
        y = anchor.bottom;
        // Opens upwards if there is no room below but enough above. With an anchor from 560 to
        // 580, height 100 and a screen 600 high, 680 is too far down, so y becomes 460.
        if (y + h > sh && anchor.top - h >= 0) y = anchor.top - h;
        if (x + w > sw) x = sw - w;
      } else {
        // Overlaps the parent by one frame width, and y is raised by the same amount so that the
        // frame does not push the first entry down.
        x = parentWindow.right - f;
        y = anchor.top - f;
        // Flips to the parent's left side. With a parent from 200 to 300, frame 3, width 100 and a
        // screen 320 wide, 297 would reach 397, so x becomes 103.
        if (x + w > sw) x = parentWindow.left - w + f;
        if (y + h > sh) y = sh - h;
      }
      return POINT{std::max(x, 0), std::max(y, 0)};
    });
    // Stepping forward from -1 finds the first slot that is not a separator. Keyboard use selects
    // it; the mouse leaves the new popup without a highlight.
    if (opened && selectFirst) Select(levels_.size() - 1, Step(levels_.size() - 1, -1, +1), false);
    return opened;
  }

  // Chooses the selected entry of a level (or opens its submenu).
  void Execute(size_t li, bool keyboard) {
    if (li >= levels_.size()) return;
    const Level& l = levels_[li];
    if (l.selected == kSystemSlot) {
      OpenSubmenu(li, keyboard);
      return;
    }
    if (!ValidEntry(li, l.selected)) return;
    const MenuEntry& e = Entry(li, l.selected);
    if (e.subMenu) {
      // The submenu may already be open, for example through the mouse. The keyboard then moves
      // into it and selects its first entry instead of opening it again.
      if (!IsDisabled(e) && (levels_.size() <= li + 1)) OpenSubmenu(li, keyboard);
      else if (keyboard && levels_.size() > li + 1) Select(li + 1, Step(li + 1, -1, +1), false);
      return;
    }
    if (IsSeparator(e)) return;
    if (IsDisabled(e)) {
      // A disabled entry ends the loop from the keyboard with nothing chosen, while a click on it
      // is ignored and the menu stays open.
      if (keyboard) done_ = true;
      return;
    }
    // The choice is only recorded here; Finish reports it after the popups have closed.
    chosen_ = true;
    chosenId_ = e.id;
    chosenSystem_ = l.system;
    POINT p{0, 0};
    if (!keyboard) GetCursorPos(&p);
    // The point becomes the lParam of WM_SYSCOMMAND, and 0 stands for a choice made by keyboard.
    chosenPoint_ = keyboard ? 0 : MAKELPARAM(p.x, p.y);
    done_ = true;
  }

  // ------------------------------------------------------------ pointer
  struct Hit {
    // A level of -1 means the point is off every menu. A valid level with index -1 means it is
    // inside that menu but not on an entry.
    int level = -1;
    int index = -1;
  };

  Hit HitTest(POINT pt) const {
    // Searches from the deepest level, because a submenu overlaps its parent and must win where
    // both contain the point.
    for (size_t i = levels_.size(); i-- > 0;) {
      const Level& l = levels_[i];
      if (!l.bar) {
        RECT wr;
        if (!GetWindowRect(l.window, &wr) || !PtInRect(&wr, pt)) continue;
        POINT o = ClientOrigin(l);
        return Hit{int(i), MenuEntryAt(MenuOf(i), POINT{pt.x - o.x, pt.y - o.y})};
      }
      int index = l.menu ? MenuBarEntryAt(owner_, pt) : -1;
      if (index >= 0) return Hit{int(i), index};
      if (hasSystemBox_) {
        Window* w = GetWindowObject(owner_);
        if (w && NcHitTest(w, pt) == HTSYSMENU) return Hit{int(i), kSystemSlot};
      }
      // Reached when the point is on neither an entry nor the box; empty bar space still counts as
      // inside the menu, so a press there does not end the loop.
      RECT bar = MenuBarScreenRect(owner_);
      if (PtInRect(&bar, pt)) return Hit{int(i), -1};
    }
    return Hit{};
  }

  bool OpenedFrom(size_t li) const { return levels_.size() > li + 1; }

  void MouseMove(POINT pt, bool anyButton) {
    Hit hit = HitTest(pt);
    if (hit.level < 0) {
      // Off every menu: the deepest popup drops a highlight that opens nothing.
      size_t li = levels_.size() - 1;
      if (!levels_[li].bar && levels_[li].selected >= 0) Select(li, -1, true);
      return;
    }
    const size_t li = size_t(hit.level);
    const Level& l = levels_[li];
    if (l.bar) {
      // Crossing empty bar space keeps the current selection and its popup.
      if (hit.index == -1 || hit.index == l.selected) return;
      const bool popupOpen = OpenedFrom(0);
      // Plain hovering over a bar with nothing selected has no effect. Once an entry is
      // highlighted the selection follows the pointer, and popups open along with it if one was
      // open or a button is held.
      if (popupOpen || anyButton || l.selected != -1) {
        Select(0, hit.index, true);
        if (popupOpen || anyButton) OpenSubmenu(0, false);
      }
      return;
    }
    if (hit.index >= 0 && hit.index == l.selected) {
      // Back on the entry that opened a submenu: that submenu, at li + 1, stays and only deeper
      // ones close.
      if (OpenedFrom(li)) CloseAbove(int(li + 1));
      return;
    }
    Select(li, hit.index, true);
    // Select may have turned a separator into -1 or closed down early, so the submenu opens only
    // if the selection really took hold.
    if (hit.index >= 0 && li < levels_.size() && levels_[li].selected == hit.index) OpenSubmenu(li, false);
  }

  bool ButtonAllowed(int button) const {
    if (button == Emu::LeftButton) return true;
    // The right button counts only in a tracked popup that was opened with TPM_RIGHTBUTTON.
    return popupMode_ && (flags_ & TPM_RIGHTBUTTON) && button == Emu::RightButton;
  }

  void MouseDown(const InputEvent& event, POINT pt) {
    Hit hit = HitTest(pt);
    if (hit.level < 0) {
      // The press belongs to the window under the pointer.
      PushBackInputEvent(event);
      done_ = true;
      return;
    }
    pressed_[event.a] = true;
    if (!ButtonAllowed(event.a)) return;
    const size_t li = size_t(hit.level);
    if (levels_[li].bar) {
      if (hit.index == -1) return;
      // A second press on the bar entry whose popup is open closes the whole menu.
      if (hit.index == levels_[li].selected && OpenedFrom(li)) {
        done_ = true;
        return;
      }
      Select(li, hit.index, true);
      OpenSubmenu(li, false);
      return;
    }
    if (hit.index >= 0 && hit.index != levels_[li].selected) {
      Select(li, hit.index, true);
      OpenSubmenu(li, false);
    }
  }

  void MouseUp(const InputEvent& event, POINT pt) {
    const bool pressedHere = pressed_[event.a];
    pressed_[event.a] = false;
    Hit hit = HitTest(pt);
    if (hit.level < 0) {
      // Covers a click on a bar entry without a popup that is dragged off and released elsewhere.
      // With a popup open, releasing outside leaves the menu up for further clicks.
      if (pressedHere && event.a == Emu::LeftButton && !popupMode_ && !OpenedFrom(0)) done_ = true;
      return;
    }
    if (!ButtonAllowed(event.a)) return;
    const size_t li = size_t(hit.level);
    // The system box reacts to the press alone, so its release does nothing.
    if (hit.index < 0 || hit.index == kSystemSlot) return;
    if (levels_[li].bar) {
      if (ValidEntry(li, hit.index) && !Entry(li, hit.index).subMenu && hit.index == levels_[li].selected)
        Execute(li, false);
      return;
    }
    // The button can be released over an entry that was never selected by a move, so the selection
    // is brought up to date before Execute, which works on the selected entry.
    if (hit.index != levels_[li].selected) Select(li, hit.index, true);
    if (ValidEntry(li, hit.index) && !Entry(li, hit.index).subMenu) Execute(li, false);
  }

  // -------------------------------------------------------------- keys
  bool PassHooks(MSG& msg) {
    if (HasHooks(WH_GETMESSAGE)) CallHooks(WH_GETMESSAGE, HC_ACTION, PM_REMOVE, reinterpret_cast<LPARAM>(&msg));
    // A WH_GETMESSAGE hook swallows a message by clearing it. Hooks may also rewrite it, which is
    // why Handle tests the message type again afterwards.
    if (!msg.hwnd && !msg.message) return false;
    if (HasHooks(WH_MSGFILTER) && CallHooks(WH_MSGFILTER, MSGF_MENU, 0, reinterpret_cast<LPARAM>(&msg))) return false;
    return true;
  }

  MSG Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m{hwnd ? hwnd : owner_, message, wParam, lParam, GetTickCount(), {0, 0}};
    GetCursorPos(&m.pt);
    return m;
  }

  void KeyDown(UINT vk) {
    // Keys act on the deepest open level, whichever menu the pointer is over.
    const size_t li = levels_.size() - 1;
    Level& deepest = levels_[li];
    switch (vk) {
      case VK_ESCAPE:
        // Closes one level at a time: with three levels open, li is 2 and CloseAbove(1) removes
        // only the last. On the first level Escape ends the loop.
        if (levels_.size() > 1) CloseAbove(int(li) - 1);
        else done_ = true;
        return;
      case VK_MENU: case VK_F10:
        done_ = true;
        return;
      case VK_UP: case VK_DOWN:
        if (deepest.bar) {
          // On a bar both keys open the popup and select its first entry.
          if (deepest.selected != -1) OpenSubmenu(li, true);
        } else {
          Select(li, Step(li, deepest.selected, vk == VK_DOWN ? +1 : -1), false);
        }
        return;
      case VK_RIGHT:
        if (deepest.bar) {
          Select(0, Step(0, deepest.selected, +1), false);
        } else if (ValidEntry(li, deepest.selected) && Entry(li, deepest.selected).subMenu &&
                   !IsDisabled(Entry(li, deepest.selected))) {
          OpenSubmenu(li, true);
        } else if (levels_[0].bar) {
          // An entry without a usable submenu passes the key on to the bar: the next bar slot is
          // selected, which closes the popups, and its own popup opens.
          Select(0, Step(0, levels_[0].selected, +1), false);
          OpenSubmenu(0, true);
        }
        return;
      case VK_LEFT:
        if (deepest.bar) {
          Select(0, Step(0, deepest.selected, -1), false);
        } else if (li >= 2 || (li == 1 && !levels_[0].bar)) {
          CloseAbove(int(li) - 1);
        } else if (li == 1 && levels_[0].bar) {
          Select(0, Step(0, levels_[0].selected, -1), false);
          OpenSubmenu(0, true);
        }
        return;
      case VK_RETURN:
        if (deepest.bar) {
          if (deepest.selected == kSystemSlot || (ValidEntry(li, deepest.selected) &&
                                                   Entry(li, deepest.selected).subMenu))
            OpenSubmenu(li, true);
          else Execute(li, true);
        } else {
          Execute(li, true);
        }
        return;
      case VK_F1: {
        HELPINFO help{sizeof(HELPINFO), HELPINFO_MENUITEM, 0, deepest.menu, GetMenuContextHelpId(deepest.menu),
                      {0, 0}};
        if (ValidEntry(li, deepest.selected)) help.iCtrlId = int(Entry(li, deepest.selected).id);
        GetCursorPos(&help.MousePos);
        Send(WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
        return;
      }
      default:
        return;
    }
  }

  // A typed character in the deepest level; false when nothing answered
  // (for the key that opened the bar, that ends the loop).
  bool HandleChar(int ch, bool opening) {
    const size_t li = levels_.size() - 1;
    Level& l = levels_[li];
    if (l.bar && ch == ' ') {
      if (!hasSystemBox_) return false;
      Select(li, kSystemSlot, false);
      OpenSubmenu(li, true);
      return true;
    }
    const char key = char(std::tolower(ch & 0xFF));
    std::vector<int> matches;
    for (int i = 0; i < Count(li); ++i) {
      const MenuEntry& e = Entry(li, i);
      if (IsStringEntry(e) && MnemonicOf(e.text) == key) matches.push_back(i);
    }
    if (matches.size() == 1) {
      Select(li, matches[0], false);
      Execute(li, true);
      return true;
    }
    if (matches.size() > 1) {
      // matches is in ascending order, so upper_bound finds the next one after the selection. For
      // entries 1 and 4, a selection of 1 gives 4, and 4 wraps round to 1. With several matches
      // nothing is executed; the user confirms with Enter.
      auto it = std::upper_bound(matches.begin(), matches.end(), l.selected);
      Select(li, it == matches.end() ? matches.front() : *it, false);
      return true;
    }
    if (!l.menu) {
      MessageBeep(0);
      return false;
    }
    WORD kind = WORD(l.bar ? 0 : MF_POPUP);
    if (l.system) kind |= MF_SYSMENU;
    // No entry has this letter, so the owner decides: the high word of its answer is the action
    // and the low word the entry position.
    LRESULT r = Send(WM_MENUCHAR, MAKEWPARAM(BYTE(ch), kind), reinterpret_cast<LPARAM>(l.menu));
    // The handler may have destroyed the menu. Reporting the key as handled leaves it to Run to
    // notice this and stop.
    if (!Alive() || li >= levels_.size()) return true;
    const int position = LOWORD(r);
    switch (HIWORD(r)) {
      case MNC_EXECUTE:
        if (ValidEntry(li, position)) {
          Select(li, position, false);
          Execute(li, true);
        }
        return true;
      case MNC_SELECT:
        if (ValidEntry(li, position)) Select(li, position, false);
        return true;
      case MNC_CLOSE:
        done_ = true;
        return true;
      default:
        MessageBeep(0);
        // An unanswered letter ends a loop that it was meant to open, but only beeps in one that
        // is already running.
        return !opening;
    }
  }

  void Handle(const InputEvent& event) {
    switch (event.kind) {
      case InputEvent::Call:
        if (event.fn) event.fn();
        return;
      case InputEvent::KeyDown: case InputEvent::KeyUp: {
        MSG m = KeyMessageFor(event, event.kind == InputEvent::KeyDown && event.b);
        if (!m.hwnd) m.hwnd = owner_;
        m.time = GetTickCount();
        GetCursorPos(&m.pt);
        if (!PassHooks(m)) return;
        // Releases are shown to the hooks but have no effect on the menu.
        if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN) return;
        const UINT vk = UINT(m.wParam);
        KeyDown(vk);
        if (done_ || levels_.empty()) return;
        const int ch = CharFromKey(vk);
        // Codes below 32 are control characters, such as 13 for Enter, which KeyDown has already
        // dealt with.
        if (ch < 32) return;
        MSG c = Record(m.hwnd, m.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, WPARAM(ch), m.lParam);
        if (PassHooks(c) && (c.message == WM_CHAR || c.message == WM_SYSCHAR)) HandleChar(int(c.wParam), false);
        return;
      }
      case InputEvent::Char: {
        // A negative key state means that Alt is held, so the character is presented as
        // WM_SYSCHAR.
        MSG c = Record(GetFocus(), GetKeyState(VK_MENU) < 0 ? WM_SYSCHAR : WM_CHAR, WPARAM(BYTE(event.a)), 1);
        if (PassHooks(c) && (c.message == WM_CHAR || c.message == WM_SYSCHAR) && c.wParam >= 32)
          HandleChar(int(c.wParam), false);
        return;
      }
      default:
        break;
    }
    POINT pt;
    GetCursorPos(&pt);
    const UINT message = event.kind == InputEvent::MouseMove   ? WM_MOUSEMOVE
                         : event.kind == InputEvent::MouseDown ? ButtonDownMessage(event.a)
                                                               : ButtonUpMessage(event.a);
    // This message exists for the hooks, which can suppress the event. The handling below uses pt
    // and event, so coordinates changed by a hook have no effect. A bar level has no window, and
    // Record then puts in the owner.
    MSG m = Record(levels_.back().window, message, MouseKeyFlags(), MAKELPARAM(pt.x, pt.y));
    if (!PassHooks(m)) return;
    if (event.kind == InputEvent::MouseMove) MouseMove(pt, (MouseKeyFlags() & (MK_LBUTTON | MK_RBUTTON)) != 0);
    else if (event.kind == InputEvent::MouseDown) MouseDown(event, pt);
    else MouseUp(event, pt);
  }

  HWND owner_;
  UINT flags_;
  bool popupMode_;
  std::vector<Level> levels_;
  bool hasSystemBox_ = false;
  bool done_ = false;
  // Set from outside through RequestEnd, whereas done_ is set by the loop's own handlers.
  bool endRequested_ = false;
  bool chosen_ = false;
  UINT chosenId_ = 0;
  bool chosenSystem_ = false;
  LPARAM chosenPoint_ = 0;
  bool pressed_[3] = {false, false, false};
};

// Climbs from a child window to the first ancestor without child style, whose bar is the one to
// track. Gives null for the desktop or an unknown window.
HWND MenuOwnerRoot(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  while (w && IsChildStyle(w)) w = ParentObject(w);
  return w && !w->isDesktop ? w->handle : nullptr;
}

}  // namespace

void TrackPopup(HMENU menu, UINT flags, int x, int y, HWND owner, BOOL* result) {
  *result = FALSE;
  if (!GetMenuObject(menu)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return;
  }
  if (!IsWindow(owner) || owner == DesktopHandle()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return;
  }
  // Only one loop may run at a time. A handler that calls TrackPopupMenu while a menu is open gets
  // this error.
  if (active) {
    SetLastError(ERROR_POPUP_ALREADY_ACTIVE);
    return;
  }
  MenuLoop loop(owner, flags, true);
  loop.Begin(menu);
  // Begin has sent messages, so the owner and the menu must be checked again before the popup
  // opens.
  bool shown = IsWindow(owner) && GetMenuObject(menu) && loop.OpenTopPopup(menu, x, y);
  if (shown) loop.Run();
  // Called even if nothing was shown, so that WM_ENTERMENULOOP gets its matching WM_EXITMENULOOP.
  loop.Finish();
  // With TPM_RETURNCMD the result is the chosen id, or 0 if the user chose nothing. Otherwise it
  // tells whether the popup appeared, even if it was dismissed without a choice.
  if (flags & TPM_RETURNCMD) *result = loop.chosen() ? BOOL(loop.chosenId()) : 0;
  else *result = shown ? TRUE : FALSE;
}

void TrackMenuBarWithMouse(HWND hwnd, int hitTest, POINT screen) {
  HWND root = MenuOwnerRoot(hwnd);
  if (!root || active) return;
  MenuLoop loop(root, TPM_LEFTBUTTON, false);
  // Returning here is silent for the owner, and the destructor resets active.
  if (!loop.SetUpBar()) return;
  loop.Begin(loop.TopMenuForInit());
  if (IsWindow(root)) loop.StartWithMouse(hitTest, screen);
  if (IsWindow(root)) loop.Run();
  loop.Finish();
}

void TrackMenuBarWithKey(HWND hwnd, int key) {
  HWND root = MenuOwnerRoot(hwnd);
  if (!root || active) return;
  MenuLoop loop(root, 0, false);
  if (!loop.SetUpBar()) {
    if (key) MessageBeep(0);
    return;
  }
  loop.Begin(loop.TopMenuForInit());
  if (IsWindow(root)) loop.StartWithKey(key);
  if (IsWindow(root)) loop.Run();
  loop.Finish();
}

void TrackSystemMenuAt(HWND hwnd, POINT screen) {
  HMENU menu = GetSystemMenu(hwnd, FALSE);
  if (!menu) return;
  BOOL result;
  // Without TPM_RETURNCMD the choice goes to the window as a posted message, so the result is not
  // needed here.
  TrackPopup(menu, TPM_LEFTBUTTON | TPM_RIGHTBUTTON, screen.x, screen.y, hwnd, &result);
}

void CancelMenuLoopOf(HWND hwnd) {
  if (active && active->owner() == hwnd) active->RequestEnd();
}

bool MenuLoopActive() { return active != nullptr; }

bool RequestMenuLoopEnd() {
  if (!active) return false;
  active->RequestEnd();
  return true;
}

std::vector<Emu::OpenMenu> OpenMenuLevels() {
  std::vector<Emu::OpenMenu> result;
  if (!active) return result;
  for (const Level& l : active->levels()) {
    Emu::OpenMenu m;
    m.menu = l.menu;
    m.selected = l.selected;
    m.isBar = l.bar;
    m.isSystemMenu = l.system;
    if (l.bar) {
      // A bar level stores no window of its own, so the owner and the bar's screen rectangle are
      // reported.
      m.window = active->owner();
      m.rect = MenuBarScreenRect(active->owner());
    } else {
      m.window = l.window;
      GetWindowRect(l.window, &m.rect);
    }
    result.push_back(m);
  }
  return result;
}

bool OpenMenuEntryScreenRect(HMENU menu, int index, RECT& rect) {
  if (!active) return false;
  for (const Level& l : active->levels()) {
    // Bars are passed over because their entries are not relative to a popup window;
    // MenuItemScreenRect looks those up through the windows.
    if (l.bar || l.menu != menu) continue;
    Menu* m = GetMenuObject(menu);
    if (!m || index < 0 || size_t(index) >= m->entries.size()) return false;
    rect = m->entries[size_t(index)].rect;
    POINT o{0, 0};
    ClientToScreen(l.window, &o);
    OffsetRect(&rect, o.x, o.y);
    return true;
  }
  return false;
}

void ResetMenuLoop() {
  if (active) active->RequestEnd();
}

}  // namespace User

// If flags contain TPM_RETURNCMD, the return value is the chosen command id rather than TRUE.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  BOOL result;
  User::TrackPopup(menu, flags, x, y, owner, &result);
  return result;
}

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS) {
  BOOL result;
  User::TrackPopup(menu, flags, x, y, owner, &result);
  return result;
}

BOOL EndMenu() { return User::RequestMenuLoopEnd() ? TRUE : FALSE; }

namespace Emu {

bool InMenuLoop() { return User::MenuLoopActive(); }
std::vector<OpenMenu> OpenMenus() { return User::OpenMenuLevels(); }

bool MenuItemScreenRect(HMENU menu, int position, RECT& rect) {
  // An open popup is tried first. After that, the first top-level window that uses the menu as its
  // bar decides the result.
  if (User::OpenMenuEntryScreenRect(menu, position, rect)) return true;
  for (HWND h : User::TopLevelWindows()) {
    User::Window* w = User::GetWindowObject(h);
    if (w && w->menu == menu) return User::MenuBarEntryScreenRect(h, position, rect);
  }
  return false;
}

}  // namespace Emu
