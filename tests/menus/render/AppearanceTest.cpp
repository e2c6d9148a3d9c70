// The appearance objects: which setters report a change, which stay silent
// while the owning item loads, which clear the side-bar image cache; the
// picture test; copying; and the road of a change up to the item.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ZORMenuItem.h"
#include "ZORSideBarCache.h"
#include "vcl/Graphics.h"

namespace {

// FSubMenu is built by hand with FItem as its owning item. It takes the loading state from FItem,
// while its reports go to the counter here, so a test can set csLoading on the item and count what
// the appearance object still reports.
class AppearanceTest : public ::testing::Test {
 protected:
  AppearanceTest() {
    FSubMenu = new TZORSubMenu(&FOwner, FItem);
    FSubMenu->SetOnChange(TNotifyEvent([this](TObject*) { ++FReports; }));
    // Width and height differ, so a check of either one shows that the right dimension was copied.
    FPicture.SetSize(4, 3);
  }
  // Runs before the members are destroyed, so FItem still exists while the submenu goes.
  ~AppearanceTest() override { delete FSubMenu; }

  // Runs Change with the cache owned by some item; tells whether it was cleared.
  bool ClearsCache(const std::function<void()>& Change) {
    // The cache needs no real image for this: a non-null owner stands for a filled cache, and
    // clearing resets the owner to null.
    SetSideBarCacheOwner(FItem);
    Change();
    bool cleared = SideBarCacheOwner() == nullptr;
    // The cache is global. When Change did not clear it, FItem would otherwise stay registered as
    // owner beyond this test.
    ClearSideBarCache();
    return cleared;
  }

