// Which property editor and which component editor the environment picks.
#include "DesignTestClasses.h"

namespace design_test {
namespace {

// Checks editor selection with a table: each row gives registrations, an object class, a property
// and the class name of the expected editor. For each row the test resets the shared environment,
// registers the row's editors in order, finds the object and its property record, and compares
// names. The macro makes editor classes that add no behaviour and can be told apart by class name.
// The component editor tests below use DesignFixture, because those editors need a live designer.
#define TEST_EDITOR(Name, Base)                                                          \
  class Name : public Base {                                                             \
    VCL_CLASS(Name, Base)                                                                \
   public:                                                                               \
    Name(TFormDesigner* D, int32_t N) : Base(D, N, StaticClass()) {}                     \
  };
// The base has to suit the property: TE1 and TE2 are registered for strings, TE3 and TE4 for
// properties that hold an object or a reference.
TEST_EDITOR(TE1, TStringProperty)
TEST_EDITOR(TE2, TStringProperty)
TEST_EDITOR(TE3, TClassProperty)
TEST_EDITOR(TE4, TClassProperty)

struct Reg {
  PTypeInfo Type;
  // Null leaves the class open, as in the row "registered over built in", where such an entry
  // still serves the item's Caption.
  TClass Component;
  const char* Name;
  TPropertyEditorClass Editor;
};

struct LookupCase {
  const char* Title;
  // Order matters here, since the later of two equally specific entries wins.
  std::vector<Reg> Registrations;
  // Picks the menu or the popup; any other class gives the item. In rows with a dotted path the
  // path decides on the object instead.
  TClass Instance;
  const char* Property;  // "Look.X": a property of the item's nested TTestLook; "Font.X": of a TFont
  const char* Expected;
};

PTypeInfo Str() { return TypeInfoOf<std::string>(); }

// Rows without registrations pin down the built-in choice; the others add competitors. Several put
// the expected winner first, which shows that a closer match beats a later entry: in "derived
// class over ancestor" the popup fits both TTestMenu and TComponent, and TE2, registered first for
// the nearer class, wins. Only "later among equals" is decided by order, and there TE2 wins as the
// second entry.
std::vector<LookupCase> Cases() {
  const TClass menu = TTestMenu::StaticClass(), popup = TTestPopup::StaticClass(), item = TTestItem::StaticClass();
  const TClass look = TTestLook::StaticClass(), component = TComponent::StaticClass();
  auto e1 = PropertyEditorClass<TE1>(), e2 = PropertyEditorClass<TE2>();
  auto e3 = PropertyEditorClass<TE3>(), e4 = PropertyEditorClass<TE4>();
  return {
      {"string by kind", {}, menu, "AboutText", "TStringProperty"},
      {"caption built in", {}, item, "Caption", "TCaptionProperty"},
      {"colour built in", {}, menu, "Color", "TColorProperty"},
      {"shortcut built in", {}, menu, "ShortCut", "TShortCutProperty"},
      {"nested object", {}, menu, "Font", "TClassProperty"},
      {"reference", {}, menu, "Link", "TComponentProperty"},
      {"font name built in", {}, look, "Font.Name", "TFontNameProperty"},
      {"enum", {}, item, "Kind", "TEnumProperty"},
      {"boolean", {}, item, "Checked", "TEnumProperty"},
      {"set", {}, item, "Options", "TSetProperty"},
      {"integer", {}, item, "Count", "TIntegerProperty"},
      {"event", {}, item, "OnClick", "TMethodProperty"},
      {"name", {}, item, "Name", "TComponentNameProperty"},
      {"descendant class fits", {{Str(), menu, "AboutText", e1}}, popup, "AboutText", "TE1"},
      {"other class does not", {{Str(), menu, "", e1}}, item, "Caption", "TCaptionProperty"},
      {"name without case", {{Str(), look, "BARFONTNAME", e2}}, look, "Look.BarFontname", "TE2"},
      {"other name does not", {{Str(), look, "Other", e2}}, look, "Look.BarFontname", "TStringProperty"},
      {"registered over built in", {{Str(), nullptr, "", e1}}, item, "Caption", "TE1"},
      {"class over none", {{Str(), menu, "", e1}, {Str(), nullptr, "", e2}}, menu, "AboutText", "TE1"},
      {"name over none", {{Str(), menu, "AboutText", e1}, {Str(), menu, "", e2}}, menu, "AboutText", "TE1"},
      {"later among equals", {{Str(), menu, "AboutText", e1}, {Str(), menu, "AboutText", e2}}, menu, "AboutText",
       "TE2"},
      {"derived class over ancestor",
       {{Str(), menu, "AboutText", e2}, {Str(), component, "AboutText", e1}},
       popup,
       "AboutText",
       "TE2"},
      {"class type of the property", {{TypeInfoOf<TTestItem>(), menu, "Items", e3}}, menu, "Items", "TE3"},
      {"ancestor class type", {{TypeInfoOf<TComponent>(), nullptr, "", e4}}, menu, "Link", "TE4"},
      {"exact type over ancestor",
       {{TypeInfoOf<TTestItem>(), menu, "Items", e3}, {TypeInfoOf<TComponent>(), menu, "Items", e4}},
       menu,
       "Items",
       "TE3"},
      {"type must fit", {{TypeInfoOf<TTestItem>(), nullptr, "", e3}}, menu, "Font", "TClassProperty"},
  };
}

TEST(EditorLookupTest, MostSpecificRegistrationWins) {
  for (const LookupCase& c : Cases()) {
    // Drops the previous row's registrations, which could otherwise win in this row.
    DesignEnvironment().Reset();
    for (const Reg& r : c.Registrations) RegisterPropertyEditor(r.Type, r.Component, r.Name, r.Editor);
    TTestMenu menu(nullptr);
    TTestItem item(nullptr);
    TPersistent* instance = c.Instance == TTestMenu::StaticClass() ? static_cast<TPersistent*>(&menu)
                                                                   : static_cast<TPersistent*>(&item);
    TTestPopup popup(nullptr);
    if (c.Instance == TTestPopup::StaticClass()) instance = &popup;
    std::string prop = c.Property;
    // With start position 0, rfind matches only at the beginning. Both prefixes are five
    // characters long, so "Look.BarFontname" becomes "BarFontname" on the item's nested look.
    if (prop.rfind("Look.", 0) == 0) {
      instance = item.Look();
      prop = prop.substr(5);
    } else if (prop.rfind("Font.", 0) == 0) {
      instance = menu.Font();
      prop = prop.substr(5);
    }
    // The component name is not among the properties that the test classes publish, so its record
    // comes from a separate function.
    const TPropInfo* info = std::string(c.Property) == "Name" ? ComponentNamePropInfo() : GetPropInfo(instance->ClassType(), prop);
    // Stops the test here, because a row with a misspelt property would otherwise pass a null
    // record to the lookup.
    ASSERT_NE(info, nullptr) << c.Title;
    EXPECT_EQ(DesignEnvironment().GetEditorClass(instance, info).ClassName(), c.Expected) << c.Title;
  }
  // The environment outlives the test, so the last row's registrations are removed as well.
  DesignEnvironment().Reset();
}

class TMenuEditor : public TComponentEditor {
  VCL_CLASS(TMenuEditor, TComponentEditor)
 public:
  // Hands over to the protected constructor, which lets TPopupEditor pass its own class instead.
  TMenuEditor(TComponent* C, TFormDesigner* D) : TMenuEditor(C, D, StaticClass()) {}
  int32_t GetVerbCount() override { return 2; }
  std::string GetVerb(int32_t) override { return "Edit..."; }
  void ExecuteVerb(int32_t Index) override { Executed.push_back(Index); }
  // Shared by every editor of this class and its descendants and kept between tests, so a test has
  // to clear it before counting.
  static inline std::vector<int32_t> Executed;

