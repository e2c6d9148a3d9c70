// The appearance settings of a menu component ask its window to repaint the
// menu: fonts, the selection colour and changes of the image list.
#include "ComponentFixtures.h"
#include "vcl/Font.h"
#include "vcl/ImgList.h"

namespace {

class AppearanceSetters : public ComponentTest {
 protected:
  // The base class is constructed first, so FForm already exists and is shown here. The form owns
  // the menu and frees it.
  TZORMainMenu* FMenu = new TZORMainMenu(FForm);
};

TEST_F(AppearanceSetters, FontsAreCopiedAndTheirChangesRepaint) {
  TFont font;
  font.SetName("Arial");
  font.SetSize(12);
  MessageRecorder recorder(FForm->Handle());
  FMenu->SetMenuFont(&font);
  EXPECT_NE(FMenu->MenuFont(), &font);
  EXPECT_EQ(FMenu->MenuFont()->Name(), "Arial");
  EXPECT_EQ(FMenu->MenuFont()->Size(), 12);
  // Copying a font may send more than one message, so the count so far serves as the base. The two
  // changes below must then add exactly one each.
  const int afterCopy = recorder.Count(CM_MENUCHANGED);
  EXPECT_GE(afterCopy, 1);
  FMenu->SelectedFont()->SetColor(clRed);
  FMenu->DividerFont()->SetSize(6);
  EXPECT_EQ(recorder.Count(CM_MENUCHANGED), afterCopy + 2);
}

TEST_F(AppearanceSetters, SelectedColorRepaintsWhenItChanges) {
  MessageRecorder recorder(FForm->Handle());
  FMenu->SetSelectedColor(clRed);
  EXPECT_EQ(FMenu->SelectedColor(), clRed);
  FMenu->SetSelectedColor(clRed);
  EXPECT_EQ(recorder.Count(CM_MENUCHANGED), 1);
  // The total stays at 1: setting the same colour again sends nothing, and neither does a new
  // SelectType.
  FMenu->SetSelectType(selSunken);
  EXPECT_EQ(FMenu->SelectType(), selSunken);
  EXPECT_EQ(recorder.Count(CM_MENUCHANGED), 1);
}

TEST_F(AppearanceSetters, ImageListChangesRepaintUntilTheListIsReplaced) {
  auto* images = new TImageList(FForm);
  auto* others = new TImageList(FForm);
  FMenu->SetImages(images);
  EXPECT_EQ(FMenu->ImageChangeLink()->Sender(), images);
  MessageRecorder recorder(FForm->Handle());
  images->SetWidth(20);  // a change of the list
  EXPECT_GE(recorder.Count(CM_MENUCHANGED), 1);
  FMenu->SetImages(others);
  EXPECT_EQ(FMenu->ImageChangeLink()->Sender(), others);
  // Taken after SetImages, which may send messages itself. Width 24 differs from the earlier 20,
  // so the old list really changes and its silence proves the link has moved.
  const int before = recorder.Count(CM_MENUCHANGED);
  images->SetWidth(24);
  EXPECT_EQ(recorder.Count(CM_MENUCHANGED), before);
  delete others;  // forgotten when freed
  EXPECT_EQ(FMenu->Images(), nullptr);
  EXPECT_EQ(FMenu->ImageChangeLink()->Sender(), nullptr);
}

}  // namespace
