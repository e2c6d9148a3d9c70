// A component created while a form is read may free one read before it (a
// menu component taking over a standard menu does). The reader must then
// neither load nor fix up the freed component or its children.
#include <gtest/gtest.h>

#include <memory>

#include "FilerTestClasses.h"
#include "FormTestUtil.h"

namespace {

using namespace FilerTest;

// Frees every TTestMenu its owner holds when it is created.
class TTakeOver : public TComponent {
  VCL_CLASS(TTakeOver, TComponent)
 public:
  explicit TTakeOver(TComponent* AOwner) : TComponent(AOwner, StaticClass()) {
    if (AOwner == nullptr) return;
    for (int32_t i = AOwner->ComponentCount() - 1; i >= 0; --i)
      if (AOwner->Components(i)->InheritsFrom(TTestMenu::StaticClass())) delete AOwner->Components(i);
  }
};

TEST(FilerFreedDuringRead, FreedComponentsAreNeitherLoadedNorFixedUp) {
  RegisterClasses({__classid(TTestForm), __classid(TTestMenu), __classid(TTestItem), __classid(TTestImages),
                   __classid(TTakeOver)});
  const std::string text =
      "object F: TTestForm\n"
      "  object Menu1: TTestMenu\n"
      "    Images = ImageList1\n"
      "    object File1: TTestItem\n"
      "      Caption = 'File'\n"
      "    end\n"
      "  end\n"
      "  object Takeover1: TTakeOver\n"
      "  end\n"
      "  object ImageList1: TTestImages\n"
      "  end\n"
      "end\n";
  TStringStream in(FormTest::TextToBinary(text));
  TReader reader(&in);
  std::unique_ptr<TComponent> root(reader.ReadRootComponent(nullptr));
  EXPECT_EQ(root->FindComponent("Menu1"), nullptr);
  EXPECT_NE(root->FindComponent("Takeover1"), nullptr);
  ASSERT_NE(root->FindComponent("ImageList1"), nullptr);
  for (int32_t i = 0; i < root->ComponentCount(); ++i)
    EXPECT_FALSE(root->Components(i)->ComponentState().Contains(csLoading)) << root->Components(i)->Name();
}

}  // namespace