  TComponent FOwner{nullptr};
  // Freed by FOwner, which has to be declared first because its address is used here.
  TZORMenuItem* FItem = new TZORMenuItem(&FOwner);
  TZORSubMenu* FSubMenu = nullptr;
  TBitmap FPicture;
  // Belongs to no submenu, so preparing it in a test adds nothing to FReports.
  TZORMenuGradient FGradient{nullptr};
  int FReports = 0;
};

// One row of the setter table. setSame has to restore the constructor's value, so a changed
// default needs a change here as well as in InitialValues.
struct SetterCase {
  const char* name;
  std::function<void(TZORSubMenu*)> setNew;   // a value other than the initial one
  std::function<void(TZORSubMenu*)> setSame;  // the initial value again (none: not compared)
  int reports;          // reports of setNew
  int reportsLoading;   // reports of setNew while the item loads
  bool clearsCache;     // setNew clears the side-bar cache
};

// GoogleTest finds this overload by argument type and prints the name; otherwise a failure would
// show the raw bytes of the structure.
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class SubMenuSetters : public AppearanceTest, public ::testing::WithParamInterface<SetterCase> {};

// Takes BarWidth as an example: 15 to 40 gives one report and clears the cache. Then setSame runs
// twice, 40 to 15 with one report and 15 to 15 with none, so the count is 1 again. Rows without
// setSame stop after the first part.
TEST_P(SubMenuSetters, ReportOrStaySilent) {
  const SetterCase& c = GetParam();
  EXPECT_EQ(ClearsCache([&] { c.setNew(FSubMenu); }), c.clearsCache);
  EXPECT_EQ(FReports, c.reports);
  if (c.setSame) {
    FReports = 0;
    c.setSame(FSubMenu);
    c.setSame(FSubMenu);
    EXPECT_EQ(FReports, c.reports) << "the first call changes back, the second finds the same value";
  }
}

TEST_P(SubMenuSetters, WhileOwningItemLoads) {
  const SetterCase& c = GetParam();
  // The state is set on the item, not on the submenu, and before the setter runs. Of the rows
  // below only BackgroundType still reports then.
  FItem->IncludeState(csLoading);
  c.setNew(FSubMenu);
  EXPECT_EQ(FReports, c.reportsLoading);
}

// Each setNew changes a value and each setSame puts the initial one back.
INSTANTIATE_TEST_SUITE_P(
    Table, SubMenuSetters,
    ::testing::Values(
        SetterCase{"BackgroundType", [](TZORSubMenu* s) { s->SetBackgroundType(btCenter); },
                   [](TZORSubMenu* s) { s->SetBackgroundType(btTiled); }, 1, 1, false},
        SetterCase{"TransparentColor", [](TZORSubMenu* s) { s->SetTransparentColor(clRed); },
                   [](TZORSubMenu* s) { s->SetTransparentColor(clNone); }, 1, 0, false},
        SetterCase{"Color", [](TZORSubMenu* s) { s->SetColor(clWhite); },
                   [](TZORSubMenu* s) { s->SetColor(clMenu); }, 1, 0, false},
        SetterCase{"BarEnabled", [](TZORSubMenu* s) { s->SetBarEnabled(true); },
                   [](TZORSubMenu* s) { s->SetBarEnabled(false); }, 1, 0, false},
        SetterCase{"BarWidth", [](TZORSubMenu* s) { s->SetBarWidth(40); },
                   [](TZORSubMenu* s) { s->SetBarWidth(15); }, 1, 0, true},
        SetterCase{"BarFontname", [](TZORSubMenu* s) { s->SetBarFontname("Tahoma"); },
                   [](TZORSubMenu* s) { s->SetBarFontname("Arial"); }, 1, 0, true},
        SetterCase{"BarFontSize", [](TZORSubMenu* s) { s->SetBarFontSize(12); },
                   [](TZORSubMenu* s) { s->SetBarFontSize(8); }, 1, 0, true},
        SetterCase{"BarFontColor", [](TZORSubMenu* s) { s->SetBarFontColor(clYellow); },
                   [](TZORSubMenu* s) { s->SetBarFontColor(clWindowText); }, 1, 0, true},
        SetterCase{"BarColor", [](TZORSubMenu* s) { s->SetBarColor(clMaroon); },
                   [](TZORSubMenu* s) { s->SetBarColor(clNavy); }, 1, 0, true},
        SetterCase{"BarCaption", [](TZORSubMenu* s) { s->SetBarCaption("Side"); },
                   [](TZORSubMenu* s) { s->SetBarCaption(""); }, 1, 0, true},
        // Not compared: the same value reports again.
        SetterCase{"Enabled", [](TZORSubMenu* s) { s->SetEnabled(true); }, nullptr, 1, 0, true},
        SetterCase{"GradientActive", [](TZORSubMenu* s) { s->BarAsGradient()->SetActive(false); }, nullptr, 1, 0,
                   true},
        SetterCase{"GradientFadeToColor", [](TZORSubMenu* s) { s->BarAsGradient()->SetFadeToColor(clBlack); },
                   nullptr, 1, 0, true},
        SetterCase{"GradientColorCount", [](TZORSubMenu* s) { s->BarAsGradient()->SetColorCount(32); }, nullptr,
                   1, 0, true},
        // The bar picture reports through its own change event and then once more.
        SetterCase{"BarBackgroundResized",
                   [](TZORSubMenu* s) { s->BarBackground()->SetSize(2, 2); }, nullptr, 1, 0, true}),
    [](const ::testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

TEST_F(AppearanceTest, PictureSettersCopyAndReportThroughTheBitmap) {
  // The cache is cleared for the menu background too, not just for the bar's own picture.
  EXPECT_TRUE(ClearsCache([&] { FSubMenu->SetBackground(&FPicture); }));
  EXPECT_EQ(FReports, 1);
  EXPECT_EQ(FSubMenu->Background()->Width(), 4);
  EXPECT_NE(FSubMenu->Background(), &FPicture);
  FReports = 0;
  // Assigning the submenu's own bitmap must neither report nor empty the picture, so the width
  // stays 4.
  FSubMenu->SetBackground(FSubMenu->Background());  // its own bitmap: nothing
  EXPECT_EQ(FReports, 0);
  EXPECT_EQ(FSubMenu->Background()->Width(), 4);
  FSubMenu->SetBarBackground(&FPicture);  // the bitmap's report, then Changed
  EXPECT_EQ(FReports, 2);
  EXPECT_EQ(FSubMenu->BarBackground()->Height(), 3);
  FReports = 0;
  // The bitmap is left alone and does not report, but Changed still runs: one report instead of
  // two.
  FSubMenu->SetBarBackground(FSubMenu->BarBackground());  // not compared, not emptied
  EXPECT_EQ(FReports, 1);
  EXPECT_EQ(FSubMenu->BarBackground()->Height(), 3);
}

TEST_F(AppearanceTest, PictureSettersWhileLoadingClearTheCacheButStaySilent) {
  FItem->IncludeState(csLoading);
  // Clearing does not depend on the loading state, only the report does. A cached bar image
  // therefore cannot outlive a picture that is replaced during loading.
  EXPECT_TRUE(ClearsCache([&] { FSubMenu->SetBarBackground(&FPicture); }));
  EXPECT_EQ(FReports, 0);
}

TEST_F(AppearanceTest, InitialValues) {
  EXPECT_EQ(FSubMenu->BackgroundType(), btTiled);
  EXPECT_EQ(FSubMenu->TransparentColor(), clNone);
  EXPECT_EQ(FSubMenu->Color(), clMenu);
  EXPECT_FALSE(FSubMenu->Enabled());
  EXPECT_FALSE(FSubMenu->BarEnabled());
  EXPECT_EQ(FSubMenu->BarFontname(), "Arial");
  EXPECT_EQ(FSubMenu->BarFontSize(), 8);
  EXPECT_EQ(FSubMenu->BarFontColor(), clWindowText);
  EXPECT_EQ(FSubMenu->BarColor(), clNavy);
  EXPECT_EQ(FSubMenu->BarWidth(), 15);
  EXPECT_EQ(FSubMenu->BarCaption(), "");
  EXPECT_TRUE(FSubMenu->Background()->Empty());
  // The gradient needs this link back to pass its changes on to the submenu.
  EXPECT_EQ(FSubMenu->BarAsGradient()->SubMenu(), FSubMenu);
  EXPECT_FALSE(FSubMenu->BarAsGradient()->Active());
  EXPECT_EQ(FSubMenu->BarAsGradient()->FadeToColor(), clBlack);
  EXPECT_EQ(FSubMenu->BarAsGradient()->ColorCount(), 32);
}

// Neither 0 nor 200 is clamped or refused, so code that uses the width cannot rely on a sensible
// range.
TEST_F(AppearanceTest, BarWidthIsStoredWithoutRangeCheck) {
  FSubMenu->SetBarWidth(0);
  EXPECT_EQ(FSubMenu->BarWidth(), 0);
  FSubMenu->SetBarWidth(200);
  EXPECT_EQ(FSubMenu->BarWidth(), 200);
}

TEST_F(AppearanceTest, GradientAssignCopiesItsThreeSettingsWithOneReport) {
  FGradient.SetActive(true);
  FGradient.SetFadeToColor(clRed);
  FGradient.SetColorCount(5);
  FSubMenu->SetBarAsGradient(&FGradient);
  // Three settings are copied but one report arrives, so a listener does not see a half-copied
  // gradient.
  EXPECT_EQ(FReports, 1);
  TZORMenuGradient* owned = FSubMenu->BarAsGradient();
  EXPECT_NE(owned, &FGradient);
  EXPECT_TRUE(owned->Active());
  EXPECT_EQ(owned->FadeToColor(), clRed);
  EXPECT_EQ(owned->ColorCount(), 5);
  // The link to the submenu is not among the copied settings: the source has none, and the owned
  // gradient keeps its own.
  EXPECT_EQ(owned->SubMenu(), FSubMenu);
  EXPECT_THROW(FSubMenu->SetBarAsGradient(nullptr), EConvertError);
  // A bitmap is a valid source object of the wrong class and fails with the same exception as
  // null.
  EXPECT_THROW(owned->Assign(&FPicture), EConvertError);
}

TEST(BitmapItem, HasBitmapNeedsWidthAndHeight) {
  TZORBitmapItem item(nullptr);
  EXPECT_FALSE(item.HasBitmap());
  // One dimension alone is not enough: 10 by 0 and 0 by 10 both count as no picture.
  item.Bitmap()->SetSize(10, 0);
  EXPECT_FALSE(item.HasBitmap());
  item.Bitmap()->SetSize(0, 10);
  EXPECT_FALSE(item.HasBitmap());
  item.Bitmap()->SetSize(1, 1);
  EXPECT_TRUE(item.HasBitmap());
}

TEST(BitmapItem, SettersReportEvenWhenUnchanged) {
  TZORBitmapItem item(nullptr);
  int reports = 0;
  item.SetOnChange(TNotifyEvent([&](TObject* sender) {
    EXPECT_EQ(sender, &item);
    ++reports;
  }));
  // Unlike most setters of the submenu, these two do not compare with the current value.
  item.SetCaptionOnTop(false);
  item.SetTransparentColor(clNone);
  EXPECT_EQ(reports, 2);
  TBitmap picture;
  picture.SetSize(8, 8);
  item.SetBitmap(&picture);
  EXPECT_EQ(reports, 3);
  EXPECT_TRUE(item.HasBitmap());
  item.Bitmap()->Canvas()->FillRect(TRect(0, 0, 2, 2));  // drawing on the picture reports too
  // Only a lower bound, because the number of change events one drawing call raises is not fixed
  // here.
  EXPECT_GE(reports, 4);
}

TEST(BitmapItem, AssignCopiesTheThreeSettingsWithOneReport) {
  TZORBitmapItem source(nullptr);
  source.SetCaptionOnTop(true);
  source.SetTransparentColor(clFuchsia);
  source.Bitmap()->SetSize(6, 5);
  TZORBitmapItem target(nullptr);
  int reports = 0;
  // Attached after the source is set up and just before Assign, so the count covers the copy
  // alone.
  target.SetOnChange(TNotifyEvent([&](TObject*) { ++reports; }));
  target.Assign(&source);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(target.CaptionOnTop());
  EXPECT_EQ(target.TransparentColor(), clFuchsia);
  EXPECT_EQ(target.Bitmap()->Width(), 6);
  // The picture is copied into the target's own bitmap; sharing it would leave two objects with
  // one bitmap.
  EXPECT_NE(target.Bitmap(), source.Bitmap());
  TZORMenuGradient gradient(nullptr);
  EXPECT_THROW(target.Assign(&gradient), EConvertError);
  EXPECT_THROW(target.Assign(nullptr), EConvertError);
}

// The objects an item owns report to the item, which notifies its parent.
class ItemAppearance : public ::testing::Test {
 protected:
  ItemAppearance() {
    FItem->SetOnChange(TZORMenuChangeEvent([this](TObject* sender, bool rebuild) {
      EXPECT_EQ(sender, FItem);
      // One rebuild flag is stored per report, so a single comparison checks both how many reports
      // came and what they asked for.
      FFlags.push_back(rebuild);
    }));
  }
  // Declared before FOwner and so destroyed after it: the vector still exists while FOwner frees
  // the item whose handler writes to it.
  std::vector<bool> FFlags;
  TComponent FOwner{nullptr};
  TZORMenuItem* FItem = new TZORMenuItem(&FOwner);
};

TEST_F(ItemAppearance, ChangesArriveAsMenuChangedOfTheItem) {
  FItem->SubMenuDetails()->SetColor(clWhite);
  // The longest road: the gradient reports to its submenu, and the submenu to the item.
  FItem->SubMenuDetails()->BarAsGradient()->SetActive(true);
  FItem->AsBitmapItem()->SetCaptionOnTop(true);
  EXPECT_EQ(FFlags, (std::vector<bool>{true, true, true}));
}

TEST_F(ItemAppearance, WhileLoadingCaptionIsSilentAndBackgroundTypeReportsWithoutRebuild) {
  FItem->IncludeState(csLoading);
  FItem->SubMenuDetails()->SetBarCaption("Tools");
  EXPECT_TRUE(FFlags.empty());
  EXPECT_EQ(FItem->SubMenuDetails()->BarCaption(), "Tools");
  FItem->SubMenuDetails()->SetBackgroundType(btCenter);
  // The single false means that the change is announced without asking for the menu to be rebuilt.
  EXPECT_EQ(FFlags, (std::vector<bool>{false}));
}

TEST_F(ItemAppearance, SetAsBitmapItemCopiesIntoTheOwnedObject) {
  TZORBitmapItem settings(nullptr);
  settings.SetTransparentColor(clLime);
  TZORBitmapItem* owned = FItem->AsBitmapItem();
  FItem->SetAsBitmapItem(&settings);
  // The item keeps its object and takes over only the values, so pointers obtained earlier stay
  // valid.
  EXPECT_EQ(FItem->AsBitmapItem(), owned);
  EXPECT_EQ(owned->TransparentColor(), clLime);
  EXPECT_EQ(FFlags, (std::vector<bool>{true}));
}

TEST_F(ItemAppearance, SubMenuDetailsSetterReplacesOnlyTheReference) {
  // Kept in order to be put back: the replacement is a local and is destroyed before the fixture's
  // item.
  TZORSubMenu* own = FItem->SubMenuDetails();
  TZORSubMenu other(&FOwner, FItem);
  FItem->SetSubMenuDetails(&other);
  EXPECT_EQ(FItem->SubMenuDetails(), &other);
  EXPECT_TRUE(FFlags.empty());
  FItem->SetSubMenuDetails(own);  // the item frees its own object
}

TEST(SideBarCache, DestroyingTheOwnerItemClearsTheCacheOwner) {
  auto* item = new TZORMenuItem(nullptr);
  SetSideBarCacheOwner(item);
  delete item;
  // The cache must not keep a pointer to a deleted item, since a new item could later get the same
  // address and be taken for the owner.
  EXPECT_EQ(SideBarCacheOwner(), nullptr);
  // Only the owner is reset; the image object itself remains for the next use.
  EXPECT_NE(SideBarCacheImage(), nullptr);
}

}  // namespace
