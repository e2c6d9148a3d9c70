// The Menu Builder window: what it shows after opening, its controls, its
// node images, its refresh after modifications, and its life (one window,
// replaced for another menu, closed with its menu or any designed form).
#include "DesignFixtures.h"
#include "ZORMenuConst.h"

namespace design_test {
namespace {

using BuilderWindowTest = DesignTest;

// With no items there is nothing for a first-item selection, so the root stands in. Its data is
// null because it stands for the menu itself and not for an item, which is why the designer's
// selection is the menu. INTopMenuItem is still set, to the menu's own Items object.
TEST_F(BuilderWindowTest, AnEmptyMenuShowsOnlyTheRootNodeSelectedOnActivation) {
  OpenBuilder();
  ASSERT_NE(Builder(), nullptr);
  EXPECT_EQ(MenuOwner, Menu);
  EXPECT_EQ(INTopMenuItem, Menu->Items());
  EXPECT_EQ(Tree()->Items()->Count(), 1);
  EXPECT_EQ(Root()->Text(), "ZORMainMenu1");
  EXPECT_EQ(Root()->Data(), nullptr);
  EXPECT_EQ(Root()->ImageIndex(), -1);
  EXPECT_EQ(Root()->SelectedIndex(), -1);
  EXPECT_EQ(Tree()->Selected(), Root());
  EXPECT_EQ(Selection(), std::vector<TComponent*>{Menu});
}

// TreeText walks collapsed nodes too, so the text proves the structure but not what is expanded.
// The later checks do that: Help is visible under the expanded root, while Open is hidden because
// its parent File is collapsed.
TEST_F(BuilderWindowTest, ItemsShowOneLevelExpandedAndTheFirstItemSelected) {
  BuildThreeLevels();
  OpenBuilder();
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Recent(One,Two),Save),Edit(Cut),Help)");
  // The comparison begins with the children, so the root's null data and its text, the menu's
  // name, do not count as mismatches.
  EXPECT_TRUE(NodesMatchItems(Root(), Menu->Items()));
  EXPECT_TRUE(Root()->Expanded());
  EXPECT_FALSE(NodeOf(File)->Expanded());
  EXPECT_FALSE(NodeOf(Recent)->Expanded());
  EXPECT_TRUE(NodeOf(Help)->IsVisible());
  EXPECT_FALSE(NodeOf(Open)->IsVisible());
  EXPECT_EQ(Tree()->Selected(), NodeOf(File));
  EXPECT_EQ(Selection(), std::vector<TComponent*>{File});
}

