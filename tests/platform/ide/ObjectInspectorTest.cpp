// Property editors through the designer's object inspector: texts,
// attributes, value lists, typing values in, and several selected objects.
#include "DesignTestClasses.h"

namespace design_test {
namespace {

// Like a package's editor of a read-only reference property opening a tool.
class TToolProperty : public TPropertyEditor {
  VCL_CLASS(TToolProperty, TPropertyEditor)
 public:
  TToolProperty(TFormDesigner* D, int32_t N) : TPropertyEditor(D, N, StaticClass()) {}
  TPropertyAttributes GetAttributes() override { return {paDialog, paReadOnly}; }
  std::string GetValue() override { return Format("(%s)", {std::string("Tool")}); }
  void Edit() override { ++Opened; }
  static inline int Opened = 0;
};

class ObjectInspectorTest : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    RegisterPropertyEditor(TypeInfoOf<TTestItem>(), TTestMenu::StaticClass(), "Items",
                           PropertyEditorClass<TToolProperty>());
    Item = static_cast<TTestItem*>(Designer->CreateComponent(TTestItem::StaticClass(), nullptr, 0, 0, 0, 0));
    Item->SetCaption("Open");
    Item->SetCount(3);
    Item->SetKind(tkFancy);
    Item->SetChecked(true);
    Item->SetOptions(TTestOptions{toOne, toThree});
    Item->Look()->SetBarFontname("Arial");
    Menu->SetAboutText("stored");
    Menu->SetColor(clBtnFace);
    Inspector = Designer->Inspector();
  }
  TTestItem* Item = nullptr;
  TObjectInspector* Inspector = nullptr;
};

TEST_F(ObjectInspectorTest, RowsShowTheValuesThroughTheEditors) {
  Designer->SelectComponent(Item);
  struct Row {
    const char* Path;
    const char* Value;
    TPropertyAttributes Attributes;
  } rows[] = {
      {"Name", "TestItem1", {}},
      {"Caption", "Open", {paMultiSelect, paAutoUpdate, paRevertable}},
      {"Checked", "True", {paMultiSelect, paValueList, paSortList, paRevertable}},
      {"Count", "3", {paMultiSelect, paRevertable}},
      {"Kind", "tkFancy", {paMultiSelect, paValueList, paSortList, paRevertable}},
      {"Look", "(TTestLook)", {paMultiSelect, paSubProperties, paReadOnly}},
      {"Look.BarFontname", "Arial", {paMultiSelect, paRevertable}},
      {"Look.Width", "10", {paMultiSelect, paRevertable}},
      {"Options", "[toOne,toThree]", {paMultiSelect, paSubProperties, paReadOnly, paRevertable}},
      {"Options.toTwo", "False", {paMultiSelect, paValueList, paSortList}},
      {"Options.toThree", "True", {paMultiSelect, paValueList, paSortList}},
      {"Tag", "0", {paMultiSelect, paRevertable}},
      {"OnClick", "", {paMultiSelect, paValueList, paSortList, paRevertable}},
  };
  for (const Row& r : rows) {
    const TInspectorRow* row = Inspector->Find(r.Path);
    ASSERT_NE(row, nullptr) << r.Path;
    EXPECT_EQ(row->Value, r.Value) << r.Path;
    EXPECT_EQ(row->Attributes, r.Attributes) << r.Path;
  }
  EXPECT_EQ(Inspector->Find("Look.Width")->Level, 1);
  EXPECT_TRUE(Inspector->Find("OnClick")->IsEvent);
  EXPECT_EQ(Inspector->Rows(0).Path, "Name");
}

