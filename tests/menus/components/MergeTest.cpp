// Main menus merged group by group, the merge and unmerge no-ops, the bar's
// redraw, the OLE shared menu, accelerator table and group widths.
#include <array>
#include <string>
#include <vector>

#include "ComponentFixtures.h"

namespace {

// The tests fill a host and a guest main menu on two forms from short lists of caption and group
// index, link them with Merge, and compare the texts of the host's native bar. A guest group takes
// the place of the host's group of the same index, and the link is kept on both root items, so
// each change has to update both ends. The later tests hand the merged or plain host to the OLE
// calls that build an accelerator table and a shared menu.
typedef std::vector<std::pair<std::string, int>> Entries;

class Merge : public ComponentTest {
 protected:
  // The member initialisers below have already run when this body starts, so both menus exist. New
  // styles are off so that the entries are plain text that EntryTexts can read back.
  Merge() {
    FHost->SetNewStyles(false);
    FGuest->SetNewStyles(false);
  }
  // The host bar's texts.
  std::string Bar() { return EntryTexts(FHost->GetHandle()); }

  TZORMainMenu* FHost = new TZORMainMenu(FForm);
  // Must stay declared before FGuest, whose initialiser uses it as owner.
  TForm* FChild = NewForm();
  TZORMainMenu* FGuest = new TZORMainMenu(FChild);
};

TEST_F(Merge, EntriesOfTheMergedMenuReplaceTheirGroups) {
  struct Case {
    Entries host;
    Entries guest;
    std::string bar;
  } cases[] = {
      {{{"File", 0}, {"Window", 5}, {"Help", 9}}, {{"MFile", 0}, {"MEdit", 1}}, "MFile|MEdit|Window|Help"},
      {{{"A", 2}, {"B", 2}, {"C", 4}}, {{"X", 2}}, "X|C"},
      {{{"Own", 0}, {"Last", 255}}, {{"Three", 3}}, "Own|Three|Last"},
  };
  // In the first row the guest's group 0 replaces File, and its group 1 goes between 0 and the
  // host's 5. In the second row the single X of group 2 replaces both A and B. In the third, group
  // 3 exists just in the guest and lands between 0 and 255.
  for (const Case& c : cases) {
    for (TZORMainMenu* menu : {FHost, FGuest})
      while (menu->Items()->Count() > 0) delete menu->Items()->Items(0);
    AddTop(FHost, c.host);
    AddTop(FGuest, c.guest);
    FHost->Merge(FGuest);
    EXPECT_EQ(Bar(), c.bar);
    EXPECT_EQ(FHost->Items()->MergedMenu(), FGuest->Items());
    EXPECT_EQ(FGuest->Items()->MergedInto(), FHost->Items());
    // The link is undone before the next round deletes the items of both menus.
    FHost->Merge(nullptr);
  }
}

TEST_F(Merge, MergeAndUnmergeNoOps) {
  AddTop(FHost, {{"File", 0}, {"Help", 9}});
  AddTop(FGuest, {{"Edit", 1}});
  auto* other = new TZORMainMenu(NewForm());
  other->SetNewStyles(false);
  FHost->Merge(FGuest);
  ASSERT_EQ(Bar(), "File|Edit|Help");
  // The same menu again changes nothing: no rebuild, the entries stay.
  const MENUITEMINFOA before = EntryInfo(FHost->GetHandle(), 1);
  // The text is changed natively, behind the menu's back. A rebuild would write "Edit" again, so
  // "marked" shows whether one took place.
  ModifyMenuA(FHost->GetHandle(), 1, MF_BYPOSITION | MF_STRING, before.wID, "marked");
  FHost->Merge(FGuest);
  EXPECT_EQ(Bar(), "File|marked|Help");
  // Unmerge acts just when it is given the menu that is merged at present; another menu or null
  // leaves link and bar untouched.
  FHost->Unmerge(other);
  FHost->Unmerge(nullptr);
  EXPECT_EQ(Bar(), "File|marked|Help");
  EXPECT_EQ(FHost->Items()->MergedMenu(), FGuest->Items());
  FHost->Unmerge(FGuest);
  EXPECT_EQ(Bar(), "File|Help");
  EXPECT_EQ(FGuest->Items()->MergedInto(), nullptr);
  // Merging another menu replaces the link; none removes any.
  AddTop(other, {{"Tools", 3}});
  FHost->Merge(FGuest);
  // Replacing the guest must also clear the back link of the previous one, or FGuest would go on
  // believing it is merged.
  FHost->Merge(other);
  EXPECT_EQ(Bar(), "File|Tools|Help");
  EXPECT_EQ(FGuest->Items()->MergedInto(), nullptr);
  FHost->Merge(nullptr);
  EXPECT_EQ(Bar(), "File|Help");
  EXPECT_EQ(other->Items()->MergedInto(), nullptr);
}

TEST_F(Merge, DisablingAMergedTopLevelEntryRebuildsTheHostsBar) {
  AddTop(FHost, {{"File", 0}});
  AddTop(FGuest, {{"Edit", 1}});
  TZORMenuItem* edit = FGuest->Items()->Items(0);
  // The child gives Edit a submenu, which the last check needs in order to see that a rebuild
  // attaches the same handle again.
  Add(edit, "Cut");
  FHost->Merge(FGuest);
  edit->SetEnabled(false);
  // For an entry with a submenu GetMenuState returns the flags in the low byte and the item count
  // in the high byte, so the flag has to be masked out.
  EXPECT_TRUE(GetMenuState(FHost->GetHandle(), 1, MF_BYPOSITION) & MF_GRAYED);
  edit->SetCaption("Changed");
  EXPECT_EQ(Bar(), "File|Changed");
  EXPECT_EQ(GetSubMenu(FHost->GetHandle(), 1), edit->GetHandle());
}

TEST_F(Merge, AMergedMenuDestroyedWhileMergedLeavesTheHost) {
  AddTop(FHost, {{"File", 0}, {"Help", 9}});
  AddTop(FGuest, {{"Edit", 1}});
  Add(FGuest->Items()->Items(0), "Cut");
  FHost->Merge(FGuest);
  // The host lives on, so the guest's destructor has to cut the link from the host's side;
  // otherwise the rebuild below would walk freed items.
  delete FGuest;
  EXPECT_EQ(FHost->Items()->MergedMenu(), nullptr);
  EXPECT_EQ(Bar(), "File|Help");
  FHost->Items()->RebuildHandle();  // walks only the host's own tree
  EXPECT_EQ(Bar(), "File|Help");
}

TEST_F(Merge, AutoMergeIsStoredAndAsksForARepaint) {
  EXPECT_FALSE(FHost->AutoMerge());
  MessageRecorder recorder(FForm->Handle());
  FHost->SetAutoMerge(true);
  EXPECT_TRUE(FHost->AutoMerge());
  EXPECT_EQ(recorder.Count(CM_MENUCHANGED), 1);
  FHost->SetAutoMerge(true);
  // Setting the value it already has sends no second message, so the count stays at 1.
  EXPECT_EQ(recorder.Count(CM_MENUCHANGED), 1);
}

TEST_F(Merge, TheOleMenuStandsInForTheBar) {
  HMENU bar = FHost->GetHandle();
  HMENU shared = CreateMenu();
  // The shared handle overrides what GetHandle returns, while the root keeps its own bar, so a
  // null handle brings the bar straight back.
  FHost->SetOle2MenuHandle(shared);
  EXPECT_EQ(FHost->GetHandle(), shared);
  EXPECT_EQ(FHost->Items()->CurrentHandle(), bar);
  FHost->SetOle2MenuHandle(nullptr);
  EXPECT_EQ(FHost->GetHandle(), bar);
  // The test created this handle and has already taken it out of the menu, so it can be destroyed
  // here.
  DestroyMenu(shared);
}

TEST_F(Merge, AcceleratorTableOfTheChosenGroups) {
  AddTop(FHost, {{"File", 0}});
  Add(FHost->Items()->Items(0), "Save", 0, scCtrl | 'S');
  AddTop(FGuest, {{"Edit", 1}});
  TZORMenuItem* edit = FGuest->Items()->Items(0);
  TZORMenuItem* cut = Add(edit, "Cut", 0, scCtrl | 'X');
  TZORMenuItem* special = Add(edit, "Special");
  TZORMenuItem* paste = Add(special, "Paste", 0, scCtrl | scShift | 'V');
  FHost->Merge(FGuest);

  HACCEL table = nullptr;
  int32_t count = -1;
  // Just group 1 is asked for. Save belongs to the host's group 0 and must be absent, while Cut
  // and the deeper Paste make up the count of 2.
  const std::array<int32_t, 1> editGroup = {1};
  FHost->GetOle2AcceleratorTable(table, count, editGroup);
  ASSERT_EQ(count, 2);
  ASSERT_NE(table, nullptr);
  // Room for more entries than expected, so that a surplus one would show in the number copied.
  ACCEL entries[4] = {};
  ASSERT_EQ(CopyAcceleratorTableA(table, entries, 4), 2);
  EXPECT_EQ(entries[0].fVirt, FVIRTKEY | FNOINVERT | FCONTROL);
  EXPECT_EQ(entries[0].key, 'X');
  EXPECT_EQ(entries[0].cmd, cut->CommandId());
  EXPECT_EQ(entries[1].fVirt, FVIRTKEY | FNOINVERT | FCONTROL | FSHIFT);
  EXPECT_EQ(entries[1].key, 'V');
  EXPECT_EQ(entries[1].cmd, paste->CommandId());
  // The caller owns the returned table and has to free it.
  DestroyAcceleratorTable(table);

  const std::array<int32_t, 1> noShortcuts = {7};
  // No top-level item has group 7. The call must overwrite the stale handle in table with null,
  // not just set the count to 0.
  FHost->GetOle2AcceleratorTable(table, count, noShortcuts);
  EXPECT_EQ(table, nullptr);
  EXPECT_EQ(count, 0);
}

TEST_F(Merge, SharedMenuWidthsAreCountedByGroupIndex) {
  AddTop(FHost, {{"File", 0}, {"View", 0}, {"Window", 4}});
  const std::array<int32_t, 3> groups = {0, 2, 4};
  std::array<int32_t, 6> widths = {9, 9, 9, 9, 9, 9};
  HMENU shared = CreateMenu();
  FHost->PopulateOle2Menu(shared, groups, widths);
  // The slot is the group index itself, not the position in groups: File and View give widths[0] =
  // 2, and Window gives widths[4] = 1. The 9s filled in beforehand show that the other slots are
  // reset to 0.
  EXPECT_EQ(widths, (std::array<int32_t, 6>{2, 0, 0, 0, 1, 0}));
  EXPECT_EQ(EntryTexts(shared), "File|View|Window");
  DestroyMenu(shared);
  // An invisible item is counted, though it gets no entry.
  Add(FHost->Items(), "Hidden", 4)->SetVisible(false);
  shared = CreateMenu();
  FHost->PopulateOle2Menu(shared, groups, widths);
  // Hidden raises widths[4] from 1 to 2, although the shared menu still has three entries.
  EXPECT_EQ(widths, (std::array<int32_t, 6>{2, 0, 0, 0, 2, 0}));
  EXPECT_EQ(EntryTexts(shared), "File|View|Window");
  DestroyMenu(shared);
}

TEST_F(Merge, SharedMenuIgnoresGroupsBeyondTheWidths) {
  AddTop(FHost, {{"File", 0}, {"Window", 4}});
  const std::array<int32_t, 2> groups = {0, 4};
  std::array<int32_t, 2> widths = {5, 5};
  HMENU shared = CreateMenu();
  FHost->PopulateOle2Menu(shared, groups, widths);
  // Group 4 has no slot in an array of two, so Window is left uncounted but still gets its entry.
  // Slot 1 is reset to 0.
  EXPECT_EQ(widths, (std::array<int32_t, 2>{1, 0}));
  EXPECT_EQ(EntryTexts(shared), "File|Window");
  DestroyMenu(shared);
}

}  // namespace