TEST_F(BuilderWindowTest, WindowAndControlsAreLaidOutAsTheToolWindow) {
  OpenBuilder();
  TZORMenuBuilder* b = Builder();
  EXPECT_EQ(b->Name(), "ZORMenuDsgnWnd");
  // The owner is Application and not the designed form, so the window does not go away with that
  // form by ownership. The closing tests below cover how it goes instead.
  EXPECT_EQ(b->Owner(), Application);
  EXPECT_EQ(b->BorderStyle(), bsToolWindow);
  EXPECT_EQ(b->Position(), poScreenCenter);
  EXPECT_TRUE(b->KeyPreview());
  EXPECT_EQ(b->Width(), 320);
  EXPECT_EQ(b->Height(), 240);
  EXPECT_EQ(b->Caption(), "");
  EXPECT_FALSE(b->ShowHint());
  EXPECT_FALSE(b->ParentShowHint());
  EXPECT_FALSE(Tree()->ShowHint());
  EXPECT_FALSE(Tree()->ParentShowHint());
  EXPECT_TRUE(b->Visible());
  EXPECT_EQ(b->ButtonPanel()->Align(), alTop);
  EXPECT_EQ(b->ButtonPanel()->Height(), 35);
  EXPECT_EQ(b->ButtonPanel()->BevelOuter(), bvNone);
  EXPECT_EQ(Tree()->Align(), alClient);
  EXPECT_FALSE(Tree()->HideSelection());
  EXPECT_FALSE(Tree()->ReadOnly());
  EXPECT_FALSE(Tree()->ParentFont());
  EXPECT_EQ(Tree()->PopupMenu(), b->TreePopup());
  struct {
    TBitBtn* Button;
    int32_t Left;
    const char* Caption;
  } const buttons[] = {{b->AddButton(), 4, "&Add"},
                       {b->InsertButton(), 80, "&Insert"},
                       {b->DeleteButton(), 156, "&Delete"},
                       {b->TestButton(), 232, "&Test"}};
  for (const auto& e : buttons) {
    EXPECT_EQ(e.Button->Parent(), b->ButtonPanel());
    // Each button is 75 wide and 25 high, and the left edges are 76 apart, which leaves a gap of
    // one pixel: Add covers 4 to 79 and Insert starts at 80. The last one ends at 232 + 75 = 307,
    // inside the window width of 320. A new caption or button has to fit this row.
    EXPECT_EQ(e.Button->BoundsRect(), TRect(e.Left, 4, e.Left + 75, 29)) << e.Caption;
    EXPECT_EQ(e.Button->Caption(), e.Caption);
    EXPECT_TRUE(e.Button->OnClick());
  }
  const std::vector<std::string> popup{"&Add a new menuitem", "&Insert a new menuitem", "&Delete selected item",
                                       "-", "A&bout the Menus"};
  TMenuItem* items = b->TreePopup()->Items();
  ASSERT_EQ(items->Count(), 5);
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(items->Items(i)->Caption(), popup[i]);
    EXPECT_EQ(items->Items(i)->Owner(), nullptr);
    // Index 3 is the "-" separator, the one entry that must have no click handler.
    EXPECT_EQ(static_cast<bool>(items->Items(i)->OnClick()), i != 3);
  }
}

// The tree must own a separate font object with equal values. Sharing the menu's object would tie
// the two lifetimes together, and a later change to the menu's font is expected to reach the tree
// through a refresh.
TEST_F(BuilderWindowTest, TheTreeTakesACopyOfTheMenuFont) {
  Menu->MenuFont()->SetName("Courier New");
  Menu->MenuFont()->SetSize(12);
  OpenBuilder();
  EXPECT_NE(Tree()->Font(), Menu->MenuFont());
  EXPECT_EQ(Tree()->Font()->Name(), "Courier New");
  EXPECT_EQ(Tree()->Font()->Size(), 12);
}

// ---------------------------------------------------------------- node images

struct ImageCase {
  // One item state and the node picture it must give. An index of -1 means that the item has no
  // image for that state.
  const char* Name;
  bool Enabled, Checked;
  int32_t ImageIndex, CheckedIndex, DisabledIndex;
  int32_t Expected;
};

// GoogleTest finds this function by argument lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.Name; }

class NodeImageTest : public DesignTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(NodeImageTest, ImageFollowsTheItemState) {
  // The cases fix an order of choice. A disabled item uses its disabled image if it has one, then
  // a checked item its checked image if it has one, and otherwise the plain image index is taken.
  // For example, disabled and checked with indexes 0, 1, -1 skips the missing disabled image and
  // gives 1, while the same item with 0, 1, 2 gives 2.
  const ImageCase& c = GetParam();
  GiveMenuImages(Menu);
  TZORMenuItem* item = AddItem(Menu->Items(), "Item");
  item->SetEnabled(c.Enabled);
  item->SetChecked(c.Checked);
  item->SetImageIndex(c.ImageIndex);
  item->SetCheckedIndex(c.CheckedIndex);
  item->SetDisabledImageIndex(c.DisabledIndex);
  // The state is complete before the window opens, so this covers the pictures given when the
  // nodes are made. Changes made afterwards are covered by the refresh tests.
  OpenBuilder();
  EXPECT_EQ(Tree()->Images(), Menu->Images());
  EXPECT_EQ(NodeOf(item)->ImageIndex(), c.Expected);
  // A tree view draws a selected node with SelectedIndex, so both indexes must agree or the
  // picture would change on selection.
  EXPECT_EQ(NodeOf(item)->SelectedIndex(), c.Expected);
  EXPECT_EQ(Root()->ImageIndex(), -1);
}