 protected:
  TMenuEditor(TComponent* C, TFormDesigner* D, TClass cls) : TComponentEditor(C, D, cls) {}
};

class TPopupEditor : public TMenuEditor {
  VCL_CLASS(TPopupEditor, TMenuEditor)
 public:
  TPopupEditor(TComponent* C, TFormDesigner* D) : TMenuEditor(C, D, StaticClass()) {}
};

using ComponentEditorTest = DesignFixture;

// TMenuEditor is registered last and its class also covers the popup, yet the popup gets
// TPopupEditor: nearness in the class hierarchy beats order. The item fits neither entry and falls
// back to the default editor.
TEST_F(ComponentEditorTest, NearestRegisteredClassWinsElseTheDefaultEditor) {
  auto* popup = new TTestPopup(Form);
  auto* item = new TTestItem(Form);
  RegisterComponentEditor(TTestPopup::StaticClass(), ComponentEditorClass<TPopupEditor>());
  RegisterComponentEditor(TTestMenu::StaticClass(), ComponentEditorClass<TMenuEditor>());
  struct Case {
    TComponent* Component;
    const char* Expected;
  } cases[] = {{Menu, "TMenuEditor"}, {popup, "TPopupEditor"}, {item, "TDefaultEditor"}};
  for (const Case& c : cases) {
    TComponentEditor* editor = GetComponentEditor(c.Component, Designer);
    EXPECT_EQ(editor->ClassName(), c.Expected);
    EXPECT_EQ(editor->Component(), c.Component);
    EXPECT_EQ(editor->Designer(), Designer);
    // GetComponentEditor gives the caller a new editor to delete.
    delete editor;
  }
}

TEST_F(ComponentEditorTest, EditRunsVerbZeroOnlyWhenThereIsOne) {
  TMenuEditor::Executed.clear();
  TMenuEditor editor(Menu, Designer);
  editor.Edit();
  EXPECT_EQ(TMenuEditor::Executed, std::vector<int32_t>{0});
  // The base class offers no verbs. Edit must then do nothing, and asking for verb 0 gives an
  // empty text rather than an error.
  TComponentEditor plain(Menu, Designer);
  EXPECT_EQ(plain.GetVerbCount(), 0);
  plain.Edit();  // nothing to run
  EXPECT_EQ(plain.GetVerb(0), "");
}

// The handler's name joins the component name and the event name without "On": TestItem1 and
// OnClick give TestItem1Click. Two calls to Edit leave one method but two entries in the list of
// shown methods, and creating the handler marks the form as modified.
TEST_F(ComponentEditorTest, DefaultEditorMakesAndShowsTheClickHandler) {
  auto* item = Designer->CreateComponent(TTestItem::StaticClass(), nullptr, 0, 0, 0, 0);
  TComponentEditor* editor = GetComponentEditor(item, Designer);
  editor->Edit();
  editor->Edit();  // the second time the handler exists and is only shown
  delete editor;
  EXPECT_EQ(Designer->Methods(), std::vector<std::string>{"TestItem1Click"});
  EXPECT_EQ(Designer->ShownMethods(), (std::vector<std::string>{"TestItem1Click", "TestItem1Click"}));
  EXPECT_EQ(static_cast<TTestItem*>(item)->OnClick().MethodName(), "TestItem1Click");
  EXPECT_TRUE(Designer->IsModified());
}

}  // namespace
}  // namespace design_test
