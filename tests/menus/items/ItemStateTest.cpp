// Item state: the notification of each setter, radio groups, the one
// default entry, Break under NewStyles, image indexes, in-place updates of
// the native entry, the click and the layout queries.
#include <functional>
#include <string>

#include "ItemFixtures.h"
#include "ZORMenu.h"
#include "vcl/ImgList.h"
#include "win32/Emulation.h"
#include "win32/WinUser.h"

namespace {

// Most tests here attach a ChangeLog to an item, call a setter and compare both the new state and
// the notifications, where each flag tells whether a rebuild was asked for. Table-driven cases
// cover the plain setters and the three image indexes. Fixtures then build small trees for radio
// groups and for entries with a native menu. The remaining tests check the click, measuring, image
// and menu-bar queries. Items belong to the fixture's form, and the logs come from NewLog so that
// they outlive them.
struct SetterCase {
  const char* name;
  std::function<void(TZORMenuItem*)> set;
  std::vector<bool> flags;         // notifications of a detached item
  std::vector<bool> flagsLoading;  // the same while the item loads
};

void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class SetterNotification : public ItemTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(SetterNotification, Flags) {
  // Each pass takes a fresh item, so the second one does not meet a value the first has already
  // set.
  for (bool loading : {false, true}) {
    SCOPED_TRACE(loading ? "loading" : "normal");
    TZORMenuItem* item = NewItem();
    if (loading) item->IncludeState(csLoading);
    ChangeLog& log = NewLog();
    // Attached after the loading state is set, so the log holds only what the setter under test
    // causes.
    item->SetOnChange(log.Handler());
    GetParam().set(item);
    // The length matters as much as the values: {} means no call at all, {false} one call without
    // a rebuild. SetCaption("Open") gives {true} normally and {false} while loading, whereas
    // SetVisible(false) gives {true} both times.
    EXPECT_EQ(log.Flags(), loading ? GetParam().flagsLoading : GetParam().flags);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SetterNotification,
    ::testing::Values(
        SetterCase{"Caption", [](TZORMenuItem* i) { i->SetCaption("Open"); }, {true}, {false}},
        SetterCase{"CaptionSame", [](TZORMenuItem* i) { i->SetCaption(""); }, {}, {}},
        SetterCase{"Break", [](TZORMenuItem* i) { i->SetBreak(mbBreak); }, {true}, {false}},
        SetterCase{"Checked", [](TZORMenuItem* i) { i->SetChecked(true); }, {}, {}},
        SetterCase{"Default", [](TZORMenuItem* i) { i->SetDefault(true); }, {true}, {false}},
        SetterCase{"Enabled", [](TZORMenuItem* i) { i->SetEnabled(false); }, {false}, {false}},
        SetterCase{"EnabledSame", [](TZORMenuItem* i) { i->SetEnabled(true); }, {}, {}},
        SetterCase{"RadioItem", [](TZORMenuItem* i) { i->SetRadioItem(true); }, {true}, {false}},
        SetterCase{"ShortCutSameStillNotifies", [](TZORMenuItem* i) { i->SetShortCut(0); }, {true}, {false}},
        SetterCase{"Visible", [](TZORMenuItem* i) { i->SetVisible(false); }, {true}, {true}},
        SetterCase{"VisibleSame", [](TZORMenuItem* i) { i->SetVisible(true); }, {}, {}},
        SetterCase{"DividerSameStillNotifies", [](TZORMenuItem* i) { i->SetDivider(false); }, {true}, {false}},
        SetterCase{"SystemItem", [](TZORMenuItem* i) { i->SetSystemItem(sicClose); }, {true}, {true}},
        SetterCase{"SystemItemSame", [](TZORMenuItem* i) { i->SetSystemItem(sicNone); }, {}, {}},
        SetterCase{"HintHelpAndEventsAreFields",
                   [](TZORMenuItem* i) {
                     // Five setters run in one case, and together they must cause no notification.
                     i->SetHint("Opens|Opens a file");
                     i->SetHelpContext(7);
                     i->SetOnClick(TNotifyEvent([](TObject*) {}));
                     i->SetOnSelect(TNotifyEvent([](TObject*) {}));
                   },
                   {},
                   {}}),
    [](const ::testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

// A setter and its matching getter as member pointers, so that one test body serves all three
// indexes.
struct IndexSetter {
  const char* name;
  void (TZORMenuItem::*set)(int32_t);
  int32_t (TZORMenuItem::*get)() const;
};

void PrintTo(const IndexSetter& c, std::ostream* os) { *os << c.name; }

class ImageIndexSetters : public ItemTest, public ::testing::WithParamInterface<IndexSetter> {};

// Setting 4 twice gives two calls, as an equal value is not filtered out. Then -2 changes nothing
// and the count stays at 2, while -1 is stored and brings it to 3.
TEST_P(ImageIndexSetters, MinusTwoIsIgnoredMinusOneClearsSameValueNotifiesAgain) {
  TZORMenuItem* item = NewItem();
  ChangeLog& log = NewLog();
  item->SetOnChange(log.Handler());
  auto set = [&](int32_t v) { (item->*GetParam().set)(v); };
  auto get = [&] { return (item->*GetParam().get)(); };
  EXPECT_EQ(get(), -1);
  set(4);
  set(4);
  EXPECT_EQ(log.Calls.size(), 2u);
  set(-2);
  EXPECT_EQ(get(), 4);
  EXPECT_EQ(log.Calls.size(), 2u);
  set(-1);
  EXPECT_EQ(get(), -1);
  EXPECT_EQ(log.Calls.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Three, ImageIndexSetters,
                         ::testing::Values(IndexSetter{"ImageIndex", &TZORMenuItem::SetImageIndex,
                                                       &TZORMenuItem::ImageIndex},
                                           IndexSetter{"CheckedIndex", &TZORMenuItem::SetCheckedIndex,
                                                       &TZORMenuItem::CheckedIndex},
                                           IndexSetter{"DisabledImageIndex", &TZORMenuItem::SetDisabledImageIndex,
                                                       &TZORMenuItem::DisabledImageIndex}),
                         [](const ::testing::TestParamInfo<IndexSetter>& info) {
                           // GoogleTest appends this to the test's name, so the names must be
                           // unique and made of letters and digits only.
                           return std::string(info.param.name);
                         });

TEST_F(ItemTest, InitialValues) {
  TZORMenuItem* item = NewItem();
  EXPECT_TRUE(item->Enabled());
  EXPECT_TRUE(item->Visible());
  EXPECT_FALSE(item->Checked());
  EXPECT_EQ(item->Break(), mbNone);
  EXPECT_EQ(item->SystemItem(), sicNone);
  EXPECT_EQ(item->CheckedIndex(), -1);
  EXPECT_EQ(item->DisabledImageIndex(), -1);
  EXPECT_EQ(item->Caption(), "");
  EXPECT_EQ(item->ShortCut(), 0);
  EXPECT_NE(item->SubMenuDetails(), nullptr);
  EXPECT_NE(item->AsBitmapItem(), nullptr);
  // The submenu details point back to the item that owns them.
  EXPECT_EQ(item->SubMenuDetails()->MenuItem(), item);
}

// Three radio siblings: A and B in group 1, C in group 2.
class RadioGroup : public ItemTest {
 protected:
  // All three become radio items while they still share group 0. That is harmless, since none is
  // checked yet; the groups are split afterwards.
  void SetUp() override {
    for (TZORMenuItem*& item : FItems) {
      item = NewItem();
      FParent->Add(item);
      item->SetRadioItem(true);
    }
    FItems[0]->SetGroupIndex(1);
    FItems[1]->SetGroupIndex(1);
    FItems[2]->SetGroupIndex(2);
  }
  std::vector<bool> CheckedStates() const {
    return {FItems[0]->Checked(), FItems[1]->Checked(), FItems[2]->Checked()};
  }
  // NewItem can be used in this initializer because the base class, with the form that owns the
  // items, is constructed first.
  TZORMenuItem* FParent = NewItem();
  TZORMenuItem* FItems[3] = {};
};

TEST_F(RadioGroup, CheckingOneUnchecksItsGroupOnly) {
  FItems[1]->SetChecked(true);
  FItems[2]->SetChecked(true);
  FItems[0]->SetChecked(true);
  // B and C were checked first. Checking A clears B, which shares group 1, and leaves C in group 2
  // alone. Checking A again must neither toggle it nor disturb the others.
  EXPECT_EQ(CheckedStates(), (std::vector<bool>{true, false, true}));
  FItems[0]->SetChecked(true);
  EXPECT_EQ(CheckedStates(), (std::vector<bool>{true, false, true}));
}

TEST_F(RadioGroup, BecomingARadioItemWhileCheckedUnchecksTheGroup) {
  FItems[1]->SetChecked(true);
  FItems[0]->SetRadioItem(false);
  FItems[0]->SetChecked(true);  // a plain check leaves B alone
  EXPECT_EQ(CheckedStates(), (std::vector<bool>{true, true, false}));
  // A and B are both checked at this point, which is possible only because A was a plain item.
  // Turning A back into a radio item makes it clear B, just as checking it would.
  FItems[0]->SetRadioItem(true);
  EXPECT_EQ(CheckedStates(), (std::vector<bool>{true, false, false}));
  FItems[0]->SetChecked(false);
  FItems[1]->SetChecked(true);
  FItems[0]->SetRadioItem(false);
  FItems[0]->SetRadioItem(true);  // unchecked: no sibling changes
  EXPECT_EQ(CheckedStates(), (std::vector<bool>{false, true, false}));
}

// B shares A's group number but is no longer a radio item, so checking A must pass it over.
TEST_F(RadioGroup, NonRadioSiblingsKeepTheirChecks) {
  FItems[1]->SetRadioItem(false);
  FItems[1]->SetChecked(true);
  FItems[0]->SetChecked(true);
  EXPECT_EQ(CheckedStates(), (std::vector<bool>{true, true, false}));
}

TEST_F(ItemTest, OneDefaultPerSubmenuAndOnlyTheNewDefaultNotifies) {
  TZORMenuItem* parent = ParentWithGroups({0, 0});
  TZORMenuItem* first = parent->Items(0);
  TZORMenuItem* second = parent->Items(1);
  // Made the default before any handler is attached, so the logs hold only what the change of
  // default causes. The first item then loses its mark without a call of its own.
  first->SetDefault(true);
  ChangeLog& firstLog = NewLog();
  ChangeLog& secondLog = NewLog();
  first->SetOnChange(firstLog.Handler());
  second->SetOnChange(secondLog.Handler());
  second->SetDefault(true);
  EXPECT_FALSE(first->Default());
  EXPECT_TRUE(second->Default());
  EXPECT_TRUE(firstLog.Calls.empty());
  EXPECT_EQ(secondLog.Flags(), (std::vector<bool>{true}));
}

TEST_F(ItemTest, BreakIsRefusedInOwnerDrawnMenus) {
  auto* menu = new TZORPopupMenu(&FOwner);
  TZORMenuItem* item = NewItem();
  menu->Items()->Add(item);
  ChangeLog& log = NewLog();
  item->SetOnChange(log.Handler());
  item->SetBreak(mbBarBreak);
  EXPECT_EQ(item->Break(), mbNone);
  // The refused value is not stored, but the setter still notifies once, with a rebuild.
  EXPECT_EQ(log.Flags(), (std::vector<bool>{true}));
  // With NewStyles off the same call is accepted. The detached item below has no menu that could
  // refuse the break.
  menu->SetNewStyles(false);
  item->SetBreak(mbBarBreak);
  EXPECT_EQ(item->Break(), mbBarBreak);
  TZORMenuItem* detached = NewItem();
  detached->SetBreak(mbBreak);
  EXPECT_EQ(detached->Break(), mbBreak);
}

TEST_F(ItemTest, ClickRunsOnClickOnlyWhenEnabled) {
  TZORMenuItem* item = NewItem();
  std::vector<TObject*> senders;
  item->SetOnClick(TNotifyEvent([&](TObject* s) { senders.push_back(s); }));
  item->Click();
  item->SetEnabled(false);
  item->Click();
  // Two clicks and one sender: the click made while the item was disabled did not reach the
  // handler.
  ASSERT_EQ(senders.size(), 1u);
  EXPECT_EQ(senders[0], item);
  NewItem()->Click();  // no handler: nothing
}

TEST_F(ItemTest, GetSubSizeCountsVisibleChildren) {
  TZORMenuItem* parent = ParentWithGroups({0, 0, 0});
  const int sizes[3][2] = {{100, 18}, {140, 18}, {80, 8}};
  for (int i = 0; i < 3; ++i) {
    parent->Items(i)->SetMeasuredWidth(sizes[i][0]);
    parent->Items(i)->SetMeasuredHeight(sizes[i][1]);
  }
  parent->Items(1)->SetVisible(false);
  // The middle child is hidden, so its width of 140 does not count. The widest visible child is
  // 100 and the result is 20 more; the heights add up as 18 + 8 = 26. Without visible children the
  // result is (0, 0), so the extra 20 is not added then.
  EXPECT_EQ(parent->GetSubSize(), TPoint(120, 26));
  EXPECT_EQ(NewItem()->GetSubSize(), TPoint(0, 0));
  for (int i = 0; i < 3; ++i) parent->Items(i)->SetVisible(false);
  EXPECT_EQ(parent->GetSubSize(), TPoint(0, 0));
}

// True only for direct children of a main menu's root: not for the root itself, not for an item
// one level deeper, and not for a popup's entries.
TEST_F(ItemTest, ValidateTypeIsTrueForMenuBarEntriesOnly) {
  auto* mainMenu = new TZORMainMenu(&FOwner);
  auto* popup = new TZORPopupMenu(&FOwner);
  TZORMenuItem* barEntry = NewItem();
  TZORMenuItem* deeper = NewItem();
  TZORMenuItem* popupEntry = NewItem();
  mainMenu->Items()->Add(barEntry);
  barEntry->Add(deeper);
  popup->Items()->Add(popupEntry);
  EXPECT_TRUE(barEntry->ValidateType());
  EXPECT_FALSE(deeper->ValidateType());
  EXPECT_FALSE(popupEntry->ValidateType());
  EXPECT_FALSE(mainMenu->Items()->ValidateType());
  EXPECT_EQ(deeper->GetZORMenu(), mainMenu);
  EXPECT_EQ(NewItem()->GetZORMenu(), nullptr);
}

TEST_F(ItemTest, ImageQueriesNeedTheMenusImages) {
  auto* popup = new TZORPopupMenu(&FOwner);
  auto* images = new TImageList(&FOwner);
  TZORMenuItem* top = NewItem();
  TZORMenuItem* withImage = NewItem();
  TZORMenuItem* plain = NewItem();
  popup->Items()->Add(top);
  top->Add(withImage);
  top->Add(plain);
  // A disabled-image index alone is enough for the item to count as having an image, but only once
  // the menu has an image list.
  withImage->SetDisabledImageIndex(0);
  EXPECT_FALSE(withImage->HasImage());
  popup->SetImages(images);
  EXPECT_TRUE(withImage->HasImage());
  EXPECT_FALSE(plain->HasImage());
  // The answer concerns the whole submenu: plain has no image of its own, but its sibling does, so
  // the column is needed for both.
  EXPECT_TRUE(plain->ImageInMenuNoRoot());
  EXPECT_FALSE(top->ImageInMenuNoRoot());  // no image among the top-level entries
  delete images;                           // the menu forgets the freed list
  EXPECT_EQ(popup->Images(), nullptr);
  EXPECT_FALSE(withImage->HasImage());
}

TEST_F(ItemTest, MenuBarEntriesNeverGetAnImageColumn) {
  auto* mainMenu = new TZORMainMenu(&FOwner);
  auto* images = new TImageList(&FOwner);
  mainMenu->SetImages(images);
  TZORMenuItem* barEntry = NewItem();
  mainMenu->Items()->Add(barEntry);
  barEntry->SetImageIndex(1);
  // The entry does have an image; only the column is refused, because the entry sits directly on
  // the bar.
  EXPECT_TRUE(barEntry->HasImage());
  EXPECT_FALSE(barEntry->ImageInMenuNoRoot());
}

// A submenu with a native menu: checks and greying happen in place.
class NativeEntry : public ItemTest {
 protected:
  // The children are added before the handle is requested, so their entries are in the native menu
  // when a test starts changing them.
  void SetUp() override {
    FParent->Add(FPlain);
    FParent->Add(FWithChildren);
    FWithChildren->Add(NewItem());
    ASSERT_NE(FParent->GetHandle(), nullptr);
  }
  // Looks the entry up by command identifier, so it does not depend on the item's position in the
  // menu.
  UINT State(TZORMenuItem* item) { return GetMenuState(FParent->GetHandle(), item->CommandId(), MF_BYCOMMAND); }

  TZORMenuItem* FParent = NewItem();
  TZORMenuItem* FPlain = NewItem();
  TZORMenuItem* FWithChildren = NewItem();
};

TEST_F(NativeEntry, CheckedUpdatesTheEntryInPlaceWithoutNotification) {
  ChangeLog& log = NewLog();
  FPlain->SetOnChange(log.Handler());
  FPlain->SetChecked(true);
  EXPECT_TRUE(State(FPlain) & MF_CHECKED);
  FPlain->SetChecked(false);
  EXPECT_FALSE(State(FPlain) & MF_CHECKED);
  // The native entry has followed both changes, so no notification is needed to bring it up to
  // date.
  EXPECT_TRUE(log.Calls.empty());
}

TEST_F(NativeEntry, DisablingAPlainEntryGreysItInPlace) {
  ChangeLog& log = NewLog();
  FPlain->SetOnChange(log.Handler());
  FPlain->SetEnabled(false);
  EXPECT_EQ(State(FPlain) & (MF_DISABLED | MF_GRAYED), UINT(MF_DISABLED | MF_GRAYED));
  // One call with false: the handler learns of the change, but no rebuild is asked for because the
  // entry was already greyed.
  EXPECT_EQ(log.Flags(), (std::vector<bool>{false}));
}

TEST_F(NativeEntry, DisablingAnEntryWithASubmenuRebuildsOnWindowsNTOnly) {
  ChangeLog& log = NewLog();
  FWithChildren->SetOnChange(log.Handler());
  FWithChildren->SetEnabled(false);
  // The first change ran under the platform in force at the start and asked for a rebuild. After
  // the switch to the Windows 95 family the second change notifies without one, giving {true,
  // false}.
  Emu::SetPlatform(VER_PLATFORM_WIN32_WINDOWS);
  FWithChildren->SetEnabled(true);
  EXPECT_EQ(log.Flags(), (std::vector<bool>{true, false}));
}

}  // namespace
