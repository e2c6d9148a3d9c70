// Items in form files: a three-level tree with appearance settings written
// and read back in both formats, the stored defaults, the legacy
// "ShortCutText" property and the reader's errors for bad values.
#include <string>

#include "ItemFixtures.h"
#include "ZORMenu.h"
#include "vcl/Classes.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"

namespace {

// The root of the test forms: holds the menu and the items, and has one
// published handler that OnClick can name.
class TMenuHost : public TForm {
  VCL_CLASS(TMenuHost, TForm)
 public:
  explicit TMenuHost(TComponent* AOwner) : TMenuHost(AOwner, StaticClass()) {}

  static void PublishProperties(TPropListBuilder& b) { b.Method("OpenClick", &TMenuHost::OpenClick); }

  void OpenClick(TObject*) { ++Clicks; }
  // Passes on only the owned components without a parent. Each menu item is owned by this form as
  // well, but it reaches the stream through its parent's GetChildren; without the filter it would
  // be written a second time at the top level.
  void GetChildren(TGetChildProc Proc, TComponent*) override {
    for (int32_t i = 0; i < ComponentCount(); ++i)
      if (!Components(i)->HasParent()) Proc(Components(i));
  }

  // Counted per form, so a test can tell whether the handler ran on the source or on the copy.
  int Clicks = 0;

 protected:
  TMenuHost(TComponent* AOwner, TClass cls) : TForm(AOwner, cls) {}
};

// The fixture owns both forms. A test fills FSource through BuildSource and FCopy through Read,
// and leaves a pointer null when it does not need that form.
class ItemStream : public ::testing::Test {
 protected:
  // Must run before any read, because the reader creates components from the class names in the
  // stream.
  static void SetUpTestSuite() { RegisterClasses({TMenuHost::StaticClass(), TZORPopupMenu::StaticClass()}); }
  // Freeing a form also frees the menu and the items it owns, so no test deletes them itself.
  // Deleting a null pointer does nothing, which covers tests that build only one form or whose
  // read fails.
  void TearDown() override {
    delete FSource;
    delete FCopy;
  }

  // Needs FSource to exist already, since the form and not the parent item becomes the owner.
  // ExpectSameTree relies on the same ownership in the copy.
  TZORMenuItem* NewItem(const char* name, TZORMenuItem* parent) {
    auto* item = new TZORMenuItem(FSource);
    item->SetName(name);
    parent->Add(item);
    return item;
  }

  // Menu1: File (side bar) > Open, Recent > Doc1 (picture), Doc2; Exit.
  void BuildSource() {
    FSource = new TMenuHost(nullptr);
    FSource->SetName("Host");
    auto* menu = new TZORPopupMenu(FSource);
    menu->SetName("Menu1");
    // Moves the property off its default so that it appears in the stream at all; the text test
    // looks for this value.
    menu->SetNewStyles(false);
    TZORMenuItem* file = NewItem("File1", menu->Items());
    file->SetCaption("&File");
    TZORSubMenu* details = file->SubMenuDetails();
    details->SetEnabled(true);
    details->SetBarEnabled(true);
    details->SetBarCaption("Side bar");
    details->SetBarWidth(22);
    details->SetBarColor(clMaroon);
    details->SetBackgroundType(btCenter);
    details->SetColor(clWhite);
    details->BarAsGradient()->SetActive(true);
    details->BarAsGradient()->SetColorCount(16);
    details->BarAsGradient()->SetFadeToColor(clYellow);
    // The size comes first so that pixel (1, 1), the last one of a 2 by 2 picture, exists when it
    // is coloured. One odd pixel makes lost or shifted picture data visible in the comparison.
    details->Background()->SetSize(2, 2);
    details->Background()->Canvas()->SetPixels(1, 1, clRed);
    TZORMenuItem* open = NewItem("Open1", file);
    open->SetCaption("&Open...");
    open->SetShortCut(scCtrl | 'O');
    open->SetImageIndex(2);
    // Recent1 is added behind this item, so by the insertion rule its group cannot stay below 1
    // either.
    open->SetGroupIndex(1);
    open->SetRadioItem(true);
    open->SetChecked(true);
    TNotifyEvent click(FSource, &TMenuHost::OpenClick);
    // A stream stores a handler by name, not by address, so the event needs its published name
    // before it is written.
    click.SetMethodName("OpenClick");
    open->SetOnClick(click);
    TZORMenuItem* recent = NewItem("Recent1", file);
    recent->SetCaption("Recent");
    recent->SetBreak(mbBarBreak);
    recent->SubMenuDetails()->SetBarFontname("Times New Roman");
    TZORMenuItem* doc1 = NewItem("Doc1", recent);
    doc1->SetCaption("Letter.txt");
    doc1->AsBitmapItem()->SetCaptionOnTop(true);
    doc1->AsBitmapItem()->SetTransparentColor(clFuchsia);
    // Only the size is set here, so this picture checks that width and height survive without any
    // drawing.
    doc1->AsBitmapItem()->Bitmap()->SetSize(3, 2);
    doc1->SetCheckedIndex(0);
    TZORMenuItem* doc2 = NewItem("Doc2", recent);
    doc2->SetCaption("Hidden");
    doc2->SetVisible(false);
    doc2->SetTag(42);
    TZORMenuItem* exit = NewItem("Exit1", menu->Items());
    exit->SetCaption("E&xit");
    exit->SetDivider(true);
    exit->SetHint("Leave|Leaves the program");
    exit->SetHelpContext(5);
    exit->SetDefault(true);
    exit->SetEnabled(false);
    exit->SetDisabledImageIndex(7);
  }

