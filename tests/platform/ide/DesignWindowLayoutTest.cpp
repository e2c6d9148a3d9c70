// A design window laid out as a tool window with a button strip and a
// tree, as the package's tools build theirs.
#include "DesignTestClasses.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "win32/Emulation.h"
#include "../vcl/ui/TreeViewTestSupport.h"

namespace design_test {
namespace {

TEST(DesignWindowLayoutTest, ButtonStripAboveATreeInAToolWindow) {
  auto* window = new TDesignWindow(Application);
  window->SetBorderStyle(bsToolWindow);
  window->SetPosition(poScreenCenter);
  window->SetBounds(0, 0, 320, 240);
  window->SetCaption("Tool");
  auto* panel = new TPanel(window);
  panel->SetParent(window);
  panel->SetBounds(0, 0, 320, 35);
  panel->SetAlign(alTop);
  panel->SetBevelOuter(bvNone);
  const char* captions[] = {"&Add", "&Insert", "&Delete", "&Test"};
  std::vector<TBitBtn*> buttons;
  for (int i = 0; i < 4; ++i) {
    auto* b = new TBitBtn(window);
    b->SetParent(panel);
    b->SetBounds(4 + 76 * i, 4, 75, 25);
    b->SetCaption(captions[i]);
    buttons.push_back(b);
  }
  auto* tree = new TTreeView(window);
  tree->SetParent(window);
  tree->SetAlign(alClient);
  tree->SetHideSelection(false);
  TTreeNode* root = tree->Items()->Add(nullptr, "ZORMainMenu1");
  TTreeNode* file = tree->Items()->AddChild(root, "&File");
  tree->Items()->AddChild(tree->Items()->AddChild(file, "&Recent"), "One");
  tree->Items()->AddChild(root, "&Edit");
  root->Expand(true);
  window->Show();
  tree->SetSelected(file);
  Emu::Pump();
  EXPECT_EQ(panel->BoundsRect(), TRect(0, 0, window->ClientWidth(), 35));
  EXPECT_EQ(tree->BoundsRect(), TRect(0, 35, window->ClientWidth(), window->ClientHeight()));
  EXPECT_EQ(buttons[3]->BoundsRect(), TRect(232, 4, 307, 29));
  // Centred on the screen.
  EXPECT_EQ(window->Left(), (Emu::ScreenWidth() - 320) / 2);
  // The strip has no bevel: its corner is the face colour.
  TPoint corner = panel->ClientToScreen(TPoint(0, 0));
  EXPECT_EQ(Emu::ScreenPixel(corner.x, corner.y), GetSysColor(COLOR_BTNFACE));
  SaveScreenPart(window->BoundsRect(), 2, ZOR_SOURCE_DIR "/out/ide/design-window.png");
  delete window;
}

}  // namespace
}  // namespace design_test
