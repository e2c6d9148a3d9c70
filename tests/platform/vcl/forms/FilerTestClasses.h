// A small component model for the reader and writer tests: a form with an
// image list and a menu whose items nest, with a nested font object, a
// reference, an event, a named-constant integer and defined properties.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Filer.h"

namespace FilerTest {

// Defines the component tree that the filer tests stream: a form that owns everything, menus and
// items that hold child lists, and a font object inside each menu. PublishProperties tells the
// reader and writer which getters and setters to use, and GetChildren and SetParentComponent carry
// the nesting out and back in. Ownership and parentage are separate, so the destructors unlink
// parents and children by hand. The Loaded overrides and SetParentComponent record loading states
// in one shared log. RegisterTestClasses must run before a stream that names these classes is
// read.
enum TTestStyle { tsBold, tsItalic, tsUnderline };
enum TTestKind { ikNormal, ikCheck, ikRadio };

// The names must stand in the order of the enumerators, as a position in the list is the
// enumerator's value: tsUnderline is 2 and comes third. The function-local static gives one shared
// object, built on first use.
inline const TEnumType& TestStyleType() {
  static const TEnumType type{"TTestStyle", {"tsBold", "tsItalic", "tsUnderline"}};
  return type;
}
inline const TEnumType& TestKindType() {
  static const TEnumType type{"TTestKind", {"ikNormal", "ikCheck", "ikRadio"}};
  return type;
}

class TTestFont : public TPersistent {
  VCL_CLASS(TTestFont, TPersistent)
 public:
  TTestFont() : TPersistent(StaticClass()) {}
  static void PublishProperties(TPropListBuilder& b) {
    b.String("Name", &TTestFont::Name, &TTestFont::SetName);
    // The default given here has to equal the initial value of FSize. A size of 8 is not written,
    // so a reader gets it back only because a new font starts with it.
    b.Integer("Size", &TTestFont::Size, &TTestFont::SetSize, 8);
    b.SetOf("Style", &TTestFont::Style, &TTestFont::SetStyle, TestStyleType(), "TTestStyles");
  }
  std::string Name() const { return FName; }
  void SetName(const std::string& v) { FName = v; }
  int32_t Size() const { return FSize; }
  void SetSize(int32_t v) { FSize = v; }
  Set<TTestStyle> Style() const { return FStyle; }
  void SetStyle(Set<TTestStyle> v) { FStyle = v; }

 private:
  std::string FName;
  int32_t FSize = 8;
  Set<TTestStyle> FStyle;
};

class TTestImages : public TComponent {
  VCL_CLASS(TTestImages, TComponent)
 public:
  explicit TTestImages(TComponent* AOwner) : TComponent(AOwner, StaticClass()) {}
};

class TTestItem;

// The states seen at the steps of loading, for the tests to check.
struct TLoadLog {
  std::vector<std::string> Loaded;  // names, in Loaded order
  // This flag and the next are joined with AND at each step, so they start true and one bad step
  // turns them false for good. They also stay true if no step ran.
  bool LoadingWhenParented = true;
  bool LoadingInLoaded = true;
  // Joined with OR, so it starts false and a single sighting keeps it true.
  bool ReadingInLoaded = false;
};
inline TLoadLog& LoadLog() {
  static TLoadLog log;
  return log;
}

// Keeps items in order; SetChildOrder moves one.
class TItemList {
 public:
  std::vector<TTestItem*> Items;
  void Add(TTestItem* item) { Items.push_back(item); }
  void Remove(TTestItem* item) { Items.erase(std::remove(Items.begin(), Items.end(), item), Items.end()); }
  // The item is taken out first, so the limit is the size without it. With A, B, C, moving C to 0
  // gives C, A, B, and moving A to 9 is clamped to 2 and puts it last. An item not yet in the list
  // is inserted.
  void Move(TTestItem* item, int32_t order) {
    Remove(item);
    Items.insert(Items.begin() + std::clamp<int32_t>(order, 0, static_cast<int32_t>(Items.size())), item);
  }
};

class TTestItem : public TComponent {
  VCL_CLASS(TTestItem, TComponent)
 public:
  explicit TTestItem(TComponent* AOwner) : TComponent(AOwner, StaticClass()) {}
  // Defined after TTestMenu, because unlinking from a parent menu needs that class to be complete.
  ~TTestItem() override;
  static void PublishProperties(TPropListBuilder& b) {
    b.String("Caption", &TTestItem::Caption, &TTestItem::SetCaption);
    TPropInfo& shortCut = b.Integer("ShortCut", &TTestItem::ShortCut, &TTestItem::SetShortCut, 0, "TShortCut");
    // The range turns a value such as 70000 into a read error before the setter is called.
    shortCut.MinValue = 0;
    shortCut.MaxValue = 0xFFFF;
    b.Enum("Kind", &TTestItem::Kind, &TTestItem::SetKind, TestKindType(), ikNormal);
    b.Boolean("Enabled", &TTestItem::Enabled, &TTestItem::SetEnabled, true);
    b.Event<void(TObject*)>("OnClick", &TTestItem::OnClick, &TTestItem::SetOnClick);
  }
  std::string Caption() const { return FCaption; }
  void SetCaption(const std::string& v) { FCaption = v; }
  int32_t ShortCut() const { return FShortCut; }
  void SetShortCut(int32_t v) { FShortCut = v; }
  TTestKind Kind() const { return FKind; }
  void SetKind(TTestKind v) { FKind = v; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v) { FEnabled = v; }
  TNotifyEvent OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent v) { FOnClick = v; }
  const std::string& Blob() const { return FBlob; }
  void SetBlob(const std::string& v) { FBlob = v; }