  // Reads into a new root that the caller then owns. If the reader throws, the half-filled form is
  // deleted before the error goes on, and the caller's pointer keeps its old value because the
  // assignment never happens.
  TMenuHost* Read(TStream* binary) {
    binary->SetPosition(0);
    auto* host = new TMenuHost(nullptr);
    try {
      binary->ReadComponent(host);
    } catch (...) {
      delete host;
      throw;
    }
    return host;
  }
  // Rewinds first, so it works straight after writing or reading and can be called again on the
  // same stream.
  static std::string BinaryToText(TStream* binary) {
    binary->SetPosition(0);
    TStringStream text;
    ObjectBinaryToText(binary, &text);
    return text.DataString();
  }
  // Looks among the components owned by the form and gives null if the name is absent. The cast is
  // unchecked, so "Menu1" must always name a popup menu.
  static TZORPopupMenu* MenuOf(TComponent* host) {
    return static_cast<TZORPopupMenu*>(host->FindComponent("Menu1"));
  }

  TMenuHost* FSource = nullptr;
  TMenuHost* FCopy = nullptr;
};

// The sides are compared as well as the pixels, so that a 3 by 2 picture cannot pass for a 2 by 3
// one with equal data.
void ExpectSameBitmap(TBitmap* a, TBitmap* b) {
  EXPECT_EQ(a->Width(), b->Width());
  EXPECT_EQ(a->Height(), b->Height());
  EXPECT_EQ(a->GetPixels(), b->GetPixels());
}

// Compares two trees; the items of b must be owned by owner.
void ExpectSameTree(TZORMenuItem* a, TZORMenuItem* b, TComponent* owner) {
  // The traces pile up during the recursion, so a failure deep in the tree prints the names of the
  // items on the way down to it.
  SCOPED_TRACE(a->Name());
  EXPECT_EQ(a->Name(), b->Name());
  EXPECT_EQ(a->Tag(), b->Tag());
  EXPECT_EQ(a->Break(), b->Break());
  EXPECT_EQ(a->Caption(), b->Caption());
  EXPECT_EQ(a->Checked(), b->Checked());
  EXPECT_EQ(a->Default(), b->Default());
  EXPECT_EQ(a->Enabled(), b->Enabled());
  EXPECT_EQ(a->GroupIndex(), b->GroupIndex());
  EXPECT_EQ(a->HelpContext(), b->HelpContext());
  EXPECT_EQ(a->Hint(), b->Hint());
  EXPECT_EQ(a->RadioItem(), b->RadioItem());
  EXPECT_EQ(a->ShortCut(), b->ShortCut());
  EXPECT_EQ(a->Visible(), b->Visible());
  // Only the names can be equal: the source handler is bound to one form and the copied one to
  // another.
  EXPECT_EQ(a->OnClick().MethodName(), b->OnClick().MethodName());
  EXPECT_EQ(a->SystemItem(), b->SystemItem());
  EXPECT_EQ(a->Divider(), b->Divider());
  EXPECT_EQ(a->ImageIndex(), b->ImageIndex());
  EXPECT_EQ(a->CheckedIndex(), b->CheckedIndex());
  EXPECT_EQ(a->DisabledImageIndex(), b->DisabledImageIndex());
  TZORBitmapItem* pa = a->AsBitmapItem();
  TZORBitmapItem* pb = b->AsBitmapItem();
  EXPECT_EQ(pa->CaptionOnTop(), pb->CaptionOnTop());
  EXPECT_EQ(pa->TransparentColor(), pb->TransparentColor());
  ExpectSameBitmap(pa->Bitmap(), pb->Bitmap());
  TZORSubMenu* sa = a->SubMenuDetails();
  TZORSubMenu* sb = b->SubMenuDetails();
  EXPECT_EQ(sa->BackgroundType(), sb->BackgroundType());
  ExpectSameBitmap(sa->Background(), sb->Background());
  EXPECT_EQ(sa->TransparentColor(), sb->TransparentColor());
  EXPECT_EQ(sa->Color(), sb->Color());
  EXPECT_EQ(sa->Enabled(), sb->Enabled());
  EXPECT_EQ(sa->BarEnabled(), sb->BarEnabled());
  ExpectSameBitmap(sa->BarBackground(), sb->BarBackground());
  EXPECT_EQ(sa->BarFontname(), sb->BarFontname());
  EXPECT_EQ(sa->BarAsGradient()->Active(), sb->BarAsGradient()->Active());
  EXPECT_EQ(sa->BarAsGradient()->FadeToColor(), sb->BarAsGradient()->FadeToColor());
  EXPECT_EQ(sa->BarAsGradient()->ColorCount(), sb->BarAsGradient()->ColorCount());
  EXPECT_EQ(sa->BarFontSize(), sb->BarFontSize());
  EXPECT_EQ(sa->BarFontColor(), sb->BarFontColor());
  EXPECT_EQ(sa->BarColor(), sb->BarColor());
  EXPECT_EQ(sa->BarWidth(), sb->BarWidth());
  EXPECT_EQ(sa->BarCaption(), sb->BarCaption());
  // A fatal check, because the loop below would index past the end of a shorter b. It leaves only
  // this call; the comparison of the siblings goes on in the caller.
  ASSERT_EQ(a->Count(), b->Count());
  for (int32_t i = 0; i < a->Count(); ++i) {
    // Checked for the children and not for b itself, since the outermost call passes the root
    // item, which belongs to its menu and not to the form.
    EXPECT_EQ(b->Items(i)->Owner(), owner);
    ExpectSameTree(a->Items(i), b->Items(i), owner);
  }
}

TEST_F(ItemStream, BinaryRoundTripOfAThreeLevelTree) {
  BuildSource();
  TMemoryStream binary;
  binary.WriteComponent(FSource);
  FCopy = Read(&binary);
  TZORPopupMenu* menu = MenuOf(FCopy);
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->NewStyles());
  ExpectSameTree(MenuOf(FSource)->Items(), menu->Items(), FCopy);
  // Nothing is left loading, and the named handler is bound to the new root.
  TZORMenuItem* open = menu->Items()->Items(0)->Items(0);
  EXPECT_FALSE(open->ComponentState().Contains(csLoading));
  // The source event was bound to FSource, so a count of 1 on the copy and 0 on the source proves
  // that the name was looked up again in the form being read.
  open->Click();
  EXPECT_EQ(FCopy->Clicks, 1);
  EXPECT_EQ(FSource->Clicks, 0);
}

