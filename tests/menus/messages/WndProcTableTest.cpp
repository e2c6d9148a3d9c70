// TZORMenu::WndProc row by row: messages sent straight to a hooked form,
// whether the menu handles them (the form's own procedure never sees them)
// and what they do.
#include "MessageFixtures.h"

#include "vcl/Graphics.h"

namespace {

// The rows share FMeasure, FDraw and FTarget. Measure and Draw fill them and return a message
// whose LParam points at one of the structures, the window procedure works on it during
// SendMessageA, and the checks read the result afterwards. The structures are therefore members:
// as locals of the helpers they would be gone before the message is sent.
class WndProcTable : public MessageTest {
 protected:
  WndProcTable() {
    FMenu = new TZORMainMenu(FForm);
    FFile = Add(FMenu->Items(), "&File");
    FOpen = Add(FFile, "&Open");
    FHidden = Add(FFile, "Hidden");
    // A hidden item still has a CommandId, so the rows can ask for it by number.
    FHidden->SetVisible(false);
    FClose = Add(FFile, "Close");
    // The rows address this item as SC_CLOSE | 3, which is 0xF063: drawing is expected to find it
    // in spite of the low bits, measuring is not.
    FClose->SetSystemItem(sicClose);
    FClose->SetOnClick(TNotifyEvent());  // chosen from a menu it reaches the window
    for (TZORMenuItem* item : {FFile, FOpen, FHidden, FClose}) LogClicks(item);
    FTarget.SetSize(120, 24);
    ShowForm();
  }

  struct Sent {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
  };
  Sent Measure(UINT ItemID) {
    // Zeroed on each call, so a height above 0 can only come from the handler and not from an
    // earlier row.
    FMeasure = MEASUREITEMSTRUCT{};
    FMeasure.CtlType = ODT_MENU;
    FMeasure.itemID = ItemID;
    return {WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&FMeasure)};
  }
  // A request to paint into FTarget, which starts fuchsia.
  Sent Draw(UINT ItemID, UINT State = 0, UINT CtlType = ODT_MENU) {
    // Refilling wipes what an earlier row painted; without it Painted could report old pixels.
    TCanvas* canvas = FTarget.Canvas();
    canvas->Brush()->SetColor(clFuchsia);
    canvas->FillRect(TRect(0, 0, 120, 24));
    FDraw = DRAWITEMSTRUCT{};
    FDraw.CtlType = CtlType;
    FDraw.itemID = ItemID;
    FDraw.itemState = State;
    FDraw.hDC = canvas->Handle();
    // Covers the whole bitmap as sized in the constructor. Painted samples (110, 12) inside it, so
    // the three places have to change together.
    FDraw.rcItem = RECT{0, 0, 120, 24};
    return {WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&FDraw)};
  }
  // A single pixel near the right end at half height decides, so this detects a filled entry and
  // does not tell whether the caption was drawn.
  bool Painted() { return FTarget.Canvas()->Pixels(110, 12) != clFuchsia; }
  // The log is searched by caption, so the items need different captions. FirstEvent returns a
  // position, and 0 is already a hit.
  bool Clicked(TZORMenuItem* Item) { return FirstEvent("click " + Item->Caption()) >= 0; }

  TZORMainMenu* FMenu = nullptr;
  TZORMenuItem *FFile = nullptr, *FOpen = nullptr, *FHidden = nullptr, *FClose = nullptr;
  MEASUREITEMSTRUCT FMeasure{};
  DRAWITEMSTRUCT FDraw{};
  HELPINFO FHelp{sizeof(HELPINFO), HELPINFO_MENUITEM, 0, nullptr, 0, {0, 0}};
  TBitmap FTarget;
};

