// A session of builder edits by mouse and keyboard, then the form written
// and read back: the tree it holds is the edited one. And a picture of the
// builder next to its form.
#include <algorithm>

#include "DesignFixtures.h"
#include "vcl/Filer.h"
#include "vcl/FormText.h"
#include "vcl/Streams.h"
#include "win32/WinGdi.h"

namespace design_test {
namespace {

using BuilderRoundTripTest = DesignTest;

TEST_F(BuilderRoundTripTest, TheWrittenFormHoldsTheEditedTree) {
  BuildThreeLevels();
  OpenBuilder();
  Tree()->FullExpand();
  Emu::Pump();
  // Rename Save, add "Close" under File, insert "New" before Open,
  // delete Cut, move Help into Edit.
  ClickNode(NodeOf(Save));
  ASSERT_TRUE(NodeOf(Save)->EditText());
  TypeLabel("Save &as");
  ClickNode(NodeOf(File));
  ClickControl(Builder()->AddButton());
  TypeLabel("Close");
  ClickNode(NodeOf(Open));
  Key(VK_INSERT);
  TypeLabel("New");
  ClickNode(NodeOf(Cut));
  Key(VK_DELETE);
  Drag(NodeOf(Help), LabelPoint(NodeOf(Edit)));
  const std::string edited = "ZORMainMenu1(File(New,Open,Recent(One,Two),Save &as,Close),Edit(Help))";
  ASSERT_EQ(TreeText(), edited);
  ASSERT_EQ(MenuText(), edited);
  EXPECT_TRUE(Designer->IsModified());
  EXPECT_TRUE(Application->ExceptionMessages().empty());

  TMemoryStream stream;
  stream.WriteComponent(Form);
  stream.SetPosition(0);
  auto* copy = new TForm(nullptr);
  stream.ReadComponent(copy);
  auto* menu = As<TZORMainMenu>(copy->FindComponent("ZORMainMenu1"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ItemText(menu->Items(), "ZORMainMenu1"), edited);
  // The new items keep their component names.
  EXPECT_NE(copy->FindComponent("ZORMenuItem10"), nullptr);
  EXPECT_NE(copy->FindComponent("ZORMenuItem11"), nullptr);
  EXPECT_EQ(copy->FindComponent("ZORMenuItem8"), nullptr);  // Cut
  delete copy;
}

// Copies a part of the screen into a PNG.
void SaveScreenPart(const TRect& Part, const std::string& Path) {
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, Part.Width(), Part.Height());
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, Part.Width(), Part.Height(), screen, Part.left, Part.top, SRCCOPY);
  SelectObject(mem, old);
  Emu::SaveBitmapPng(bmp, Path);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

TEST_F(BuilderRoundTripTest, PictureOfTheBuilderNextToItsForm) {
  GiveMenuImages(Menu);
  BuildThreeLevels();
  File->SetImageIndex(0);
  Open->SetImageIndex(1);
  Save->SetImageIndex(2);
  Save->SetEnabled(false);
  Save->SetDisabledImageIndex(3);
  Form->SetBounds(20, 264, 320, 200);
  OpenBuilder();
  Tree()->FullExpand();
  ClickNode(NodeOf(One));
  Emu::Pump();
  const TRect builder = Builder()->BoundsRect();
  const TRect form = Form->BoundsRect();
  // The tree's rows: the selected node is highlighted, the disabled item
  // shows its disabled image.
  const TTreeRowLayout one = Tree()->GetRowLayout(NodeOf(One));
  const TPoint label = TreePoint(TPoint(one.LabelLeft + 1, (one.Top + one.Bottom) / 2));
  EXPECT_EQ(Emu::ScreenPixel(label.x, label.y), GetSysColor(COLOR_HIGHLIGHT));
  const TPoint icon = TreePoint(IconPoint(NodeOf(Save)));
  EXPECT_EQ(Emu::ScreenPixel(icon.x, icon.y), RGB(255, 255, 0));
  const TRect both(std::min(builder.left, form.left) - 4, std::min(builder.top, form.top) - 4,
                   std::max(builder.right, form.right) + 4, std::max(builder.bottom, form.bottom) + 4);
  SaveScreenPart(both, ZOR_SOURCE_DIR "/out/design/builder-and-form.png");
}

}  // namespace
}  // namespace design_test
