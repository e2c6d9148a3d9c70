// Re-applying the native entry flags of every item (SetOwnerDrawAll, run by
// SetNewStyles) and the fingerprint of the top-level entries.
#include <functional>
#include <string>

#include "ComponentFixtures.h"
#include "vcl/Graphics.h"

namespace {

// The tests change an item or damage its native entry, call SetNewStyles, and read type, state and
// text back from the bar or from File's submenu. With new styles on the entries are owner-drawn;
// with them off they carry text, a bitmap or a separator that reflects the item. The last two
// tests follow the string that UpdateImage builds from the top-level entries and uses to notice a
// change, so they turn new styles off first to have texts to read.
class OwnerDrawFlags : public ComponentTest {
 protected:
  OwnerDrawFlags() {
    FFile = Add(FMenu->Items(), "File");
    FEntry = Add(FFile, "Save", 0, scCtrl | 'S');
  }
  // The bar and File's submenu.
  HMENU Bar() { return FMenu->GetHandle(); }
  HMENU SubMenu() { return FFile->GetHandle(); }

  // Initialised here, before the constructor body runs, because the body already adds items to it.
  TZORMainMenu* FMenu = new TZORMainMenu(FForm);
  TZORMenuItem* FFile;
  TZORMenuItem* FEntry;
};

TEST_F(OwnerDrawFlags, PlainEntriesCarryTheItemsState) {
  struct Case {
    const char* what;
    std::function<void(TZORMenuItem*)> set;
    UINT type;
    UINT state;
  } cases[] = {
      {"plain", [](TZORMenuItem*) {}, MFT_STRING, 0},
      {"checked", [](TZORMenuItem* i) { i->SetChecked(true); }, MFT_STRING, MFS_CHECKED},
      {"disabled", [](TZORMenuItem* i) { i->SetEnabled(false); }, MFT_STRING, MFS_DISABLED | MFS_GRAYED},
      {"radio", [](TZORMenuItem* i) { i->SetRadioItem(true); }, MFT_RADIOCHECK, 0},
      {"default", [](TZORMenuItem* i) { i->SetDefault(true); }, MFT_STRING, MFS_DEFAULT},
      {"divider", [](TZORMenuItem* i) { i->SetDivider(true); }, MFT_SEPARATOR, 0},
      {"bar break", [](TZORMenuItem* i) { i->SetBreak(mbBarBreak); }, MFT_MENUBARBREAK, 0},
  };
  // Owner-drawn entries would carry MFT_OWNERDRAW and match none of the expected types.
  FMenu->SetNewStyles(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The items of earlier rows stay in the submenu, so the entry is read back through the item's
    // MenuIndex and not at a fixed position.
    TZORMenuItem* item = Add(FFile, c.what);
    c.set(item);
    // Spoil the entry; SetNewStyles re-applies the flags of every entry.
    ModifyMenuA(SubMenu(), item->CommandId(), MF_BYCOMMAND | MF_STRING, item->CommandId(), "spoilt");
    // The value is already false here. The test relies on the setter re-applying the flags even
    // when the value does not change.
    FMenu->SetNewStyles(false);
    MENUITEMINFOA info = EntryInfo(SubMenu(), item->MenuIndex());
    EXPECT_EQ(info.fType & ~MFT_BITMAP, c.type);
    EXPECT_EQ(info.fState & (MFS_CHECKED | MFS_DISABLED | MFS_GRAYED | MFS_DEFAULT), c.state);
    EXPECT_EQ(info.wID, item->CommandId());
  }
}

TEST_F(OwnerDrawFlags, NewStylesSwitchesBetweenOwnerDrawnAndTextEntries) {
  Add(FFile, "Close");  // no shortcut: the Tab stays at the end
  EXPECT_TRUE(EntryInfo(SubMenu(), 0).fType & MFT_OWNERDRAW);
  FMenu->SetNewStyles(false);
  EXPECT_FALSE(EntryInfo(SubMenu(), 0).fType & MFT_OWNERDRAW);
  EXPECT_EQ(EntryText(SubMenu(), 0), "Save\tCtrl+S");
  // The Tab is written even when there is no shortcut to follow it, so code that compares submenu
  // texts has to expect it.
  EXPECT_EQ(EntryText(SubMenu(), 1), "Close\t");
  TZORMenuItem* help = Add(FMenu->Items(), "Help");
  FMenu->SetNewStyles(false);
  EXPECT_EQ(EntryText(Bar(), help->MenuIndex()), "Help");  // bar entries carry no shortcut text
  FMenu->SetNewStyles(true);
  for (int i = 0; i < GetMenuItemCount(SubMenu()); ++i) EXPECT_TRUE(EntryInfo(SubMenu(), i).fType & MFT_OWNERDRAW) << i;
  // Entries that open a submenu are not found by command (Windows NT), so
  // only the others change.
  EXPECT_TRUE(EntryInfo(Bar(), help->MenuIndex()).fType & MFT_OWNERDRAW);
}

TEST_F(OwnerDrawFlags, APictureBecomesABitmapEntryWithoutNewStyles) {
  // Giving the bitmap a size makes it a real picture, which the text entry then has to give way
  // to.
  FEntry->AsBitmapItem()->Bitmap()->SetSize(4, 3);
  FMenu->SetNewStyles(false);
  MENUITEMINFOA info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_TYPE;
  GetMenuItemInfoA(SubMenu(), 0, TRUE, &info);
  EXPECT_TRUE(info.fType & MFT_BITMAP);
  // For a bitmap entry Windows returns the bitmap handle in the low word of dwTypeData instead of
  // a text pointer, so it must not be read as a string.
  EXPECT_EQ(LOWORD(reinterpret_cast<uintptr_t>(info.dwTypeData)),
            LOWORD(HandleIndex(FEntry->AsBitmapItem()->Bitmap()->Handle())));
}

TEST_F(OwnerDrawFlags, FingerprintOfTheBarChangesWithTextsAndStates) {
  FMenu->SetNewStyles(false);
  TZORMenuItem* edit = Add(FMenu->Items(), "Edit");
  FMenu->SetNewStyles(false);
  FMenu->UpdateImage();
  EXPECT_EQ(FMenu->MenuImage(), "File;Edit;");
  // The result tells whether the fingerprint changed, so a second call with nothing altered in
  // between returns false.
  EXPECT_FALSE(FMenu->UpdateImage());
  edit->SetEnabled(false);  // the bar's change handler takes the new fingerprint
  // Disabling leaves the text alone and adds "$#" after it, so a change of state alone is enough
  // to alter the fingerprint.
  EXPECT_EQ(FMenu->MenuImage(), "File;Edit$#;");
  EXPECT_FALSE(FMenu->UpdateImage());
}

TEST_F(OwnerDrawFlags, FingerprintStopsNearTheEndOfItsBuffer) {
  FMenu->SetNewStyles(false);
  // Each caption takes 31 characters with its semicolon, so 40 of them need 1240, far more than
  // the 512 allowed.
  for (int i = 0; i < 40; ++i) Add(FMenu->Items(), std::string(30, char('a' + i % 26)));
  FMenu->SetNewStyles(false);
  FMenu->UpdateImage();
  EXPECT_LT(FMenu->MenuImage().size(), 512u);
  // The lower bound is 476, so the string may stop at most about one entry early. With the
  // fixture's "File;" in front, 16 whole entries give 5 + 16 * 31 = 501, which lies within both
  // bounds.
  EXPECT_GE(FMenu->MenuImage().size(), 507u - 31u);
}

}  // namespace
