// Components with published properties for the design-time tests: a menu
// with items, a nested appearance object and a form that holds them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ide/DsgnIntf.h"
#include "vcl/Forms.h"
#include "vcl/ComCtrls.h"
#include "vcl/Graphics.h"

namespace design_test {

// Test components publish their accessors through PublishProperties, which gives the design code
// named, typed properties to look up, read and write. The menu and the item own their nested
// objects: the constructor that takes a class makes them and the destructor frees them.
// DesignFixture puts one menu on a form and attaches a designer, and TRecordingWindow turns what
// that designer reports into one string that tests compare whole, so the order of events counts as
// well.
enum TTestKind { tkPlain, tkFancy, tkPlainer };
inline const TEnumType& TestKindType() {
  // Made on the first call and shared afterwards, so each caller gets the same descriptor. The
  // names follow the order of the enumerators: index 1 is tkFancy in both.
  static const TEnumType type{"TTestKind", {"tkPlain", "tkFancy", "tkPlainer"}};
  return type;
}
enum TTestOption { toOne, toTwo, toThree };
typedef Set<TTestOption> TTestOptions;
inline const TEnumType& TestOptionType() {
  static const TEnumType type{"TTestOption", {"toOne", "toTwo", "toThree"}};
  return type;
}

// A nested appearance object.
class TTestLook : public TPersistent {
  VCL_CLASS(TTestLook, TPersistent)
 public:
  TTestLook() : TPersistent(StaticClass()) {}
  static void PublishProperties(TPropListBuilder& b) {
    b.String("BarFontname", &TTestLook::BarFontname, &TTestLook::SetBarFontname);
    // The last argument is the published default and must match the initial value of FWidth, here
    // 10 in both places.
    b.Integer("Width", &TTestLook::Width, &TTestLook::SetWidth, 10);
  }
  const std::string& BarFontname() const { return FBarFontname; }
  void SetBarFontname(const std::string& v) { FBarFontname = v; }
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t v) { FWidth = v; }

 private:
  std::string FBarFontname;
  int32_t FWidth = 10;
};

// An item: no icon of its own on the form (it has a parent).
class TTestItem : public TComponent {
  VCL_CLASS(TTestItem, TComponent)
 public:
  explicit TTestItem(TComponent* AOwner) : TTestItem(AOwner, StaticClass()) {}
  // The item is the sole owner of its look; SetLook never replaces the pointer, so one delete is
  // enough.
  ~TTestItem() override { delete FLook; }
  static void PublishProperties(TPropListBuilder& b) {
    b.String("Caption", &TTestItem::Caption, &TTestItem::SetCaption);
    b.Boolean("Checked", &TTestItem::Checked, &TTestItem::SetChecked, false);
    // The builder returns the new property record, and the range 0 to 99 is stored there. SetCount
    // itself stores whatever it is given, so a direct call with 100 is not stopped.
    TPropInfo& count = b.Integer("Count", &TTestItem::Count, &TTestItem::SetCount, 0);
    count.MinValue = 0;
    count.MaxValue = 99;
    b.Enum("Kind", &TTestItem::Kind, &TTestItem::SetKind, TestKindType(), tkPlain);
    b.Object("Look", &TTestItem::Look, &TTestItem::SetLook, TTestLook::StaticClass());
    b.SetOf("Options", &TTestItem::Options, &TTestItem::SetOptions, TestOptionType(), "TTestOptions");
    b.Event<void(TObject*)>("OnClick", &TTestItem::OnClick, &TTestItem::SetOnClick);
  }
  // True even for an item made without an owner, because no real parent is consulted.
  bool HasParent() override { return true; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v) { FCaption = v; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool v) { FChecked = v; }
  int32_t Count() const { return FCount; }
  void SetCount(int32_t v) { FCount = v; }
  TTestKind Kind() const { return FKind; }
  void SetKind(TTestKind v) { FKind = v; }
  TTestLook* Look() const { return FLook; }
  // Copies the font name into the item's own look instead of keeping the pointer. The object
  // passed in stays with the caller and must not be null.
  void SetLook(TTestLook* v) { FLook->SetBarFontname(v->BarFontname()); }
  TTestOptions Options() const { return FOptions; }
  void SetOptions(TTestOptions v) { FOptions = v; }
  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(const TNotifyEvent& v) { FOnClick = v; }

 protected:
  // Takes the class as an argument so that a descendant can pass its own. The public constructor
  // comes through here too, so FLook is set on either path.
  TTestItem(TComponent* AOwner, TClass cls) : TComponent(AOwner, cls) { FLook = new TTestLook; }

 private:
  std::string FCaption;
  bool FChecked = false;
  int32_t FCount = 0;
  TTestKind FKind = tkPlain;
  TTestLook* FLook = nullptr;
  TTestOptions FOptions;
  TNotifyEvent FOnClick;
};

