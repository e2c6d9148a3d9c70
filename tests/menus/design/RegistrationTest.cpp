// Register and the editors it installs: the calls and their order, the
// palette, the texts and attributes the object inspector shows, the font
// list, and the component editor's verb.
#include <algorithm>

#include "DesignFixtures.h"
#include "ZORMenuClass.h"
#include "vcl/FormText.h"
#include "vcl/Streams.h"

namespace design_test {
namespace {

using RegistrationTest = DesignTest;

// SetUp resets the environment before it loads the package, so the log holds the calls of this one
// Register. Comparing whole vectors checks number, order and arguments together, and any added
// registration has to be entered here.
TEST_F(RegistrationTest, RegisterMakesSevenCallsInOrder) {
  const std::vector<std::string> expected{
      "RegisterClasses([TZORMenuItem])",
      "RegisterNoIcon([TZORMenuItem])",
      "RegisterComponents('ZOR Menus', [TZORMainMenu, TZORPopupMenu, TZORFormMenu, TZORApplicationMenu])",
      "RegisterPropertyEditor(TypeInfo(TZORMenuItem), TZORMenu, 'Items', TZORMenuProperty)",
      "RegisterPropertyEditor(TypeInfo(string), TZORMenu, 'AboutMenus', TZORAboutMenus)",
      "RegisterPropertyEditor(TypeInfo(string), TZORSubMenu, 'BarFontName', TZORBarFontNameProperty)",
      "RegisterComponentEditor(TZORMenu, TZORMenuComponentEditor)",
  };
  EXPECT_EQ(DesignEnvironment().CallTexts(), expected);
  for (const TRegistrationCall& c : DesignEnvironment().Calls()) EXPECT_EQ(c.Package, "ZORMenusC30");
}

TEST_F(RegistrationTest, ThePaletteShowsTheFourMenusAndNoItems) {
  TDesignEnvironment& env = DesignEnvironment();
  EXPECT_EQ(env.PalettePages(), std::vector<std::string>{"ZOR Menus"});
  EXPECT_EQ(env.PaletteComponents("ZOR Menus"),
            (std::vector<TClass>{__classid(TZORMainMenu), __classid(TZORPopupMenu), __classid(TZORFormMenu),
                                 __classid(TZORApplicationMenu)}));
  // The base class TZORMenu has editors registered for it but is not offered on the palette. An
  // empty page name means that the class is on no page.
  EXPECT_EQ(env.PalettePageOf(__classid(TZORMenu)), "");
  EXPECT_EQ(env.PalettePageOf(__classid(TZORMenuItem)), "");
  EXPECT_TRUE(env.IsNoIcon(__classid(TZORMenuItem)));
  // Streaming looks classes up by name, so the item class has to be registered even though it
  // cannot be picked from the palette.
  EXPECT_EQ(GetClass("TZORMenuItem"), __classid(TZORMenuItem));
  AddItem(Menu->Items(), "File");
  // The designer made the new item as a component like the menu, yet it must not get an icon on
  // the form.
  EXPECT_EQ(Designer->IconComponents(), std::vector<TComponent*>{Menu});
}

TEST_F(RegistrationTest, AFormFileWithItemsLoadsWithoutItemIcons) {
  TStringStream text(
      "object Form2: TForm\n"
      "  object ZORPopupMenu1: TZORPopupMenu\n"
      "    object ZORMenuItem1: TZORMenuItem\n"
      "      Caption = 'Copy'\n"
      "      object ZORMenuItem2: TZORMenuItem\n"
      "        Caption = 'As text'\n"
      "      end\n"
      "    end\n"
      "  end\n"
      "end\n");
  TMemoryStream binary;
  ObjectTextToBinary(&text, &binary);
  // The conversion leaves the stream at its end, and ReadComponent reads from the current
  // position, so without this step there would be nothing to read.
  binary.SetPosition(0);
  auto* form = new TForm(Application);
  // The existing form is filled in place. The nested objects are created from their class names,
  // which works because Register made those classes known.
  binary.ReadComponent(form);
  auto* designer = new TFormDesigner(form);
  auto* popup = As<TZORPopupMenu>(form->FindComponent("ZORPopupMenu1"));
  ASSERT_NE(popup, nullptr);
  // "Popup" is just the label passed in for the top. The nesting in the text must come back as
  // nesting of items, with Copy holding As text.
  EXPECT_EQ(ItemText(popup->Items(), "Popup"), "Popup(Copy(As text))");
  EXPECT_EQ(designer->IconComponents(), std::vector<TComponent*>{popup});
  delete designer;
  delete form;
}

// ---------------------------------------------------------------- the object inspector

struct RowCase {
  // A dot in the path leads into an object property, as in "SubMenuDetails.BarFontname".
  const char* Path;
  const char* Editor;
  const char* Value;  // nullptr: the property's own value
  TPropertyAttributes Attributes;
};

TEST_F(RegistrationTest, EveryMenuKindShowsTheEditorsTexts) {
  const RowCase rows[] = {
      {"Items", "TZORMenuProperty", "(Menu Builder)", TPropertyAttributes() << paDialog << paReadOnly},
      {"AboutMenus", "TZORAboutMenus", "(About ZOR Menus)",
       TPropertyAttributes() << paDialog << paMultiSelect << paReadOnly},
  };
  for (TClass kind : {__classid(TZORMainMenu), __classid(TZORPopupMenu), __classid(TZORFormMenu),
                      __classid(TZORApplicationMenu)}) {
    // The fixture has already made a main menu, so that one is used again, and the other kinds are
    // created on the form.
    TComponent* menu = kind == __classid(TZORMainMenu)
                           ? static_cast<TComponent*>(Menu)
                           : Designer->CreateComponent(kind, nullptr, 0, 0, 0, 0);
    auto* zor = As<TZORMenu>(menu);
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) {  // with items and a stored about text the texts stay
        AddItem(zor->Items(), "Entry");
        // The inspector must go on showing its fixed text and not the string stored in the
        // property.
        zor->SetAboutMenus("stored text");
        Designer->Modified();
      }
      // Selecting again in each pass makes the inspector's rows reflect the items and the text
      // added just before.
      Designer->SelectComponent(menu);
      for (const RowCase& r : rows) {
        const TInspectorRow* row = Designer->Inspector()->Find(r.Path);
        ASSERT_NE(row, nullptr) << kind->ClassName() << " " << r.Path;
        EXPECT_EQ(row->Editor->ClassName(), r.Editor) << kind->ClassName();
        EXPECT_EQ(row->Value, r.Value) << kind->ClassName() << " " << r.Path;
        // The difference between the two rows matters: AboutMenus has paMultiSelect and Items does
        // not, which decides what is shown when several menus are selected.
        EXPECT_TRUE(row->Attributes == r.Attributes) << kind->ClassName() << " " << r.Path;
      }
    }
  }
}