// The last argument turns each case's name into part of the test's name. GoogleTest needs these to
// be unique and made of letters and digits, so a new case must follow that.
INSTANTIATE_TEST_SUITE_P(States, NodeImageTest,
                         ::testing::Values(ImageCase{"Plain", true, false, 0, 1, 2, 0},
                                           ImageCase{"Disabled", false, false, 0, 1, 2, 2},
                                           ImageCase{"DisabledWithoutImage", false, false, 0, 1, -1, 0},
                                           ImageCase{"DisabledAndChecked", false, true, 0, 1, 2, 2},
                                           ImageCase{"DisabledCheckedNoDisabledImage", false, true, 0, 1, -1, 1},
                                           ImageCase{"Checked", true, true, 0, 1, 2, 1},
                                           ImageCase{"CheckedWithoutImage", true, true, 3, -1, 2, 3},
                                           ImageCase{"NoImage", true, false, -1, 1, 2, -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// An image index on the item is not enough: without a list on the menu the node keeps -1 instead
// of taking over the 2.
TEST_F(BuilderWindowTest, WithoutAnImageListNodesKeepNoImage) {
  TZORMenuItem* item = AddItem(Menu->Items(), "Item");
  item->SetImageIndex(2);
  OpenBuilder();
  EXPECT_EQ(Tree()->Images(), nullptr);
  EXPECT_EQ(NodeOf(item)->ImageIndex(), -1);
}

// A click in the tree must also move the designer's selection, so that the object inspector
// follows. The root has no item in its data and so selects the menu component.
TEST_F(BuilderWindowTest, SelectingANodeKeepsItsPictureAndShowsItsItem) {
  GiveMenuImages(Menu);
  BuildThreeLevels();
  Edit->SetImageIndex(1);
  OpenBuilder();
  ClickNode(NodeOf(Edit));
  EXPECT_EQ(Tree()->Selected(), NodeOf(Edit));
  EXPECT_EQ(NodeOf(Edit)->SelectedIndex(), 1);
  EXPECT_EQ(Selection(), std::vector<TComponent*>{Edit});
  ClickNode(Root());
  EXPECT_EQ(Selection(), std::vector<TComponent*>{Menu});
}

// ---------------------------------------------------------------- refresh

TEST_F(BuilderWindowTest, ModificationsRenewTextsImagesAndFontButNotTheRootText) {
  // The images and the disabled index are set up before opening, so that disabling Open later has
  // a different picture, 3 instead of 0, to switch to.
  GiveMenuImages(Menu);
  BuildThreeLevels();
  Open->SetImageIndex(0);
  Open->SetDisabledImageIndex(3);
  OpenBuilder();
  Open->SetCaption("&Open...");
  Open->SetEnabled(false);
  Menu->MenuFont()->SetSize(14);
  Menu->SetName("BarMenu");
  EXPECT_EQ(NodeOf(Open)->Text(), "Open");  // nothing reported yet
  // The setters above change the objects without telling the designer. Modified is the report that
  // makes the builder read captions, states and font again.
  Designer->Modified();
  EXPECT_EQ(NodeOf(Open)->Text(), "&Open...");
  EXPECT_EQ(NodeOf(Open)->ImageIndex(), 3);
  EXPECT_EQ(Tree()->Font()->Size(), 14);
  // The menu is called BarMenu by now, but the root keeps the name it was given when the window
  // opened.
  EXPECT_EQ(Root()->Text(), "ZORMainMenu1");
}

TEST_F(BuilderWindowTest, InspectorChangesReachTheNodes) {
  BuildThreeLevels();
  OpenBuilder();
  Designer->SelectComponent(Save);
  // No explicit call to Modified is needed here: setting a value through the inspector is itself
  // enough to refresh the node.
  Designer->Inspector()->SetValue("Caption", "Save &as");
  EXPECT_EQ(NodeOf(Save)->Text(), "Save &as");
}

TEST_F(BuilderWindowTest, AnItemDestroyedByOtherMeansLosesItsNodes) {
  BuildThreeLevels();
  OpenBuilder();
  // The node pointer is kept to show that File's node survives. The deletion takes out the nodes
  // concerned and does not rebuild the tree, which would lose expansion and selection.
  TTreeNode* file = NodeOf(File);
  // The node about to vanish is made the selected one, the harder case, since the tree must also
  // let go of its selection. Its children One and Two disappear along with it.
  Tree()->SetSelected(NodeOf(Recent));
  Designer->DeleteComponent(Recent);
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Save),Edit(Cut),Help)");
  EXPECT_TRUE(NodesMatchItems(Root(), Menu->Items()));
  EXPECT_EQ(NodeOf(File), file);
  // A refresh reads only items that exist.
  Designer->Modified();
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Save),Edit(Cut),Help)");
}

