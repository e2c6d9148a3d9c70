// The environment loads a package's registration and records its calls in order.
#include "DesignTestClasses.h"

namespace design_test {
namespace {

class TAboutProperty : public TStringProperty {
  VCL_CLASS(TAboutProperty, TStringProperty)
 public:
  TAboutProperty(TFormDesigner* D, int32_t N) : TStringProperty(D, N, StaticClass()) {}
  std::string GetValue() override { return "(About)"; }
};

class TMenuEditor : public TComponentEditor {
  VCL_CLASS(TMenuEditor, TComponentEditor)
 public:
  TMenuEditor(TComponent* C, TFormDesigner* D) : TComponentEditor(C, D, StaticClass()) {}
  int32_t GetVerbCount() override { return 1; }
};

void Register() {
  DesignRegisterClasses({TTestItem::StaticClass()});
  RegisterNoIcon({TTestItem::StaticClass()});
  RegisterComponents("Test Menus", {TTestMenu::StaticClass(), TTestPopup::StaticClass()});
  RegisterPropertyEditor(TypeInfoOf<std::string>(), TTestMenu::StaticClass(), "AboutText",
                         PropertyEditorClass<TAboutProperty>());
  RegisterComponentEditor(TTestMenu::StaticClass(), ComponentEditorClass<TMenuEditor>());
}

class IdeRegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override { DesignEnvironment().Reset(); }
  void TearDown() override { DesignEnvironment().Reset(); }
};

TEST_F(IdeRegistrationTest, RecordsEveryCallInOrder) {
  DesignEnvironment().LoadPackage("TestPkg", Register);
  const std::vector<std::string> expected{
      "RegisterClasses([TTestItem])",
      "RegisterNoIcon([TTestItem])",
      "RegisterComponents('Test Menus', [TTestMenu, TTestPopup])",
      "RegisterPropertyEditor(TypeInfo(string), TTestMenu, 'AboutText', TAboutProperty)",
      "RegisterComponentEditor(TTestMenu, TMenuEditor)",
  };
  EXPECT_EQ(DesignEnvironment().CallTexts(), expected);
  for (const TRegistrationCall& c : DesignEnvironment().Calls()) EXPECT_EQ(c.Package, "TestPkg");
  EXPECT_EQ(DesignEnvironment().Calls()[2].Kind, rkRegisterComponents);
  EXPECT_TRUE(DesignEnvironment().IsPackageLoaded("TestPkg"));
}

TEST_F(IdeRegistrationTest, PaletteNoIconAndStreamingFollowTheCalls) {
  DesignEnvironment().LoadPackage("TestPkg", Register);
  TDesignEnvironment& env = DesignEnvironment();
  EXPECT_EQ(env.PalettePages(), std::vector<std::string>{"Test Menus"});
  EXPECT_EQ(env.PaletteComponents("Test Menus"),
            (std::vector<TClass>{TTestMenu::StaticClass(), TTestPopup::StaticClass()}));
  EXPECT_EQ(env.PalettePageOf(TTestItem::StaticClass()), "");
  EXPECT_TRUE(env.IsNoIcon(TTestItem::StaticClass()));
  EXPECT_FALSE(env.IsNoIcon(TTestMenu::StaticClass()));
  // Palette components and the registered classes can be named by form files.
  EXPECT_EQ(GetClass("TTestPopup"), TTestPopup::StaticClass());
  EXPECT_EQ(GetClass("ttestitem"), TTestItem::StaticClass());
}

TEST_F(IdeRegistrationTest, UnloadingForgetsWhatThePackageRegistered) {
  TDesignEnvironment& env = DesignEnvironment();
  env.LoadPackage("TestPkg", Register);
  bool finalized = false;
  env.UnloadPackage("TestPkg", [&] { finalized = true; });
  EXPECT_TRUE(finalized);
  EXPECT_FALSE(env.IsPackageLoaded("TestPkg"));
  EXPECT_TRUE(env.PalettePages().empty());
  EXPECT_FALSE(env.IsNoIcon(TTestItem::StaticClass()));
  EXPECT_FALSE(env.GetComponentEditorClass(TTestMenu::StaticClass()));
  // The record stays: it is the history of the calls.
  EXPECT_EQ(env.Calls().size(), 5u);
}

TEST_F(IdeRegistrationTest, AFailingRegisterIsUndoneAndPassedOn) {
  TDesignEnvironment& env = DesignEnvironment();
  auto failing = [] {
    RegisterComponents("Broken", {TTestMenu::StaticClass()});
    throw EComponentError("boom");
  };
  EXPECT_THROW(env.LoadPackage("Broken", failing), EComponentError);
  EXPECT_FALSE(env.IsPackageLoaded("Broken"));
  EXPECT_TRUE(env.PalettePages().empty());
  EXPECT_EQ(env.LoadingPackage(), "");
}

TEST_F(IdeRegistrationTest, InvalidRegistrationsAreRefused) {
  const std::vector<std::function<void()>> calls{
      [] { RegisterComponents("P", {nullptr}); },
      [] { RegisterNoIcon({TTestItem::StaticClass(), nullptr}); },
      [] { RegisterPropertyEditor(nullptr, nullptr, "", PropertyEditorClass<TStringProperty>()); },
      [] { RegisterPropertyEditor(TypeInfoOf<std::string>(), nullptr, "", TPropertyEditorClass()); },
      [] { RegisterComponentEditor(nullptr, ComponentEditorClass<TComponentEditor>()); },
      [] { RegisterComponentEditor(TTestMenu::StaticClass(), TComponentEditorClass()); },
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    try {
      calls[i]();
      ADD_FAILURE() << "call " << i << " was accepted";
    } catch (const EComponentError& e) {
      EXPECT_EQ(e.Message(), "Invalid component registration") << i;
    }
  }
  EXPECT_TRUE(DesignEnvironment().Calls().empty());
}

}  // namespace
}  // namespace design_test