TEST_F(ObjectInspectorTest, ARegisteredEditorShowsItsOwnTextAndOpensOnEdit) {
  Designer->SelectComponent(Menu);
  EXPECT_EQ(Inspector->GetValue("Items"), "(Tool)");
  EXPECT_EQ(Inspector->GetAttributes("Items"), (TPropertyAttributes{paDialog, paReadOnly}));
  EXPECT_EQ(Inspector->GetValue("Color"), "clBtnFace");
  EXPECT_EQ(Inspector->GetValue("Font"), "(TFont)");
  EXPECT_EQ(Inspector->GetValue("ShortCut"), "(None)");
  TToolProperty::Opened = 0;
  Inspector->Edit("Items");
  EXPECT_EQ(TToolProperty::Opened, 1);
  try {
    Inspector->SetValue("Items", "x");
    FAIL();
  } catch (const EPropertyError& e) {
    EXPECT_EQ(e.Message(), "Property Items is read-only");
  }
}

TEST_F(ObjectInspectorTest, TypedValuesGoInOrAreRefused) {
  auto* other = new TTestMenu(Form);
  other->SetName("Other1");
  struct Case {
    TComponent* Object;
    const char* Path;
    const char* Text;
    const char* Shown;  // the value afterwards
    const char* Error;  // or the message of the refusal
  } cases[] = {
      {Item, "Caption", "&Save", "&Save", nullptr},
      {Item, "Count", " 42 ", "42", nullptr},
      {Item, "Count", "100", nullptr, "Value must be between 0 and 99"},
      {Item, "Count", "many", nullptr, "'many' is not a valid integer value"},
      {Item, "Kind", "TKPLAINER", "tkPlainer", nullptr},
      {Item, "Kind", "tkOdd", nullptr, "Invalid property value"},
      {Item, "Checked", "false", "False", nullptr},
      {Item, "Options.toTwo", "True", "True", nullptr},
      {Item, "Look.BarFontname", "No Such Font", "No Such Font", nullptr},
      {Item, "Name", "Renamed", "Renamed", nullptr},
      {Item, "Name", "TestMenu1", nullptr, "A component named TestMenu1 already exists"},
      {Menu, "Color", "clRed", "clRed", nullptr},
      {Menu, "Color", "$00102030", "$00102030", nullptr},
      {Menu, "ShortCut", "Ctrl+S", "Ctrl+S", nullptr},
      {Menu, "ShortCut", "Ctrl+Nothing", nullptr, "Invalid property value"},
      {Menu, "Link", "other1", "Other1", nullptr},
      {Menu, "Link", "TestItem1", nullptr, "Invalid property value"},
      {Menu, "Link", "", "", nullptr},
      {Menu, "Font.Height", "-15", "-15", nullptr},
  };
  for (const Case& c : cases) {
    Designer->SelectComponent(c.Object);
    const int32_t before = Designer->ModifiedCount();
    try {
      Inspector->SetValue(c.Path, c.Text);
      ASSERT_EQ(c.Error, nullptr) << c.Path << " took " << c.Text;
      EXPECT_EQ(Inspector->GetValue(c.Path), c.Shown) << c.Path;
      EXPECT_EQ(Designer->ModifiedCount(), before + 1) << c.Path;
    } catch (const Exception& e) {
      ASSERT_NE(c.Error, nullptr) << c.Path << ": " << e.Message();
      EXPECT_EQ(e.Message(), c.Error) << c.Path;
      EXPECT_EQ(Designer->ModifiedCount(), before) << c.Path;
    }
  }
  EXPECT_EQ(Item->Options(), (TTestOptions{toOne, toTwo, toThree}));
  EXPECT_EQ(Menu->Font()->Height(), -15);
  EXPECT_THROW(Inspector->GetValue("NoSuchProperty"), EPropertyError);
}

