// The form designer: new components, names, selection, modifications and
// what the design windows hear.
#include "DesignTestClasses.h"
#include "win32/Emulation.h"

namespace design_test {
namespace {

// Drives a form designer directly and checks its state together with the log of a recording window
// attached to it. The logs are compared as whole strings, so an extra, missing or reordered
// notification fails the test. Some tests destroy the form, the window or the designer themselves
// and must leave the fields in a state that TearDown can still clean up.
class FormDesignerTest : public DesignFixture {
 protected:
  void SetUp() override {
    // Must run first, since it creates the designer that the window is given.
    DesignFixture::SetUp();
    Window = new TRecordingWindow(Application);
    Window->SetDesigner(Designer);
  }
  void TearDown() override {
    // The window goes before its designer. A test that has already deleted it sets the field to
    // null, which makes this delete harmless.
    delete Window;
    DesignFixture::TearDown();
  }
  TRecordingWindow* Window = nullptr;
};

TEST_F(FormDesignerTest, PutsTheFormInDesignMode) {
  EXPECT_TRUE(Form->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(Menu->ComponentState().Contains(csDesigning));
  EXPECT_EQ(DesignEnvironment().FindDesigner(Form), Designer);
  // A form takes one designer at a time; the second constructor throws and the first designer
  // stays in charge.
  EXPECT_THROW(TFormDesigner second(Form), EComponentError);
}

TEST_F(FormDesignerTest, CreateComponentGivesOwnedUniquelyNamedComponents) {
  auto* taken = new TTestItem(Form);
  taken->SetName("TestItem2");
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    TComponent* c = Designer->CreateComponent(TTestItem::StaticClass(), Menu, 0, 0, 0, 0);
    EXPECT_EQ(c->Owner(), Form);
    EXPECT_TRUE(c->ComponentState().Contains(csDesigning));
    EXPECT_TRUE(c->InheritsFrom(TTestItem::StaticClass()));
    names.push_back(c->Name());
  }
  // The names are the class name without its T plus the lowest free number. TestItem2 is taken, so
  // three calls give 1, 3 and 4.
  EXPECT_EQ(names, (std::vector<std::string>{"TestItem1", "TestItem3", "TestItem4"}));
  // Neither a selection nor a modification comes with it.
  EXPECT_TRUE(Designer->Selection().empty());
  EXPECT_FALSE(Designer->IsModified());
  EXPECT_EQ(Designer->UniqueName("Form"), "Form2");  // the form's own name counts
}

TEST_F(FormDesignerTest, CreateComponentPlacesControlsOnTheirParent) {
  auto* tree = Designer->CreateComponent(TTreeView::StaticClass(), Form, 8, 16, 0, 50);
  auto* control = static_cast<TControl*>(tree);
  EXPECT_EQ(control->Parent(), Form);
  // A width of 0 asks for the control's default, 121 for a tree view, while the given height of 50
  // is kept. The right edge is therefore 129 and the bottom 66.
  EXPECT_EQ(control->BoundsRect(), TRect(8, 16, 8 + 121, 16 + 50));
  EXPECT_EQ(tree->Name(), "TreeView1");
}

// TPersistent is a class but not a component class, and the message names it. A null class raises
// the same type of exception.
TEST_F(FormDesignerTest, CreateComponentRefusesWhatCannotBeMade) {
  try {
    Designer->CreateComponent(TPersistent::StaticClass(), nullptr, 0, 0, 0, 0);
    FAIL();
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message(), "Cannot create a component of class TPersistent");
  }
  EXPECT_THROW(Designer->CreateComponent(nullptr, nullptr, 0, 0, 0, 0), EComponentError);
}

TEST_F(FormDesignerTest, SelectionReachesTheWindowsAndTheInspector) {
  auto* item = new TTestItem(Form);
  Designer->SelectComponent(Menu);
  EXPECT_EQ(Designer->Selection(), std::vector<TComponent*>{Menu});
  TComponentList list;
  list.Add(item);
  list.Add(Menu);
  Designer->SetSelections(&list);
  TComponentList back;
  Designer->GetSelections(&back);
  EXPECT_TRUE(back.Equals(&list));
  // Checked before the selection is cleared below, so the log holds just the two calls made so
  // far.
  EXPECT_EQ(Window->Log, "selection 1;selection 2;");
  EXPECT_EQ(Designer->SelectionChangeCount(), 2);
  Designer->SelectComponent(nullptr);
  EXPECT_TRUE(Designer->Selection().empty());
}

// Each call is reported, even when the form is already marked: two calls give a count of 2 and two
// log entries.
TEST_F(FormDesignerTest, ModifiedMarksTheFormAndTellsEveryWindow) {
  auto* other = new TRecordingWindow(Application);  // a window without this designer hears it too
  Designer->Modified();
  Designer->Modified();
  EXPECT_TRUE(Designer->IsModified());
  EXPECT_EQ(Designer->ModifiedCount(), 2);
  EXPECT_EQ(Window->Log, "modified;modified;");
  EXPECT_EQ(other->Log, "modified;modified;");
  delete other;
  Designer->ClearModified();
  EXPECT_FALSE(Designer->IsModified());
}

TEST_F(FormDesignerTest, DestroyedComponentsAreReportedByWhateverMeans) {
  TComponent* made = Designer->CreateComponent(TTestItem::StaticClass(), nullptr, 0, 0, 0, 0);
  auto* direct = new TTestItem(Form);  // seen at the designer's next call
  Designer->SelectComponent(made);
  Window->Watched = made;
  Designer->DeleteComponent(made);
  EXPECT_TRUE(Designer->Selection().empty());
  delete direct;
  // The selected component's deletion empties the selection without adding a "selection 0;" entry.
  // The item deleted directly, without the designer's help, is reported too.
  EXPECT_EQ(Window->Log, "selection 1;deleted watched;deleted other;");
  auto* stranger = new TTestItem(nullptr);
  // This item has no owner and is not on the form, so the designer refuses it and the test still
  // has to delete it.
  EXPECT_THROW(Designer->DeleteComponent(stranger), EComponentError);
  delete stranger;
}

// The windows hear of the closing before the menu on the form is destroyed. Afterwards the
// designer has no form, so creating a component throws.
TEST_F(FormDesignerTest, ClosingTheFormTellsTheWindowsFirst) {
  Window->Watched = Menu;
  Designer->CloseForm();
  EXPECT_EQ(Designer->Form(), nullptr);
  EXPECT_EQ(Window->Log, "closed form;deleted watched;");
  EXPECT_THROW(Designer->CreateComponent(TTestItem::StaticClass(), nullptr, 0, 0, 0, 0), EComponentError);
}

TEST_F(FormDesignerTest, AFormDestroyedWithoutClosingIsReportedClosedToo) {
  Window->Watched = Menu;
  // Bypasses the designer, yet the log must be the same as after CloseForm. The designer's form
  // becomes null, which keeps TearDown from deleting the form again.
  delete Form;
  EXPECT_EQ(Designer->Form(), nullptr);
  EXPECT_EQ(Window->Log, "closed form;deleted watched;");
}

TEST_F(FormDesignerTest, AWindowHearsNothingOnceItIsGoneAndLosesAGoneDesigner) {
  delete Window;
  Window = nullptr;
  Designer->Modified();  // no window to tell: nothing breaks
  auto* window = new TRecordingWindow(Application);
  window->SetDesigner(Designer);
  TFormDesigner* designer = Designer;
  TCustomForm* form = Designer->Form();
  // Gives TearDown a valid designer with a form of its own, so the old one can be deleted here.
  // The old form was fetched beforehand, because it outlives its designer and is deleted at the
  // end of the test.
  Designer = new TFormDesigner(new TForm(Application));
  delete designer;
  EXPECT_EQ(window->Designer(), nullptr);
  Window = window;
  delete form;
}

// The second form takes the activation away, so showing the window again counts as a new one. The
// OnActivate handler runs both times as well: overriding Activated does not replace it.
TEST_F(FormDesignerTest, ActivatedRunsEachTimeTheWindowBecomesActive) {
  std::string order;
  Window->SetOnActivate([&](TObject*) { order += "OnActivate;"; });
  Window->Show();
  Emu::Pump();
  EXPECT_EQ(Window->Activations, 1);
  auto* other = new TForm(Application);
  other->Show();
  Emu::Pump();
  Window->Show();
  Emu::Pump();
  EXPECT_EQ(Window->Activations, 2);
  EXPECT_NE(Window->Log.find("activated;"), std::string::npos);
  EXPECT_EQ(order, "OnActivate;OnActivate;");
  delete other;
}

TEST_F(FormDesignerTest, ComponentNamesAndIcons) {
  DesignEnvironment().LoadPackage("Icons", [] { RegisterNoIcon({TTestPopup::StaticClass()}); });
  auto* popup = new TTestPopup(Form);
  popup->SetName("Popup1");
  new TTestItem(Form);  // has a parent: no icon
  auto* link = new TTestMenu(Form);
  link->SetName("Link1");
  std::vector<std::string> names;
  Designer->GetComponentNames(TTestMenu::StaticClass(), TGetStrProc([&](const std::string& s) { names.push_back(s); }));
  // The popup is listed because descendants of the requested class count, while the item and the
  // form are not menus. The names come in order of creation.
  EXPECT_EQ(names, (std::vector<std::string>{"TestMenu1", "Popup1", "Link1"}));
  EXPECT_EQ(Designer->GetComponent("popup1"), popup);
  EXPECT_EQ(Designer->GetComponent("Form1"), Form);
  EXPECT_EQ(Designer->GetComponent("Nothing"), nullptr);
  // The popup is left out by the package's registration and the item by its HasParent. Registering
  // TTestPopup does not affect its ancestor, so both plain menus keep their icons.
  EXPECT_EQ(Designer->IconComponents(), (std::vector<TComponent*>{Menu, link}));
}

}  // namespace
}  // namespace design_test