// A menu with a root item, a text, a colour, a font and a reference.
class TTestMenu : public TComponent {
  VCL_CLASS(TTestMenu, TComponent)
 public:
  explicit TTestMenu(TComponent* AOwner) : TTestMenu(AOwner, StaticClass()) {}
  // Frees the font and the root item only. FLink points to a menu that belongs to someone else.
  ~TTestMenu() override {
    delete FFont;
    delete FItems;
  }
  static void PublishProperties(TPropListBuilder& b) {
    b.String("AboutText", &TTestMenu::AboutText, &TTestMenu::SetAboutText);
    // The type name sets this property apart from a plain integer: Color gets the colour editor
    // and ShortCut the shortcut editor, while Count, which gives no name, gets the integer editor.
    b.Integer("Color", &TTestMenu::Color, &TTestMenu::SetColor, clMenu, "TColor");
    b.Object("Font", &TTestMenu::Font, &TTestMenu::SetFont, TFont::StaticClass());
    // Without a setter the root item cannot be exchanged, though its own properties can still be
    // changed through the pointer.
    b.Object("Items", &TTestMenu::Items, nullptr, TTestItem::StaticClass());
    b.Reference("Link", &TTestMenu::Link, &TTestMenu::SetLink, TTestMenu::StaticClass());
    b.Integer("ShortCut", &TTestMenu::ShortCut, &TTestMenu::SetShortCut, 0, "TShortCut");
  }
  const std::string& AboutText() const { return FAboutText; }
  void SetAboutText(const std::string& v) { FAboutText = v; }
  TColor Color() const { return FColor; }
  void SetColor(TColor v) { FColor = v; }
  TFont* Font() const { return FFont; }
  // Copies the contents of v, so FFont remains the object that the destructor deletes.
  void SetFont(TFont* v) { FFont->Assign(v); }
  TTestItem* Items() const { return FItems; }
  TTestMenu* Link() const { return FLink; }
  void SetLink(TTestMenu* v) { FLink = v; }
  uint16_t ShortCut() const { return FShortCut; }
  void SetShortCut(uint16_t v) { FShortCut = v; }

 protected:
  TTestMenu(TComponent* AOwner, TClass cls) : TComponent(AOwner, cls) {
    FFont = new TFont;
    // Made without an owner, so no owner frees it and the menu's destructor has to.
    FItems = new TTestItem(nullptr);
  }

 private:
  std::string FAboutText;
  TColor FColor = clMenu;
  TFont* FFont = nullptr;
  TTestItem* FItems = nullptr;
  TTestMenu* FLink = nullptr;
  uint16_t FShortCut = 0;
};

// Publishes nothing of its own and passes its own class up, so that it reports itself as
// TTestPopup while its properties come from TTestMenu.
class TTestPopup : public TTestMenu {
  VCL_CLASS(TTestPopup, TTestMenu)
 public:
  explicit TTestPopup(TComponent* AOwner) : TTestMenu(AOwner, StaticClass()) {}
};

// A design window that writes down what it hears.
class TRecordingWindow : public TDesignWindow {
  VCL_CLASS(TRecordingWindow, TDesignWindow)
 public:
  explicit TRecordingWindow(TComponent* AOwner) : TDesignWindow(AOwner, StaticClass()) {}
  // Compares addresses only and never reads from the component. A test has to set Watched before
  // the deletion it wants to recognise.
  void ComponentDeleted(TComponent* Component) override {
    Log += "deleted " + std::string(Component == Watched ? "watched" : "other") + ";";
  }
  void FormClosed(TCustomForm* Form) override { Log += std::string("closed ") + (Form ? "form" : "-") + ";"; }
  void FormModified() override { Log += "modified;"; }
  void SelectionChanged(TComponentList* s) override { Log += "selection " + std::to_string(s->Count()) + ";"; }
  std::string Log;
  TComponent* Watched = nullptr;
  int Activations = 0;

 protected:
  void Activated() override {
    ++Activations;
    Log += "activated;";
  }
};

// A form in design mode with a designer.
class DesignFixture : public ::testing::Test {
 protected:
  // The reset comes first so that registrations from an earlier test cannot affect this one. The
  // menu exists before the designer does, so the designer must also take in components that are
  // already on the form.
  void SetUp() override {
    DesignEnvironment().Reset();
    Form = new TForm(Application);
    Form->SetName("Form1");
    Menu = new TTestMenu(Form);
    Menu->SetName("TestMenu1");
    Designer = new TFormDesigner(Form);
  }
  void TearDown() override {
    // Read before the designer is deleted, and used instead of the field Form, which still holds
    // the old address after a test has destroyed the form. Deleting a null pointer does nothing.
    TCustomForm* form = Designer->Form();  // none once a test closed it
    delete Designer;
    delete form;
    DesignEnvironment().Reset();
  }
  TForm* Form = nullptr;
  TTestMenu* Menu = nullptr;
  TFormDesigner* Designer = nullptr;
};

}  // namespace design_test