TEST_F(ObjectInspectorTest, ValueListsAndEditCyclingThroughThem) {
  Designer->SelectComponent(Menu);
  EXPECT_EQ(Inspector->GetValues("Link"), (std::vector<std::string>{"TestMenu1"}));
  std::vector<std::string> fonts = Inspector->GetValues("Font.Name");
  ASSERT_EQ(static_cast<int32_t>(fonts.size()), Screen->Fonts()->Count());
  Designer->SelectComponent(Item);
  EXPECT_EQ(Inspector->GetValues("Kind"), (std::vector<std::string>{"tkFancy", "tkPlain", "tkPlainer"}));
  Inspector->Edit("Kind");  // the next value of the sorted list
  EXPECT_EQ(Inspector->GetValue("Kind"), "tkPlain");
  Inspector->Edit("Kind");
  Inspector->Edit("Kind");  // after the last comes the first
  EXPECT_EQ(Inspector->GetValue("Kind"), "tkFancy");
}

TEST_F(ObjectInspectorTest, EditingAnEventMakesTheHandler) {
  Designer->SelectComponent(Item);
  Inspector->Edit("OnClick");
  EXPECT_EQ(Inspector->GetValue("OnClick"), "TestItem1Click");
  EXPECT_EQ(Designer->ShownMethods(), std::vector<std::string>{"TestItem1Click"});
  Inspector->SetValue("OnClick", "OpenClick");  // renames the handler
  EXPECT_EQ(Designer->Methods(), std::vector<std::string>{"OpenClick"});
  EXPECT_EQ(Item->OnClick().MethodName(), "OpenClick");
  EXPECT_EQ(Inspector->GetValues("OnClick"), std::vector<std::string>{"OpenClick"});
  Inspector->SetValue("OnClick", "");
  EXPECT_FALSE(Item->OnClick());
  EXPECT_THROW(Inspector->SetValue("OnClick", "not valid"), EPropertyError);
}

TEST_F(ObjectInspectorTest, SeveralSelectedObjectsShowWhatTheyShare) {
  auto* second = static_cast<TTestItem*>(Designer->CreateComponent(TTestItem::StaticClass(), nullptr, 0, 0, 0, 0));
  second->SetCaption("Close");
  second->SetCount(3);
  TComponentList list;
  list.Add(Item);
  list.Add(second);
  Designer->SetSelections(&list);
  EXPECT_EQ(Inspector->Find("Name"), nullptr);  // a name is one object's
  EXPECT_EQ(Inspector->GetValue("Caption"), "");  // the values differ
  EXPECT_EQ(Inspector->GetValue("Count"), "3");
  Inspector->SetValue("Look.BarFontname", "Courier");
  EXPECT_EQ(Item->Look()->BarFontname(), "Courier");
  EXPECT_EQ(second->Look()->BarFontname(), "Courier");
  // An item and a menu share only what both publish.
  list.Clear();
  list.Add(Item);
  list.Add(Menu);
  Designer->SetSelections(&list);
  std::vector<std::string> paths;
  for (const TInspectorRow& r : Inspector->AllRows()) paths.push_back(r.Path);
  EXPECT_EQ(paths, std::vector<std::string>{"Tag"});
}

TEST_F(ObjectInspectorTest, RevertGivesBackTheValueTheEditorStartedWith) {
  TIntegerProperty editor(Designer, 1);
  editor.SetPropEntry(0, Item, GetPropInfo(Item->ClassType(), "Count"));
  editor.SetValue("7");
  EXPECT_EQ(Item->Count(), 7);
  editor.Revert();
  EXPECT_EQ(Item->Count(), 3);
  EXPECT_EQ(editor.GetName(), "Count");
  EXPECT_EQ(editor.GetComponent(0), Item);
  EXPECT_EQ(editor.Designer(), Designer);
  EXPECT_EQ(editor.GetPropType(), NamedTypeInfo(tkInteger, "Integer"));
  TPropertyEditor bare(Designer, 1);
  EXPECT_EQ(bare.GetValue(), "(unknown)");
  EXPECT_EQ(bare.GetAttributes(), (TPropertyAttributes{paMultiSelect, paRevertable}));
}

}  // namespace
}  // namespace design_test