TEST_F(ItemStream, TextRoundTripGivesTheSameTree) {
  BuildSource();
  TMemoryStream binary;
  binary.WriteComponent(FSource);
  std::string text = BinaryToText(&binary);
  TStringStream input(text);
  TMemoryStream again;
  ObjectTextToBinary(&input, &again);
  FCopy = Read(&again);
  ExpectSameTree(MenuOf(FSource)->Items(), MenuOf(FCopy)->Items(), FCopy);
  // Converting the second binary stream back must give the identical text, which also catches
  // differences in properties that ExpectSameTree does not compare.
  EXPECT_EQ(BinaryToText(&again), text);
}

TEST_F(ItemStream, TextHoldsNestedSettingsAndOnlyValuesOffTheirDefaults) {
  BuildSource();
  TMemoryStream binary;
  binary.WriteComponent(FSource);
  std::string text = BinaryToText(&binary);
  for (const char* expected :
       {"object Open1: TZORMenuItem", "SubMenuDetails.BarCaption = 'Side bar'", "SubMenuDetails.BarWidth = 22",
        "SubMenuDetails.BackgroundType = btCenter", "SubMenuDetails.BarAsGradient.Active = True",
        "SubMenuDetails.BarAsGradient.ColorCount = 16", "AsBitmapItem.CaptionOnTop = True",
        "AsBitmapItem.TransparentColor = clFuchsia", "Break = mbBarBreak", "GroupIndex = 1",
        "OnClick = OpenClick", "ImageIndex = 2", "Enabled = False", "Divider = True", "NewStyles = False"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  // The leading space in " Enabled = True" matters: File1 does store "SubMenuDetails.Enabled =
  // True", where a dot stands before the word, and that line must not count as a match.
  for (const char* absent : {"ShortCutText", " Enabled = True", " Visible = True", "SystemItem", "ImageIndex = -1",
                             "BarFontSize", "SubMenuDetails.Color = clMenu", "BarAsGradient.FadeToColor = clBlack"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
  // The font name differs from nothing, so it is always written.
  EXPECT_NE(text.find("SubMenuDetails.BarFontname = 'Arial'"), std::string::npos);
}

// A small form text with one item whose lines are given.
std::string FormWithItem(const std::string& itemLines) {
  return "object Host: TMenuHost\r\n"
         "  object Menu1: TZORPopupMenu\r\n"
         "    object Item1: TZORMenuItem\r\n"
         "      Caption = 'Save'\r\n" +
         itemLines +
         "    end\r\n"
         "  end\r\n"
         "end\r\n";
}

TEST_F(ItemStream, ShortCutTextIsReadThroughTheShortcutNames) {
  TStringStream input(FormWithItem("      ShortCutText = 'Ctrl+S'\r\n"));
  TMemoryStream binary;
  ObjectTextToBinary(&input, &binary);
  FCopy = Read(&binary);
  TZORMenuItem* item = MenuOf(FCopy)->Items()->Items(0);
  // The text is turned into the same number that ShortCut holds: 16384 for Ctrl plus 83 for 'S'
  // gives 16467, the value looked for in the rewritten form below.
  EXPECT_EQ(item->ShortCut(), scCtrl | 'S');
  TMemoryStream written;
  written.WriteComponent(FCopy);
  std::string text = BinaryToText(&written);
  EXPECT_EQ(text.find("ShortCutText"), std::string::npos);
  EXPECT_NE(text.find("ShortCut = 16467"), std::string::npos) << text;
}

// One faulty assignment, without indentation, and the part of the property name that the error
// message has to contain.
struct BadValue {
  const char* line;
  const char* property;
};

void PrintTo(const BadValue& v, std::ostream* os) { *os << v.line; }

class ItemStreamBadValue : public ItemStream, public ::testing::WithParamInterface<BadValue> {};

TEST_P(ItemStreamBadValue, IsAReaderErrorNamingTheProperty) {
  TStringStream input(FormWithItem(std::string("      ") + GetParam().line + "\r\n"));
  TMemoryStream binary;
  // Stands outside the try block because the conversion has to accept these lines; it knows
  // nothing of the properties, and the error is due only when the component is read.
  ObjectTextToBinary(&input, &binary);
  try {
    // If a bad value is accepted after all, the form lands in FCopy and TearDown still frees it.
    FCopy = Read(&binary);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find(GetParam().property), std::string::npos) << e.Message();
  }
}

// Two kinds of fault are covered. Numbers out of range include 0 and 41 for the bar width, 256 as
// one past the largest byte and 65536 as one past the largest 16-bit value. The others have the
// wrong type, such as a string for a number or a number for a string, or an enumeration name that
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Values, ItemStreamBadValue,
    ::testing::Values(BadValue{"SubMenuDetails.BarWidth = 41", "BarWidth"},
                      BadValue{"SubMenuDetails.BarWidth = 0", "BarWidth"},
                      BadValue{"GroupIndex = 256", "GroupIndex"}, BadValue{"ShortCut = 65536", "ShortCut"},
                      BadValue{"ImageIndex = 'two'", "ImageIndex"}, BadValue{"Break = mbColumn", "Break"},
                      BadValue{"SystemItem = 12", "SystemItem"}, BadValue{"Checked = 3", "Checked"},
                      BadValue{"SubMenuDetails.BarAsGradient.ColorCount = 300", "ColorCount"},
                      BadValue{"AsBitmapItem.CaptionOnTop = 'yes'", "CaptionOnTop"},
                      BadValue{"SubMenuDetails.BarCaption = 12", "BarCaption"}));

}  // namespace