// ---------------------------------------------------------------- one window

TEST_F(BuilderWindowTest, OpeningForTheSameMenuKeepsTheWindowAndItsState) {
  BuildThreeLevels();
  OpenBuilder();
  TZORMenuBuilder* first = Builder();
  // Expanding File makes Save's label visible, so that the click can reach it. It also moves the
  // window away from its opening state, File collapsed and selected, so a rebuilt tree would fail
  // the checks below.
  NodeOf(File)->Expand(false);
  ClickNode(NodeOf(Save));
  // The Items editor opens the same window.
  Designer->SelectComponent(Menu);
  Designer->Inspector()->Edit("Items");
  Emu::Pump();
  EXPECT_EQ(Builder(), first);
  EXPECT_TRUE(NodeOf(File)->Expanded());
  EXPECT_EQ(Tree()->Selected(), NodeOf(Save));
  EXPECT_EQ(Builder()->Designer(), Designer);
}

TEST_F(BuilderWindowTest, OpeningForAnotherMenuReplacesTheWindow) {
  BuildThreeLevels();
  OpenBuilder();
  auto* popup = As<TZORPopupMenu>(Designer->CreateComponent(__classid(TZORPopupMenu), nullptr, 0, 0, 0, 0));
  TZORMenuItem* copy = AddItem(popup->Items(), "Copy");
  TComponent* first = Builder();
  // The name is copied now because the first window may not be read after the second opening,
  // which frees it.
  const std::string firstName = first->Name();
  OpenBuilder(popup);
  ASSERT_NE(Builder(), nullptr);
  EXPECT_EQ(Application->FindComponent(firstName), Builder());  // the old one is gone
  EXPECT_EQ(MenuOwner, popup);
  EXPECT_EQ(INTopMenuItem, popup->Items());
  EXPECT_EQ(TreeText(), "ZORPopupMenu1(Copy)");
  EXPECT_EQ(Selection(), std::vector<TComponent*>{copy});
  int builders = 0;
  // Application owns the builders, so counting its components would reveal an old window that was
  // left behind under another name.
  for (int32_t i = 0; i < Application->ComponentCount(); ++i)
    builders += Application->Components(i)->Is<TZORMenuBuilder>();
  EXPECT_EQ(builders, 1);
}

TEST_F(BuilderWindowTest, DeletingTheMenuClosesTheBuilder) {
  BuildThreeLevels();
  OpenBuilder();
  Designer->DeleteComponent(Menu);
  // MenuOwner is cleared at once, while the window lives on until its messages are pumped. Code
  // running in between must not take a non-null ZORMenuBuilder as a sign that there is still a
  // menu.
  EXPECT_EQ(MenuOwner, nullptr);
  EXPECT_NE(ZORMenuBuilder, nullptr);  // released: freed once the message is handled
  Emu::Pump();
  EXPECT_EQ(ZORMenuBuilder, nullptr);
}

