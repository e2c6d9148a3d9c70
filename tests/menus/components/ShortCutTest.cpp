// Key presses resolved into clicks: the modifiers, the clicks from the root
// down, a disabled ancestor, a shortcut moved by a parent's click, a click
// that raises, and the windows that are not active.
#include <stdexcept>
#include <string>
#include <vector>

#include "ComponentFixtures.h"

namespace {

// Feeds key presses straight into a menu's IsShortCut and records which clicks they cause, without
// sending them through a message loop. The menu holds File with Save on Ctrl+S. Ctrl and Shift
// travel through the thread's key state, set by SetKeys before Press, while Alt travels in the
// message's KeyData. Handlers append to FClicks, so its order shows the way from the root down; it
// grows across presses until a test clears it.
class ShortCut : public ComponentTest {
 protected:
  ShortCut() {
    FFile = Add(FMenu->Items(), "File");
    FSave = Add(FFile, "Save", 0, scCtrl | 'S');
    for (TZORMenuItem* item : {FFile, FSave}) Log(item);
    // The root item is logged through the menu's popup event, not through an OnClick; a sender
    // other than the root would show as "?".
    FMenu->SetOnPopup(TNotifyEvent([this](TObject* s) { FClicks.push_back(s == FMenu->Items() ? "root" : "?"); }));
  }
  // The key state belongs to the thread and outlives the fixture, so a Ctrl left down here would
  // still be held in the next test.
  ~ShortCut() override { SetKeys({}); }

  void Log(TZORMenuItem* Item) {
    // The caption is read when the click arrives, so the log shows the caption of that moment;
    // Item must outlive the handler.
    Item->SetOnClick(TNotifyEvent([this, Item](TObject*) { FClicks.push_back(Item->Caption()); }));
  }
  // Holds down exactly these keys.
  static void SetKeys(std::initializer_list<int> Keys) {
    // SetKeyboardState replaces all 256 entries, so a key that isn't listed is up. The high bit,
    // 0x80, marks a key as down.
    BYTE state[256] = {};
    for (int vk : Keys) state[vk] = 0x80;
    SetKeyboardState(state);
  }
  static TWMKey Key(Word CharCode, LPARAM KeyData = 0) {
    TWMKey key{};
    key.Msg = WM_KEYDOWN;
    key.CharCode = CharCode;
    key.KeyData = KeyData;
    return key;
  }
  bool Press(TZORMenu* Menu, Word CharCode, LPARAM KeyData = 0) {
    TWMKey key = Key(CharCode, KeyData);
    return Menu->IsShortCut(key);
  }