  // The list does not own its items; their Owner frees them.
  TItemList Children;
  TComponent* ParentComponent = nullptr;

  // True even while ParentComponent is null. The form's GetChildren passes over such components,
  // so an item that was never given a parent is not written.
  bool HasParent() override { return true; }
  TComponent* GetParentComponent() override { return ParentComponent; }
  void SetParentComponent(TComponent* Value) override;
  // Walks the live list, so Proc must not add, remove or reorder children.
  void GetChildren(TGetChildProc Proc, TComponent*) override {
    for (TTestItem* c : Children.Items) Proc(c);
  }
  void SetChildOrder(TComponent* Child, int32_t Order) override {
    Children.Move(As<TTestItem>(Child), Order);
  }
  void Loaded() override {
    // The states are sampled before the inherited Loaded, which clears csLoading; after that call
    // the check would fail.
    LoadLog().LoadingInLoaded = LoadLog().LoadingInLoaded && ComponentState().Contains(csLoading);
    LoadLog().ReadingInLoaded = LoadLog().ReadingInLoaded || ComponentState().Contains(csReading);
    LoadLog().Loaded.push_back(Name());
    TComponent::Loaded();
  }
  // "LegacyText" is read into Caption and never written; "Blob" is binary.
  void DefineProperties(TFiler* Filer) override {
    TComponent::DefineProperties(Filer);
    // With no writer procedure and false for "has data", the property is accepted on reading and
    // left out on writing.
    Filer->DefineProperty("LegacyText", TReaderProc(this, &TTestItem::ReadLegacy), TWriterProc(), false);
    // The last argument keeps an empty blob out of the stream.
    Filer->DefineBinaryProperty("Blob", TStreamProc(this, &TTestItem::ReadBlob),
                                TStreamProc(this, &TTestItem::WriteBlob), !FBlob.empty());
  }

 private:
  void ReadLegacy(TReader* Reader) { FCaption = "legacy:" + Reader->ReadString(); }
  void ReadBlob(TStream* Stream) {
    // The string is sized first, so that ReadBuffer has room to write into.
    FBlob.assign(Stream->Size(), '\0');
    Stream->ReadBuffer(FBlob.data(), static_cast<int32_t>(FBlob.size()));
  }
  void WriteBlob(TStream* Stream) { Stream->WriteBuffer(FBlob.data(), static_cast<int32_t>(FBlob.size())); }

  std::string FCaption;
  int32_t FShortCut = 0;
  TTestKind FKind = ikNormal;
  bool FEnabled = true;
  TNotifyEvent FOnClick;
  std::string FBlob;
};

class TTestMenu : public TComponent {
  VCL_CLASS(TTestMenu, TComponent)
 public:
  explicit TTestMenu(TComponent* AOwner) : TComponent(AOwner, StaticClass()) {}
  ~TTestMenu() override {
    // Marks the menu as being destroyed before its links are undone.
    Destroying();
    // Items may outlive the menu, since the form owns them. Clearing the pointer keeps an item's
    // destructor from later removing itself from a list that is gone.
    for (TTestItem* item : Items.Items) item->ParentComponent = nullptr;
    delete FFont;
  }
  static void PublishProperties(TPropListBuilder& b) {
    b.Reference("Images", &TTestMenu::Images, &TTestMenu::SetImages, TTestImages::StaticClass());
    b.Object("Font", &TTestMenu::Font, &TTestMenu::SetFont, TTestFont::StaticClass());
    b.Integer("Color", &TTestMenu::Color, &TTestMenu::SetColor, 0, "TTestColor");
    b.Float("Ratio", &TTestMenu::Ratio, &TTestMenu::SetRatio);
    b.Float("Scale", &TTestMenu::Scale, &TTestMenu::SetScale, "Single");
  }
  TTestImages* Images() const { return FImages; }
  void SetImages(TTestImages* v) { FImages = v; }
  TTestFont* Font() const { return FFont; }
  // Copies the values into the menu's own font and leaves the pointer alone, so the caller keeps
  // v, which must not be null.
  void SetFont(TTestFont* v) {
    FFont->SetName(v->Name());
    FFont->SetSize(v->Size());
    FFont->SetStyle(v->Style());
  }
  int32_t Color() const { return FColor; }
  void SetColor(int32_t v) { FColor = v; }
  double Ratio() const { return FRatio; }
  void SetRatio(double v) { FRatio = v; }
  float Scale() const { return FScale; }
  void SetScale(float v) { FScale = v; }