TEST_F(BuilderWindowTest, ClosingAnyDesignedFormClosesTheBuilder) {
  BuildThreeLevels();
  OpenBuilder();
  // This form has no menu and no link to the builder, and still its closing must end the builder.
  auto* other = new TForm(Application);
  auto* otherDesigner = new TFormDesigner(other);
  otherDesigner->CloseForm();
  EXPECT_EQ(MenuOwner, nullptr);
  Emu::Pump();
  EXPECT_EQ(ZORMenuBuilder, nullptr);
  delete otherDesigner;
}

TEST_F(BuilderWindowTest, ClosingTheMenusFormClosesTheBuilderWithoutTouchingItems) {
  BuildThreeLevels();
  OpenBuilder();
  Designer->CloseForm();
  // TearDown deletes Form, and deleting a null pointer does nothing, so clearing it here keeps the
  // closed form from being deleted a second time.
  Form = nullptr;
  EXPECT_EQ(MenuOwner, nullptr);
  Emu::Pump();
  EXPECT_EQ(ZORMenuBuilder, nullptr);
}

TEST_F(BuilderWindowTest, TheCloseBoxFreesTheWindowAndTheNextOpeningMakesANewOne) {
  OpenBuilder();
  // SendMessage returns after the window has handled the message, so MenuOwner can be checked
  // before any pumping.
  SendMessageA(Builder()->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(MenuOwner, nullptr);
  Emu::Pump();
  EXPECT_EQ(ZORMenuBuilder, nullptr);
  OpenBuilder();
  ASSERT_NE(ZORMenuBuilder, nullptr);
  EXPECT_EQ(MenuOwner, Menu);
}

TEST_F(BuilderWindowTest, ReopeningWhileClosingMakesANewWindowAtOnce) {
  OpenBuilder();
  TZORMenuBuilder* first = Builder();
  first->Close();  // released, not yet freed
  EXPECT_EQ(ZORMenuBuilder, first);
  OpenBuilder();
  EXPECT_NE(ZORMenuBuilder, nullptr);
  EXPECT_EQ(MenuOwner, Menu);
  EXPECT_EQ(Root()->Text(), "ZORMainMenu1");
  Emu::Pump();  // the old window's release finds nothing
  // The end of the old window must not reset the global variable, which by now points to its
  // successor.
  EXPECT_NE(ZORMenuBuilder, nullptr);
}

TEST_F(BuilderWindowTest, ActivationClosesAFormNamedMenuBuilder) {
  auto* old = new TForm(Application);
  old->SetName("MenuBuilder");
  old->Show();
  bool closed = false;
  // The handler writes to a local variable by reference, so the form has to be deleted before this
  // test returns.
  old->SetOnClose(TCloseEvent([&](TObject*, TCloseAction&) { closed = true; }));
  OpenBuilder();
  EXPECT_TRUE(closed);
  // Closing a form hides it by default and does not free it, so the test still has to delete it.
  delete old;
}

TEST_F(BuilderWindowTest, AMenuBuilderThatIsNoFormMakesActivationFail) {
  auto* stranger = new TComponent(Application);
  stranger->SetName("MenuBuilder");
  // The component is found by its name and then cast to a form. The failed cast does not leave
  // OpenBuilder as an exception but ends up in the application's list of messages, which TearDown
  // empties.
  OpenBuilder();
  ASSERT_FALSE(Application->ExceptionMessages().empty());
  EXPECT_EQ(Application->ExceptionMessages().back(), "Invalid class typecast");
  // Application outlives the test, so a component left here would make activation fail in later
  // tests as well.
  delete stranger;
}

TEST_F(BuilderWindowTest, UnloadingThePackageClosesTheBuilder) {
  OpenBuilder();
  DesignEnvironment().UnloadPackage("ZORMenusC30", CloseMenuBuilder);
  // There is no Pump before this check: unlike an ordinary close, unloading must free the window
  // immediately, because its code goes away with the package. TearDown then calls CloseMenuBuilder
  // again, which must cope with having no window.
  EXPECT_EQ(ZORMenuBuilder, nullptr);
  EXPECT_FALSE(DesignEnvironment().IsPackageLoaded("ZORMenusC30"));
}

}  // namespace
}  // namespace design_test