// The rows run in order on one form and keep its state: WM_ENTERMENULOOP leaves MenuLoopMenu set,
// and the WM_EXITMENULOOP row then checks that it is null again.
TEST_F(WndProcTable, EachRow) {
  const UINT open = FOpen->CommandId();
  const HCURSOR hand = Screen->Cursors(crHandPoint);
  // The message is a function, not a value, because building it has side effects on the shared
  // structures and the menu's cursor. Built up front, all the draw rows would end up with the
  // request of the last one.
  struct Row {
    const char* name;
    std::function<Sent()> message;
    bool handled;
    std::function<bool()> effect;  // none: nothing to check
  } rows[] = {
      {"WM_COMMAND of an item", [&] { return Sent{WM_COMMAND, open, 0}; }, true, [&] { return Clicked(FOpen); }},
      {"WM_COMMAND of no item", [&] { return Sent{WM_COMMAND, 0xABC, 0}; }, false, nullptr},
      {"WM_SYSCOMMAND below $F000 of an item", [&] { return Sent{WM_SYSCOMMAND, open, 0}; }, true,
       [&] { return Clicked(FOpen); }},
      {"WM_SYSCOMMAND below $F000 of no item", [&] { return Sent{WM_SYSCOMMAND, 0xABC, 0}; }, true, nullptr},
      {"WM_SYSCOMMAND from $F000", [&] { return Sent{WM_SYSCOMMAND, 0xFFF0, 0}; }, false, nullptr},
      {"WM_INITMENUPOPUP of a submenu",
       [&] { return Sent{WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(FFile->Handle()), 0}; }, true,
       [&] { return Clicked(FFile); }},
      {"WM_INITMENUPOPUP of another menu",
       [&] { return Sent{WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSystemMenu(FForm->Handle(), FALSE)), 0}; },
       false, nullptr},
      {"WM_INITMENUPOPUP of no menu", [&] { return Sent{WM_INITMENUPOPUP, 0, 0}; }, false,
       [&] { return !Clicked(FOpen); }},  // items without children have no menu either
      {"CM_MENUCHANGED", [&] { return Sent{CM_MENUCHANGED, 0, 0}; }, true, nullptr},
      {"WM_SYSCOLORCHANGE", [&] { return Sent{WM_SYSCOLORCHANGE, 0, 0}; }, true, nullptr},
      {"WM_ENTERMENULOOP", [&] { return Sent{WM_ENTERMENULOOP, 0, 0}; }, true,
       [&] { return MenuLoopMenu == FMenu->GetHandle(); }},
      {"WM_EXITMENULOOP", [&] { return Sent{WM_EXITMENULOOP, 0, 0}; }, true, [&] { return MenuLoopMenu == nullptr; }},
      {"WM_HELP", [&] { return Sent{WM_HELP, 0, reinterpret_cast<LPARAM>(&FHelp)}; }, false, nullptr},
      {"WM_MEASUREITEM of an item", [&] { return Measure(open); }, true,
       [&] { return FMeasure.itemHeight > 0 && FOpen->MeasuredHeight() > 0; }},
      {"WM_MEASUREITEM of a hidden item", [&] { return Measure(FHidden->CommandId()); }, true,
       [&] { return FMeasure.itemHeight == 0; }},
      {"WM_MEASUREITEM of no item", [&] { return Measure(0xABC); }, false, nullptr},
      {"WM_MEASUREITEM of a system command with low bits", [&] { return Measure(SC_CLOSE | 3); }, false, nullptr},
      {"WM_DRAWITEM of an item", [&] { return Draw(open); }, true, [&] { return Painted(); }},
      {"WM_DRAWITEM selected", [&] { return Draw(open, ODS_SELECTED); }, true, [&] { return Painted(); }},
      {"WM_DRAWITEM selected and disabled", [&] { return Draw(open, ODS_SELECTED | ODS_DISABLED); }, true,
       [&] { return !Painted(); }},
      {"WM_DRAWITEM of a hidden item", [&] { return Draw(FHidden->CommandId()); }, true, [&] { return !Painted(); }},
      {"WM_DRAWITEM of a system command with low bits", [&] { return Draw(SC_CLOSE | 3); }, true,
       [&] { return Painted(); }},
      {"WM_DRAWITEM of a selected disabled system command",
       [&] { return Draw(SC_CLOSE | 3, ODS_SELECTED | ODS_DISABLED); }, true, [&] { return Painted(); }},
      {"WM_DRAWITEM of no item", [&] { return Draw(0xABC); }, false, [&] { return !Painted(); }},
      {"WM_DRAWITEM of a control", [&] { return Draw(open, 0, ODT_BUTTON); }, false, [&] { return !Painted(); }},
      {"WM_SETCURSOR in menu mode", [&] {
         // The high word of LParam carries the mouse message, and 0 there means that a menu is
         // active.
         FMenu->SetCursor(crHandPoint);
         return Sent{WM_SETCURSOR, reinterpret_cast<WPARAM>(FForm->Handle()), MAKELPARAM(HTCAPTION, 0)};
       }, true, [&] { return GetCursor() == hand; }},
      {"WM_SETCURSOR for a mouse message", [&] {
         FMenu->SetCursor(crHandPoint);
         // The hand cursor is set as in the row above, but the high word now names a mouse
         // message, so the form's own procedure has to get it.
         return Sent{WM_SETCURSOR, reinterpret_cast<WPARAM>(FForm->Handle()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)};
       }, false, nullptr},
      {"WM_SETCURSOR with the default cursor", [&] {
         // Replaces the crHandPoint left by the rows above. LParam signals menu mode again, so the
         // default cursor alone makes the menu pass the message on.
         FMenu->SetCursor(crDefault);
         return Sent{WM_SETCURSOR, reinterpret_cast<WPARAM>(FForm->Handle()), MAKELPARAM(HTCAPTION, 0)};
       }, false, nullptr},
      {"an unrelated message", [&] { return Sent{WM_USER + 7, 0, 0}; }, false, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Events().clear();
    Sent sent = row.message();
    // Cleared only after the message is built, since building it may itself send messages to the
    // form, for example through SetCursor.
    Own().clear();
    SendMessageA(FForm->Handle(), sent.Msg, sent.WParam, sent.LParam);
    // Handling is inferred from silence: a message that the form's own procedure did not see was
    // kept by the menu.
    EXPECT_EQ(!OwnSaw(sent.Msg), row.handled);
    if (row.effect) {
      EXPECT_TRUE(row.effect());
    }
  }
}