  TItemList Items;
  void GetChildren(TGetChildProc Proc, TComponent*) override {
    for (TTestItem* c : Items.Items) Proc(c);
  }
  void SetChildOrder(TComponent* Child, int32_t Order) override { Items.Move(As<TTestItem>(Child), Order); }
  void Loaded() override {
    LoadLog().Loaded.push_back(Name());
    TComponent::Loaded();
  }

 private:
  TTestImages* FImages = nullptr;
  TTestFont* FFont = new TTestFont;
  int32_t FColor = 0;
  double FRatio = 0;
  float FScale = 0;
};

// Both directions are unlinked, because the owner may free parents and children in either order.
// Children lose their pointer to this item, and then the item leaves its parent's list.
inline TTestItem::~TTestItem() {
  for (TTestItem* c : Children.Items) c->ParentComponent = nullptr;
  SetParentComponent(nullptr);
}

inline void TTestItem::SetParentComponent(TComponent* Value) {
  // The check comes before the old parent is touched, so a rejected value leaves the item where it
  // was. It also guarantees that a parent which is not a menu is an item, on which the static
  // casts below rely.
  if (Value != nullptr && !Value->InheritsFrom(TTestMenu::StaticClass())) As<TTestItem>(Value);  // or EInvalidCast
  if (ParentComponent != nullptr) {
    if (ParentComponent->InheritsFrom(TTestMenu::StaticClass()))
      static_cast<TTestMenu*>(ParentComponent)->Items.Remove(this);
    else
      static_cast<TTestItem*>(ParentComponent)->Children.Remove(this);
  }
  ParentComponent = Value;
  // Leaving here keeps a detach, such as the one in the destructor, from being logged as parenting
  // outside a load.
  if (Value == nullptr) return;
  LoadLog().LoadingWhenParented =
      LoadLog().LoadingWhenParented && ComponentState().Contains(csLoading) && ComponentState().Contains(csReading);
  if (Value->InheritsFrom(TTestMenu::StaticClass()))
    static_cast<TTestMenu*>(Value)->Items.Add(this);
  else
    static_cast<TTestItem*>(Value)->Children.Add(this);
}

// The root: writes its components that have no parent; publishes handlers.
class TTestForm : public TComponent {
  VCL_CLASS(TTestForm, TComponent)
 public:
  explicit TTestForm(TComponent* AOwner) : TComponent(AOwner, StaticClass()) {}
  static void PublishProperties(TPropListBuilder& b) {
    b.String("Caption", &TTestForm::Caption, &TTestForm::SetCaption);
    // Makes the handler findable by name, which is how an event value in a stream is bound to the
    // root.
    b.Method("ItemClick", &TTestForm::ItemClick);
  }
  std::string Caption() const { return FCaption; }
  void SetCaption(const std::string& v) { FCaption = v; }
  // The cast is unchecked, so Sender must be a component and not null.
  void ItemClick(TObject* Sender) { Clicks.push_back(static_cast<TComponent*>(Sender)->Name()); }
  std::vector<std::string> Clicks;

  void GetChildren(TGetChildProc Proc, TComponent* Root) override {
    (void)Root;
    // Components holds everything the form owns, nested items included. Those are reached through
    // their menus, and passing them here too would write them twice.
    for (int32_t i = 0; i < ComponentCount(); ++i)
      if (!Components(i)->HasParent()) Proc(Components(i));
  }
  void Loaded() override {
    LoadLog().Loaded.push_back(Name());
    TComponent::Loaded();
  }

 private:
  std::string FCaption;
};

inline void RegisterTestClasses() {
  // TTestFont is left out because the menu creates its own font; the reader never has to make one
  // from a class name.
  RegisterClasses({TTestForm::StaticClass(), TTestMenu::StaticClass(), TTestItem::StaticClass(),
                   TTestImages::StaticClass()});
  RegisterIntegerConsts("TTestColor", {{0x0000FF, "tcRed"}, {0x00FF00, "tcGreen"}});
}

}  // namespace FilerTest
