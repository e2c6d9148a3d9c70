// The native menu of an item: entries of the visible children with their
// texts and types, the merge walk by group index, rebuilding, system items
// and the failure to make a menu.
#include <string>

#include "ItemFixtures.h"
#include "ZORMenu.h"
#include "ZORMergedItems.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "win32/Emulation.h"
#include "win32/WinUser.h"

namespace {

// Builds small item trees, asks an item for its native menu and reads the entries back through the
// Win32 menu calls, so the checks see what the menu holds and not just the items' own fields.
// Several tests keep the handle from the first GetHandle and read it again after a change, which
// works because a rebuild refills the same menu. Merging is checked both as a bare walk over two
// roots and as entries in a host's menu. The system item test needs a form window, whose procedure
// it replaces for one click.
std::string EntryText(HMENU menu, int position) {
  char buffer[128] = {};
  GetMenuStringA(menu, position, buffer, sizeof(buffer), MF_BYPOSITION);
  return buffer;
}

UINT EntryType(HMENU menu, int position) {
  MENUITEMINFOA info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE;
  GetMenuItemInfoA(menu, position, TRUE, &info);
  return info.fType;
}

class NativeMenu : public ItemTest {
 protected:
  // The caption is set before Add, so a parent whose menu already exists is rebuilt with the final
  // text.
  TZORMenuItem* Child(TZORMenuItem* parent, const char* caption, Byte group = 0) {
    TZORMenuItem* item = NewItem(group);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
  }
};

TEST_F(NativeMenu, InvisibleChildrenGetNoEntryAndNoSubmenu) {
  TZORMenuItem* parent = NewItem();
  Child(parent, "A");
  TZORMenuItem* b = Child(parent, "B");
  Child(b, "B1");
  b->SetVisible(false);
  Child(parent, "C");
  HMENU menu = parent->GetHandle();
  ASSERT_EQ(GetMenuItemCount(menu), 2);
  EXPECT_EQ(EntryText(menu, 0), "A");
  EXPECT_EQ(EntryText(menu, 1), "C");
  // Native positions and child indexes drift apart after a hidden child: C is child 2 but entry 1.
  EXPECT_EQ(GetMenuItemID(menu, 1), parent->Items(2)->CommandId());
  EXPECT_EQ(GetMenuItemCount(b->GetHandle()), 1);  // made only when asked for
}

TEST_F(NativeMenu, ShortcutTextExceptOnTheMenuBar) {
  struct Case {
    const char* where;
    TZORMenu* menu;
    int depth;
    std::string text;
  };
  auto* popup = new TZORPopupMenu(&FOwner);
  auto* mainMenu = new TZORMainMenu(&FOwner);
  const Case cases[] = {{"popup, top level", popup, 1, "Open\tCtrl+S"},
                        {"main menu, top level", mainMenu, 1, "Open"},
                        {"main menu, second level", mainMenu, 2, "Open\tCtrl+S"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // With the new styles on, entries are owner-drawn; turning them off gives plain string entries
    // whose text, with the shortcut after a tab, can be compared.
    c.menu->SetNewStyles(false);
    TZORMenuItem* parent = c.depth == 1 ? c.menu->Items() : Child(c.menu->Items(), "File");
    TZORMenuItem* open = Child(parent, "Open");
    open->SetShortCut(scCtrl | 'S');
    HMENU menu = parent->GetHandle();
    // The new item is the last child. Each parent here has just that one, so the position is 0.
    EXPECT_EQ(EntryText(menu, parent->Count() - 1), c.text);
  }
}

TEST_F(NativeMenu, OwnerDrawTypeUnderNewStylesOrForPictures) {
  auto* popup = new TZORPopupMenu(&FOwner);
  TZORMenuItem* plain = Child(popup->Items(), "Plain");
  TZORMenuItem* pictured = Child(popup->Items(), "Picture");
  pictured->AsBitmapItem()->Bitmap()->SetSize(1, 1);
  TZORMenuItem* divider = Child(popup->Items(), "Tools");
  divider->SetDivider(true);
  HMENU menu = popup->Items()->GetHandle();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(EntryType(menu, i) & MFT_OWNERDRAW) << i;
  EXPECT_TRUE(EntryType(menu, 2) & MFT_SEPARATOR);
  // The switch comes before the caption change, because the rebuild which that change causes is
  // what gives the entries their new types.
  popup->SetNewStyles(false);
  plain->SetCaption("Plain entry");  // rebuilds the parent's menu
  EXPECT_FALSE(EntryType(menu, 0) & MFT_OWNERDRAW);
  EXPECT_EQ(EntryText(menu, 0), "Plain entry");
  EXPECT_TRUE(EntryType(menu, 1) & MFT_OWNERDRAW);  // the picture is painted by the menu
  EXPECT_TRUE(EntryType(menu, 2) & MFT_SEPARATOR);
  EXPECT_FALSE(EntryType(menu, 2) & MFT_OWNERDRAW);
}

TEST_F(NativeMenu, InsertAndDeleteRebuildAnExistingMenu) {
  TZORMenuItem* parent = NewItem();
  Child(parent, "A");
  // The handle must exist before B is added; otherwise B would simply be part of the first build
  // and no rebuild would be tested.
  HMENU menu = parent->GetHandle();
  Child(parent, "B");
  EXPECT_EQ(GetMenuItemCount(menu), 2);
  parent->Delete(0);
  EXPECT_EQ(GetMenuItemCount(menu), 1);
  EXPECT_EQ(EntryText(menu, 0), "B");
  EXPECT_EQ(parent->GetHandle(), menu);
}

TEST_F(NativeMenu, DestroyingTheItemDestroysItsMenu) {
  TZORMenuItem* parent = NewItem();
  TZORMenuItem* child = Child(parent, "A");
  Child(child, "A1");
  HMENU menu = parent->GetHandle();
  // Both handles are taken while the items live, since only the handles may be used after the
  // delete.
  HMENU subMenu = child->GetHandle();
  delete parent;
  EXPECT_FALSE(IsMenu(menu));
  EXPECT_FALSE(IsMenu(subMenu));
}

TEST_F(NativeMenu, NoMenuHandleRaisesOutOfSystemResources) {
  TZORMenuItem* parent = NewItem();
  Child(parent, "A");
  Emu::SetMenuCreationFails(true);
  try {
    parent->GetHandle();
    FAIL() << "no error";
  } catch (const EZORMenuError& e) {
    EXPECT_EQ(e.Message(), "Out of system resources");
  }
  // The failure switch belongs to the emulation, not to the item, so it is turned off before the
  // retry. The second call shows that a failed attempt does not stop the item from making its menu
  // later.
  Emu::SetMenuCreationFails(false);
  EXPECT_NE(parent->GetHandle(), nullptr);
}

// Lists the visited captions, each followed by a space, which is why the expected orders end in
// one. The callback returns false to let the walk go on to the next item.
std::string Walk(TZORMenuItem* first, TZORMenuItem* second) {
  std::string order;
  IterateMergedItems(
      [&](TZORMenuItem* item) {
        order += item->Caption() + " ";
        return false;
      },
      first, second);
  return order;
}

// Groups are visited in ascending order, and a group present in the merged menu replaces all own
// items of that group. In the first row o0 stays, m1 takes the place of both o1a and o1b, and m2
// follows. In the last row X replaces A and B, while C in group 4 stays.
TEST_F(NativeMenu, MergeWalkByGroupIndex) {
  struct Case {
    std::vector<std::pair<const char*, int>> merged;
    std::vector<std::pair<const char*, int>> own;
    std::string order;
  } cases[] = {
      {{{"m1", 1}, {"m2", 2}}, {{"o0", 0}, {"o1a", 1}, {"o1b", 1}}, "o0 m1 m2 "},
      {{}, {{"o0", 0}, {"o255", 255}}, "o0 o255 "},
      {{{"m3", 3}}, {{"o0", 0}, {"o255", 255}}, "o0 m3 o255 "},
      {{{"File", 0}, {"Edit", 1}}, {{"HFile", 0}, {"Window", 5}, {"Help", 9}}, "File Edit Window Help "},
      {{{"X", 2}}, {{"A", 2}, {"B", 2}, {"C", 4}}, "X C "},
  };
  for (const Case& c : cases) {
    TZORMenuItem* merged = NewItem();
    TZORMenuItem* own = NewItem();
    // The table holds ints, but a group index is a Byte; 255 in two rows is the top of its range.
    for (auto [caption, group] : c.merged) Child(merged, caption, static_cast<Byte>(group));
    for (auto [caption, group] : c.own) Child(own, caption, static_cast<Byte>(group));
    EXPECT_EQ(Walk(merged, own), c.order);
    std::string ownOnly;  // without a merged menu: index order
    for (auto [caption, group] : c.own) ownOnly += std::string(caption) + " ";
    EXPECT_EQ(Walk(nullptr, own), ownOnly);
  }
}

TEST_F(NativeMenu, MergedMenuFillsTheHostAndRebuildsIt) {
  TZORMenuItem* host = NewItem();
  Child(host, "File", 0);
  Child(host, "Help", 9);
  TZORMenuItem* guest = NewItem();
  Child(guest, "Edit", 1);
  HMENU menu = host->GetHandle();
  // The host's menu already exists here, so merging has to rebuild it. Groups 0, 1 and 9 put Edit
  // at position 1, between File and Help.
  host->MergeWith(guest);
  EXPECT_EQ(guest->MergedInto(), host);
  ASSERT_EQ(GetMenuItemCount(menu), 3);
  EXPECT_EQ(EntryText(menu, 1), "Edit");
  guest->RebuildHandle();  // the host's menu is rebuilt instead
  EXPECT_EQ(GetMenuItemCount(menu), 3);
  // The guest's item has its entry in the host's menu, so the change of state must show there.
  guest->Items(0)->SetEnabled(false);
  EXPECT_TRUE(GetMenuState(menu, 1, MF_BYPOSITION) & MF_GRAYED);
  host->MergeWith(nullptr);
  EXPECT_EQ(guest->MergedInto(), nullptr);
  EXPECT_EQ(GetMenuItemCount(menu), 2);
}

TEST_F(NativeMenu, DestroyingAMergedRootUndoesTheMerge) {
  TZORMenuItem* host = NewItem();
  Child(host, "File", 0);
  TZORMenuItem* guest = NewItem();
  Child(guest, "Edit", 1);
  HMENU menu = host->GetHandle();
  host->MergeWith(guest);
  delete guest;
  // The host has to drop its pointer when the guest dies, or its next rebuild would walk freed
  // items.
  EXPECT_EQ(host->MergedMenu(), nullptr);
  EXPECT_EQ(GetMenuItemCount(menu), 1);
}

// Records the system commands a window receives.
std::vector<WPARAM> systemCommands;
WNDPROC previousProc = nullptr;
// Swallows WM_SYSCOMMAND after noting it, so SC_CLOSE is recorded without closing the form. Other
// messages go on to the procedure saved in previousProc.
LRESULT CALLBACK RecordSysCommand(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SYSCOMMAND) {
    systemCommands.push_back(wParam);
    return 0;
  }
  return CallWindowProcA(previousProc, hwnd, msg, wParam, lParam);
}

TEST_F(NativeMenu, SystemItemsCarryTheSystemCommand) {
  auto* form = new TForm(Application);
  auto* menu = new TZORFormMenu(form);
  TZORMenuItem* close = Child(menu->Items(), "Close");
  Word ownId = close->CommandId();
  // This handler fails the test if it ever runs: turning the item into a system item must replace
  // it.
  close->SetOnClick(TNotifyEvent([](TObject*) { ADD_FAILURE() << "replaced"; }));
  close->SetSystemItem(sicClose);
  EXPECT_EQ(close->CommandId(), SC_CLOSE);
  // The pool's bit for the old id is still set, and going back to sicNone below yields a different
  // id, so a CommandId read earlier must not be reused after a switch.
  EXPECT_TRUE(CommandIdPool->Bits(ownId));
  HWND window = form->Handle();
  previousProc = reinterpret_cast<WNDPROC>(SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordSysCommand)));
  close->Click();
  // The command is checked without pumping messages, so it must arrive during Click itself. The
  // old procedure goes back before the form is deleted.
  SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
  EXPECT_EQ(systemCommands, (std::vector<WPARAM>{SC_CLOSE}));
  close->SetSystemItem(sicNone);
  EXPECT_NE(close->CommandId(), SC_CLOSE);
  EXPECT_NE(close->CommandId(), ownId);
  EXPECT_FALSE(close->OnClick());
  delete form;
}

}  // namespace
