// The native entry of an item on both insertion paths: the record path of
// Windows 4 and later, and the flag path of earlier versions, which knows
// neither radio checks nor default entries nor pictures.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ZORMenu.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "win32/Emulation.h"
#include "win32/MenuObject.h"
#include "win32/WinUser.h"

namespace {

// Each case sets an emulated Windows version, changes one property of an item and names the type
// and state bits its native entry must then have. FlagsOfTheEntry builds a one-item popup menu,
// asks for its handle and reads the entry back through the menu API. The two tests after the table
// cover what it leaves out: submenus on the flag path, and which menus are created as popups. The
// emulated version outlives a menu, so whoever changes it sets it back to 4.0.
struct PathCase {
  const char* what;
  int major;
  bool newStyles;
  void (*set)(TZORMenuItem*);
  UINT type;   // expected type bits (of those below)
  UINT state;  // expected state bits (of those below)
};

// Only these bits are compared; anything else the entry reports is masked out and cannot fail a
// case.
constexpr UINT kTypeBits = MFT_OWNERDRAW | MFT_RADIOCHECK | MFT_SEPARATOR | MFT_MENUBREAK | MFT_MENUBARBREAK;
constexpr UINT kStateBits = MFS_CHECKED | MFS_GRAYED | MFS_DISABLED | MFS_DEFAULT;

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.what; }

class EntryPath : public ::testing::TestWithParam<PathCase> {
 protected:
  // The form goes first, so its menus are torn down under the version they were built with, and
  // only then is the version reset for later tests.
  ~EntryPath() override {
    delete FForm;
    Emu::SetVersion(4, 0);
  }
  TForm* FForm = new TForm(Application);
};