  // Made by an initializer because the constructor's body already needs its root item.
  TZORMainMenu* FMenu = new TZORMainMenu(FForm);
  TZORMenuItem* FFile;
  TZORMenuItem* FSave;
  std::vector<std::string> FClicks;
};

TEST_F(ShortCut, ModifiersComeFromTheKeyboardAndTheAltBit) {
  TZORMenuItem* shifted = Add(FFile, "Shifted", 0, scShift | scCtrl | 'S');
  TZORMenuItem* alt = Add(FFile, "Alt", 0, scAlt | 'S');
  Log(shifted);
  Log(alt);
  struct Case {
    std::initializer_list<int> keys;
    // Becomes the message's lParam. 0x20000000 is bit 29, set while Alt is down, so the third case
    // holds no key in the key state.
    LPARAM keyData;
    const char* clicked;
  } cases[] = {{{VK_CONTROL}, 0, "Save"},
               {{VK_CONTROL, VK_SHIFT}, 0, "Shifted"},
               {{}, 0x20000000, "Alt"},
               {{}, 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicked ? c.clicked : "none");
    FClicks.clear();
    SetKeys(c.keys);
    // Save, Shifted and Alt share the letter S, so the modifiers alone decide. A bare S matches
    // none of them, and then even the root gets no click.
    EXPECT_EQ(Press(FMenu, 'S', c.keyData), c.clicked != nullptr);
    if (c.clicked != nullptr)
      EXPECT_EQ(FClicks, (std::vector<std::string>{"root", "File", c.clicked}));
    else
      EXPECT_TRUE(FClicks.empty());
  }
}

TEST_F(ShortCut, ADisabledAncestorSwallowsTheKey) {
  FFile->SetEnabled(false);
  SetKeys({VK_CONTROL});
  // The key counts as handled although Save was not clicked: the clicks stop at the first disabled
  // item, here File, after the root's popup event.
  EXPECT_TRUE(Press(FMenu, 'S'));
  EXPECT_EQ(FClicks, (std::vector<std::string>{"root"}));
  FFile->SetEnabled(true);
  FSave->SetEnabled(false);
  FClicks.clear();
  EXPECT_TRUE(Press(FMenu, 'S'));
  EXPECT_EQ(FClicks, (std::vector<std::string>{"root", "File"}));
}

TEST_F(ShortCut, AParentsClickCanMoveTheShortcut) {
  TZORMenuItem* edit = Add(FMenu->Items(), "Edit");
  TZORMenuItem* other = Add(edit, "Other");
  Log(edit);
  Log(other);
  // File's click hands Ctrl+S to Other the first time.
  FFile->SetOnClick(TNotifyEvent([this, other](TObject*) {
    FClicks.push_back("File");
    // True only the first time, so the handover happens once. After it Save no longer has Ctrl+S,
    // and the search starts again from the root and goes down through Edit to Other.
    if (FSave->ShortCut() != 0) {
      FSave->SetShortCut(0);
      other->SetShortCut(scCtrl | 'S');
    }
  }));
  SetKeys({VK_CONTROL});
  EXPECT_TRUE(Press(FMenu, 'S'));
  EXPECT_EQ(FClicks, (std::vector<std::string>{"root", "File", "root", "Edit", "Other"}));
}

TEST_F(ShortCut, AClickThatRaisesIsReportedAndTheKeyStillCounts) {
  // The messages are kept by the application, so leftovers from earlier would spoil the exact
  // comparison below.
  Application->ClearExceptionMessages();
  FSave->SetOnClick(TNotifyEvent([](TObject*) { throw Exception("save failed"); }));
  SetKeys({VK_CONTROL});
  EXPECT_TRUE(Press(FMenu, 'S'));
  EXPECT_EQ(Application->ExceptionMessages(), std::vector<std::string>{"save failed"});
}

TEST_F(ShortCut, OnlyTheActiveWindowsMenusAnswer) {
  SetKeys({VK_CONTROL});
  ASSERT_EQ(GetActiveWindow(), FForm->Handle());
  NewForm();  // now the active one
  EXPECT_FALSE(Press(FMenu, 'S'));
  EXPECT_TRUE(FClicks.empty());
  FForm->Show();
  EXPECT_TRUE(Press(FMenu, 'S'));
  // A menu without owner has no window and answers nothing.
  auto* loose = new TZORPopupMenu(nullptr);
  // Ctrl is still down and the letter matches, which leaves the missing owner as the reason for
  // the refusal.
  Add(loose->Items(), "Loose", 0, scCtrl | 'L');
  EXPECT_FALSE(Press(loose, 'L'));
  delete loose;
}

TEST(ShortCutOnMDIChild, AMainMenuOfAnMDIChildNeverAnswers) {
  TForm* frame = nullptr;
  Application->CreateForm(__classid(TForm), &frame);
  frame->SetFormStyle(fsMDIForm);
  frame->Show();
  auto* child = new TForm(Application);
  child->SetFormStyle(fsMDIChild);
  child->Show();
  auto* menu = new TZORMainMenu(child);
  EXPECT_EQ(menu->WindowHandle(), frame->Handle());
  auto* item = new TZORMenuItem(child);
  // F5 without modifiers needs no key state; the test relies on no modifier being held.
  item->SetShortCut(VK_F5);
  int clicks = 0;
  item->SetOnClick(TNotifyEvent([&](TObject*) { ++clicks; }));
  menu->Items()->Add(item);
  TWMKey key{};
  key.Msg = WM_KEYDOWN;
  key.CharCode = VK_F5;
  // An MDI child is a child window of the frame, so it is never what GetActiveWindow returns, and
  // its menu stays silent although it reports the frame's handle.
  EXPECT_NE(GetActiveWindow(), child->Handle());
  EXPECT_FALSE(menu->IsShortCut(key));
  EXPECT_EQ(clicks, 0);
  delete child;
}

}  // namespace