TEST_F(RegistrationTest, AboutMenusStaysWhenSeveralMenusAreSelected) {
  auto* popup = Designer->CreateComponent(__classid(TZORPopupMenu), nullptr, 0, 0, 0, 0);
  TComponentList both;
  both.Add(Menu);
  both.Add(popup);
  Designer->SetSelections(&both);
  ASSERT_NE(Designer->Inspector()->Find("AboutMenus"), nullptr);
  // Items lacks paMultiSelect, so the inspector drops it as soon as two components are selected. A
  // builder window works on one menu at a time.
  EXPECT_EQ(Designer->Inspector()->Find("Items"), nullptr);  // not for several menus
  EXPECT_EQ(Designer->Inspector()->GetValue("AboutMenus"), "(About ZOR Menus)");
  // paReadOnly makes the inspector refuse typed text, so the property can be opened through its
  // dialog but not edited in place.
  EXPECT_THROW(Designer->Inspector()->SetValue("AboutMenus", "typed"), Exception);
}

TEST_F(RegistrationTest, BarFontnameListsEveryScreenFontOnceSorted) {
  TZORMenuItem* item = AddItem(Menu->Items(), "File");
  Designer->SelectComponent(item);
  // The editor was registered for 'BarFontName' while the property is spelled BarFontname. Finding
  // the right editor here shows that the names are matched without regard to case.
  const TInspectorRow* row = Designer->Inspector()->Find("SubMenuDetails.BarFontname");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Editor->ClassName(), "TZORBarFontNameProperty");
  EXPECT_TRUE(row->Attributes ==
              (TPropertyAttributes() << paValueList << paMultiSelect << paSortList << paRevertable));
  // The editor gives the fonts in the list's order.
  std::vector<std::string> fonts;
  for (int32_t i = 0; i < Screen->Fonts()->Count(); ++i) fonts.push_back(Screen->Fonts()->Strings(i));
  ASSERT_FALSE(fonts.empty());
  // The editor itself does not sort. It passes the screen's fonts on as they come, and paSortList
  // asks the inspector to put them in order.
  EXPECT_EQ(row->Editor->ValueList(), fonts);
  // The inspector's drop-down is sorted, every font once.
  std::vector<std::string> shown = Designer->Inspector()->GetValues("SubMenuDetails.BarFontname");
  EXPECT_EQ(shown.size(), fonts.size());
  // The order ignores case, as CompareText does, so a plain string comparison could fail on names
  // that differ in their capitals.
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), [](const std::string& a, const std::string& b) {
    return CompareText(a, b) < 0;
  }));
  // In a sorted list equal names stand side by side, so finding no equal neighbours means no
  // duplicates. The size check above shows that no font was lost either.
  EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end());
}