TEST_F(WndProcTable, NewStylesFalsePassesOwnerDrawOn) {
  FMenu->SetNewStyles(false);
  // Both messages are built before the first is sent. That works because they use different
  // structures; two Draw calls here would share FDraw.
  for (Sent sent : {Measure(FOpen->CommandId()), Draw(FOpen->CommandId())}) {
    SCOPED_TRACE(sent.Msg);
    Own().clear();
    SendMessageA(FForm->Handle(), sent.Msg, sent.WParam, sent.LParam);
    EXPECT_TRUE(OwnSaw(sent.Msg));
  }
  EXPECT_EQ(FOpen->MeasuredHeight(), 0);
  EXPECT_FALSE(Painted());
}

TEST_F(WndProcTable, ExceptionsGoToTheApplication) {
  TObject* sender = nullptr;
  std::string message;
  Application->SetOnException(TExceptionEvent([&](TObject* Sender, Exception* E) {
    sender = Sender;
    message = E->Message();
  }));
  // Takes the place of the logging handler from the constructor.
  FOpen->SetOnClick(TNotifyEvent([](TObject*) { throw Exception("click failed"); }));
  SendMessageA(FForm->Handle(), WM_COMMAND, FOpen->CommandId(), 0);
  // The handler refers to locals of this test, so it must be gone before they are.
  Application->SetOnException(TExceptionEvent());
  // The sender is the menu, not the item: the exception is reported on the menu's behalf and does
  // not escape from SendMessageA.
  EXPECT_EQ(sender, FMenu);
  EXPECT_EQ(message, "click failed");
  // Handled was still False when the click raised.
  EXPECT_TRUE(OwnSaw(WM_COMMAND));
}

}  // namespace
