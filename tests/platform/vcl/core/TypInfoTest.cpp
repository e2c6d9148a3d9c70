#include <gtest/gtest.h>

#include "vcl/Classes.h"

namespace {

enum TShape { shCircle, shSquare, shTriangle };
enum TMark { mkA, mkB, mkC };
const TEnumType ShapeType{"TShape", {"shCircle", "shSquare", "shTriangle"}};
const TEnumType MarkType{"TMark", {"mkA", "mkB", "mkC"}};

class TWidget : public TComponent {
  VCL_CLASS(TWidget, TComponent)
 public:
  explicit TWidget(TComponent* AOwner) : TComponent(AOwner, StaticClass()) {}
  static void PublishProperties(TPropListBuilder& b) {
    b.Integer("Size", &TWidget::Size, &TWidget::SetSize, 10);
    b.Enum("Shape", &TWidget::Shape, &TWidget::SetShape, ShapeType, shSquare);
    b.Boolean("Filled", &TWidget::Filled, &TWidget::SetFilled, true);
    b.SetOf("Marks", &TWidget::Marks, &TWidget::SetMarks, MarkType, "TMarks");
    b.String("Caption", &TWidget::Caption, &TWidget::SetCaption);
    b.Event<void(TObject*)>("OnClick", &TWidget::OnClick, &TWidget::SetOnClick);
    b.Integer("Counter", &TWidget::Size, nullptr).Stored = [](TObject*) { return false; };
  }
  int32_t Size() const { return FSize; }
  void SetSize(int32_t v) { FSize = v; }
  TShape Shape() const { return FShape; }
  void SetShape(TShape v) { FShape = v; }
  bool Filled() const { return FFilled; }
  void SetFilled(bool v) { FFilled = v; }
  Set<TMark> Marks() const { return FMarks; }
  void SetMarks(Set<TMark> v) { FMarks = v; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v) { FCaption = v; }
  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(const TNotifyEvent& v) { FOnClick = v; }

 private:
  int32_t FSize = 10;
  TShape FShape = shSquare;
  bool FFilled = true;
  Set<TMark> FMarks;
  std::string FCaption;
  TNotifyEvent FOnClick;
};

class THandlers : public TComponent {
  VCL_CLASS(THandlers, TComponent)
 public:
  explicit THandlers(TComponent* AOwner) : TComponent(AOwner, StaticClass()) {}
  static void PublishProperties(TPropListBuilder& b) { b.Method("WidgetClick", &THandlers::WidgetClick); }
  void WidgetClick(TObject*) { ++Clicks; }
  int Clicks = 0;
};

TEST(TypInfo, PropertiesInStreamingOrderWithDefaults) {
  auto props = GetPropList(__classid(TWidget));
  std::vector<std::string> names;
  for (auto* p : props) names.push_back(p->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Tag", "Size", "Shape", "Filled", "Marks", "Caption", "OnClick",
                                             "Counter"}));
  TWidget w(nullptr);
  for (auto* p : props) EXPECT_FALSE(p->IsStoredValue(&w)) << p->Name;
  w.SetSize(11);
  w.SetShape(shCircle);
  w.SetMarks(Set<TMark>{mkC});
  w.SetCaption("x");
  EXPECT_TRUE(GetPropInfo(__classid(TWidget), "size")->IsStoredValue(&w));
  EXPECT_TRUE(GetPropInfo(__classid(TWidget), "Shape")->IsStoredValue(&w));
  EXPECT_EQ(GetPropInfo(__classid(TWidget), "Marks")->GetOrd(&w), 4);
  EXPECT_TRUE(GetPropInfo(__classid(TWidget), "Caption")->IsStoredValue(&w));
  EXPECT_FALSE(GetPropInfo(__classid(TWidget), "Counter")->IsStoredValue(&w));
  EXPECT_FALSE(GetPropInfo(__classid(TWidget), "Counter")->IsWritable());
  EXPECT_EQ(GetPropInfo(__classid(TWidget), "Nothing"), nullptr);
}

TEST(TypInfo, EventsBindToPublishedMethodsByName) {
  THandlers root(nullptr);
  TWidget* w = new TWidget(&root);
  const TMethodInfo* m = GetMethodInfo(root.ClassType(), "widgetclick");
  ASSERT_NE(m, nullptr);
  TMethodBinding binding{"WidgetClick", &root, m->Bind(&root), {}};
  const TPropInfo* onClick = GetPropInfo(w->ClassType(), "OnClick");
  onClick->SetMethod(w, binding);
  ASSERT_TRUE(w->OnClick());
  w->OnClick()(w);
  EXPECT_EQ(root.Clicks, 1);
  EXPECT_EQ(onClick->GetMethodName(w), "WidgetClick");
  // A generic handler (for a recorder) ignores the arguments.
  int generic = 0;
  onClick->SetMethod(w, TMethodBinding{"Other", &root, {}, [&] { ++generic; }});
  w->OnClick()(w);
  EXPECT_EQ(generic, 1);
  // A method of another signature is refused.
  TMethodBinding wrong{"Bad", &root, std::function<int()>([] { return 0; }), {}};
  EXPECT_THROW(onClick->SetMethod(w, wrong), EReadError);
}

TEST(TEvent, EqualityOfBoundMethods) {
  THandlers a(nullptr), b(nullptr);
  TNotifyEvent e1(&a, &THandlers::WidgetClick), e2(&a, &THandlers::WidgetClick), e3(&b, &THandlers::WidgetClick);
  EXPECT_TRUE(e1 == e2);
  EXPECT_FALSE(e1 == e3);
  EXPECT_TRUE(TNotifyEvent() == TNotifyEvent());
  EXPECT_FALSE(e1 == TNotifyEvent());
  EXPECT_FALSE(static_cast<bool>(TNotifyEvent()));
}

}  // namespace