TEST_F(RegistrationTest, BarFontnameStoresAnyTextOnSeveralSubmenusAtOnce) {
  TZORMenuItem* a = AddItem(Menu->Items(), "A");
  TZORMenuItem* b = AddItem(Menu->Items(), "B");
  TComponentList both;
  both.Add(a);
  both.Add(b);
  Designer->SetSelections(&both);
  // The value list is a suggestion and not a limit, so a font that is not installed is stored as
  // typed. A form may be edited on a machine that lacks its fonts.
  Designer->Inspector()->SetValue("SubMenuDetails.BarFontname", "No Such Font");
  EXPECT_EQ(a->SubMenuDetails()->BarFontname(), "No Such Font");
  EXPECT_EQ(b->SubMenuDetails()->BarFontname(), "No Such Font");
  // With several objects selected the inspector can show one value because both submenus now hold
  // the same text.
  EXPECT_EQ(Designer->Inspector()->GetValue("SubMenuDetails.BarFontname"), "No Such Font");
}

TEST_F(RegistrationTest, APopupMenusOwnDetailsGetTheFontList) {
  // The editor is registered for the class TZORSubMenu and not for one property path, so it also
  // applies where a popup menu exposes such an object as PopupDetails.
  auto* popup = Designer->CreateComponent(__classid(TZORPopupMenu), nullptr, 0, 0, 0, 0);
  Designer->SelectComponent(popup);
  const TInspectorRow* row = Designer->Inspector()->Find("PopupDetails.BarFontname");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Editor->ClassName(), "TZORBarFontNameProperty");
}

// This is the second way into the builder besides the component editor, and it must set the same
// global variables.
TEST_F(RegistrationTest, TheItemsEllipsisOpensTheBuilder) {
  AddItem(Menu->Items(), "File");
  Designer->SelectComponent(Menu);
  Designer->Inspector()->Edit("Items");
  Emu::Pump();
  ASSERT_NE(ZORMenuBuilder, nullptr);
  EXPECT_EQ(MenuOwner, Menu);
  EXPECT_EQ(INTopMenuItem, Menu->Items());
  EXPECT_EQ(ZORMenuBuilder->Designer(), Designer);
}