TEST_P(EntryPath, FlagsOfTheEntry) {
  const PathCase& c = GetParam();
  // Set before the menu is built, since the major version decides the insertion path: 4 takes the
  // record path, 3 the flag path.
  Emu::SetVersion(c.major, 0);
  auto* menu = new TZORPopupMenu(FForm);
  menu->SetNewStyles(c.newStyles);
  auto* item = new TZORMenuItem(FForm);
  item->SetCaption("Entry");
  item->SetShortCut(scCtrl | 'E');
  // The property is changed before the item joins the menu, so the bits come from inserting the
  // entry and not from a later update in place.
  c.set(item);
  menu->Items()->Add(item);
  HMENU handle = menu->Items()->GetHandle();
  ASSERT_EQ(GetMenuItemCount(handle), 1);
  MENUITEMINFOA info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID;
  ASSERT_TRUE(GetMenuItemInfoA(handle, 0, TRUE, &info));
  EXPECT_EQ(info.fType & kTypeBits, c.type);
  EXPECT_EQ(info.fState & kStateBits, c.state);
  EXPECT_EQ(info.wID, item->CommandId());
  // An owner-drawn entry or a separator has no text to compare. For the others the text is the
  // caption, a tab and the short cut's name.
  if (!(c.type & (MFT_OWNERDRAW | MFT_SEPARATOR))) {
    char text[64] = {};
    GetMenuStringA(handle, 0, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ(text, "Entry\tCtrl+E");
  }
}

void Nothing(TZORMenuItem*) {}
void Checked(TZORMenuItem* i) { i->SetChecked(true); }
void Disabled(TZORMenuItem* i) { i->SetEnabled(false); }
void Radio(TZORMenuItem* i) { i->SetRadioItem(true); }
void Default(TZORMenuItem* i) { i->SetDefault(true); }
void Divider(TZORMenuItem* i) { i->SetDivider(true); }
void Break(TZORMenuItem* i) { i->SetBreak(mbBreak); }
// Giving the bitmap a size is enough to make the item count as having a picture; nothing is drawn
// into it.
void Picture(TZORMenuItem* i) { i->AsBitmapItem()->Bitmap()->SetSize(2, 2); }

// The same setter can give different bits on the two paths. Radio yields MFT_RADIOCHECK at version
// 4 and nothing at 3, and a picture makes the entry owner-drawn at 4 even with NewStyles off, yet
// leaves it plain at 3. Disabled expects both the disabled and the grayed bit on either path.
INSTANTIATE_TEST_SUITE_P(
    BothPaths, EntryPath,
    ::testing::Values(PathCase{"record plain", 4, false, Nothing, 0, 0},
                      PathCase{"record owner-drawn", 4, true, Nothing, MFT_OWNERDRAW, 0},
                      PathCase{"record checked", 4, false, Checked, 0, MFS_CHECKED},
                      PathCase{"record disabled", 4, false, Disabled, 0, MFS_DISABLED | MFS_GRAYED},
                      PathCase{"record radio", 4, false, Radio, MFT_RADIOCHECK, 0},
                      PathCase{"record default", 4, false, Default, 0, MFS_DEFAULT},
                      PathCase{"record divider", 4, true, Divider, MFT_SEPARATOR | MFT_OWNERDRAW, 0},
                      PathCase{"record break", 4, false, Break, MFT_MENUBREAK, 0},
                      PathCase{"record picture", 4, false, Picture, MFT_OWNERDRAW, 0},
                      PathCase{"flags plain", 3, false, Nothing, 0, 0},
                      PathCase{"flags owner-drawn", 3, true, Nothing, MFT_OWNERDRAW, 0},
                      PathCase{"flags checked", 3, false, Checked, 0, MFS_CHECKED},
                      PathCase{"flags disabled", 3, false, Disabled, 0, MFS_DISABLED | MFS_GRAYED},
                      PathCase{"flags radio unused", 3, false, Radio, 0, 0},
                      PathCase{"flags default unused", 3, false, Default, 0, 0},
                      PathCase{"flags divider", 3, false, Divider, MFT_SEPARATOR, 0},
                      PathCase{"flags picture unused", 3, false, Picture, 0, 0}));

TEST(EntryPathSubmenu, TheFlagPathAppendsSubmenusByHandle) {
  // Major version 3 selects the flag path; the minor number plays no part in that choice here.
  Emu::SetVersion(3, 51);
  auto* form = new TForm(Application);
  auto* menu = new TZORMainMenu(form);
  menu->SetNewStyles(false);
  auto* file = new TZORMenuItem(form);
  file->SetCaption("File");
  file->SetShortCut(scCtrl | 'F');  // an item with children never shows one
  menu->Items()->Add(file);
  auto* open = new TZORMenuItem(form);
  open->SetCaption("Open");
  file->Add(open);
  HMENU bar = menu->GetHandle();
  EXPECT_EQ(GetSubMenu(bar, 0), file->GetHandle());
  char text[64] = {};
  GetMenuStringA(bar, 0, text, sizeof(text), MF_BYPOSITION);
  EXPECT_STREQ(text, "File");
  EXPECT_EQ(GetMenuItemID(file->GetHandle(), 0), open->CommandId());
  delete form;
  // This test has no fixture to restore the version, so it does so itself.
  Emu::SetVersion(4, 0);
}

TEST(EntryPathHandles, PopupKindsGetPopupMenusEverythingElseCreateMenu) {
  auto* form = new TForm(Application);
  auto isPopup = [](HMENU menu) {
    // Whether a menu is a popup is read from the emulation's own menu object. EXPECT_NE does not
    // stop the test, so the return below checks for null again.
    User::Menu* object = User::GetMenuObject(menu);
    EXPECT_NE(object, nullptr);
    return object != nullptr && object->popup;
  };
  TZORMenu* menus[] = {new TZORMainMenu(form), new TZORPopupMenu(form), new TZORFormMenu(form),
                       new TZORApplicationMenu(form)};
  for (TZORMenu* menu : menus) {
    SCOPED_TRACE(menu->ClassName());
    auto* file = new TZORMenuItem(form);
    menu->Items()->Add(file);
    file->Add(new TZORMenuItem(form));
    // The root of a popup kind is a popup (a form or application menu's
    // root is its window's system menu at run time); items owned by the
    // form get menus made by CreateMenu, which serve as submenus.
    if (!menu->Is<TZORFormMenu>() && !menu->Is<TZORApplicationMenu>()) {
      // Compares two truths: the popup menu's root must be a popup and the main menu's root must
      // not.
      EXPECT_EQ(isPopup(menu->Items()->GetHandle()), menu->Is<TZORPopupMenu>());
    }
    EXPECT_FALSE(isPopup(file->GetHandle()));
  }
  delete form;
}

}  // namespace