TEST_F(RegistrationTest, TheAboutEllipsisShowsTheAboutBoxModally) {
  Designer->SelectComponent(Menu);
  std::string caption;
  bool formEnabled = true;
  // The call and the key press are queued before the dialog opens, because Edit does not return
  // until the modal box has closed. The call has to come first: it looks at the open box, and the
  // Escape after it closes the box. In the other order there would be nothing left to look at.
  Emu::Call([&] {
    for (TCustomForm* f : Screen->FormList())
      if (f->Is<TZORAboutMenusDlgForm>() && f->Visible()) caption = f->Caption();
    // A modal box disables the other windows while it is open. The starting value is true, so the
    // check fails if this call never runs.
    formEnabled = IsWindowEnabled(Form->Handle());
  });
  Emu::KeyPress(VK_ESCAPE);
  Designer->Inspector()->Edit("AboutMenus");
  EXPECT_EQ(caption, "About ZOR Menus");
  EXPECT_FALSE(formEnabled);
  EXPECT_TRUE(IsWindowEnabled(Form->Handle()));
  // The box must be gone from the screen's forms and not merely hidden, or each opening would
  // leave another one behind.
  for (TCustomForm* f : Screen->FormList()) EXPECT_FALSE(f->Is<TZORAboutMenusDlgForm>());
}

// ---------------------------------------------------------------- the component editor

TEST_F(RegistrationTest, TheComponentEditorHasOneVerb) {
  TComponentEditor* editor = GetComponentEditor(Menu, Designer);
  ASSERT_TRUE(editor->Is<TZORMenuComponentEditor>());
  EXPECT_EQ(editor->GetVerbCount(), 1);
  EXPECT_EQ(editor->GetVerb(0), "ZOR's Menu Builder ...");
  // GetVerb ignores its index and gives the same text for 1, although there is a single verb.
  // ExecuteVerb does look at the index, so running verb 1 opens nothing.
  EXPECT_EQ(editor->GetVerb(1), "ZOR's Menu Builder ...");
  editor->ExecuteVerb(1);
  EXPECT_EQ(ZORMenuBuilder, nullptr);
  editor->Edit();  // a double-click on the component runs verb 0
  EXPECT_NE(ZORMenuBuilder, nullptr);
  EXPECT_EQ(MenuOwner, Menu);
  // The caller owns the editor it was given, just as OpenBuilder deletes its own. The builder
  // window does not depend on it and stays open.
  delete editor;
}

TEST_F(RegistrationTest, EveryMenuKindGetsTheComponentEditor) {
  // The editor is registered once, for TZORMenu, and must be found for the descendants too. The
  // main menu is left out because the test before this one covers it.
  for (TClass kind : {__classid(TZORPopupMenu), __classid(TZORFormMenu), __classid(TZORApplicationMenu)}) {
    TComponent* menu = Designer->CreateComponent(kind, nullptr, 0, 0, 0, 0);
    TComponentEditor* editor = GetComponentEditor(menu, Designer);
    EXPECT_TRUE(editor->Is<TZORMenuComponentEditor>()) << kind->ClassName();
    delete editor;
  }
}

TEST_F(RegistrationTest, TheVerbOnAComponentThatIsNoMenuIsAnInvalidCast) {
  auto* stranger = new TComponent(Form);
  // The editor is built directly, since GetComponentEditor would not choose it for a plain
  // component. The component belongs to Form and is freed with it in TearDown.
  TZORMenuComponentEditor editor(stranger, Designer);
  // The verb is called straight from the test and not from a message handler, so the exception
  // arrives here. A failed cast must leave no window behind.
  EXPECT_THROW(editor.ExecuteVerb(0), EInvalidCast);
  EXPECT_EQ(ZORMenuBuilder, nullptr);
}

}  // namespace
}  // namespace design_test
