// Reading forms from form files: the registered classes, the menu bar and
// the stored properties of forms, menus and items; writing them back.
#include <gtest/gtest.h>

#include "vcl/Classes.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/Menus.h"
#include "win32/WinUser.h"

namespace {

// Form text is converted to the binary format and read into components, and the second test also
// takes the way back to text. ReadForm and WriteForm are the two directions, each with a memory
// stream in the middle. The text names MainMenu1 and PopupMenu1 as properties of the form before
// the objects themselves appear, so such links can be settled only once the objects have been
// read. The first two tests share this text, and the expected numbers in the first come from it.
const char kFormText[] = R"(object Form1: TForm
  Left = 100
  Top = 80
  Width = 300
  Height = 200
  BorderIcons = [biSystemMenu, biHelp]
  Caption = 'Read form'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  KeyPreview = True
  Menu = MainMenu1
  PopupMenu = PopupMenu1
  PixelsPerInch = 96
  TextHeight = 13
  object MainMenu1: TMainMenu
    AutoMerge = True
    Left = 8
    Top = 16
    object File1: TMenuItem
      Caption = '&File'
      GroupIndex = 2
      object Open1: TMenuItem
        Caption = '&Open...'
        ShortCut = 16463
        Hint = 'Open|Opens a file'
        HelpContext = 12
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
        Enabled = False
      end
    end
  end
  object PopupMenu1: TPopupMenu
    Alignment = paCenter
    AutoPopup = False
    object Copy1: TMenuItem
      Caption = '&Copy'
      Break = mbBarBreak
      RadioItem = True
      Checked = True
    end
  end
end
)";

// With an instance given, the stored properties are read into it and it is returned. With null,
// the root is created from the class name in the text and the caller must delete it.
TComponent* ReadForm(const std::string& text, TComponent* instance) {
  TStringStream input(text);
  TMemoryStream binary;
  ObjectTextToBinary(&input, &binary);
  // The conversion leaves the position at the end, where there would be nothing to read.
  binary.SetPosition(0);
  return binary.ReadComponent(instance);
}

std::string WriteForm(TComponent* root) {
  TMemoryStream binary;
  binary.WriteComponent(root);
  // Rewound for the same reason as in ReadForm: the converter reads from the current position.
  binary.SetPosition(0);
  TStringStream text;
  ObjectBinaryToText(&binary, &text);
  return text.DataString();
}

TEST(FormRead, FormWithMenusReadsFromAFormFile) {
  auto* form = new TForm(Application);
  ASSERT_EQ(ReadForm(kFormText, form), form);
  EXPECT_EQ(form->Name(), "Form1");
  EXPECT_EQ(form->Caption(), "Read form");
  // The rectangle holds edges, not sizes: 100 + 300 = 400 and 80 + 200 = 280.
  EXPECT_EQ(form->BoundsRect(), TRect(100, 80, 400, 280));
  EXPECT_EQ(form->BorderIcons(), (TBorderIcons{biSystemMenu, biHelp}));
  EXPECT_TRUE(form->KeyPreview());
  EXPECT_EQ(form->Font()->Name(), "MS Sans Serif");

  auto* mainMenu = dynamic_cast<TMainMenu*>(form->FindComponent("MainMenu1"));
  auto* popup = dynamic_cast<TPopupMenu*>(form->FindComponent("PopupMenu1"));
  ASSERT_NE(mainMenu, nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(form->Menu(), mainMenu);
  EXPECT_EQ(form->PopupMenu(), popup);
  EXPECT_TRUE(mainMenu->AutoMerge());
  // A menu has no place on the form, so its Left and Top are packed into one number: Top 16 in the
  // high word, Left 8 in the low word, 1048584 in all.
  EXPECT_EQ(mainMenu->DesignInfo(), (16 << 16) | 8);
  EXPECT_EQ(popup->Alignment(), paCenter);
  EXPECT_FALSE(popup->AutoPopup());

  ASSERT_EQ(mainMenu->Items()->Count(), 1);
  TMenuItem* file = mainMenu->Items()->Items(0);
  EXPECT_EQ(file->Name(), "File1");
  // The form owns even nested items; the menu holds them only as children.
  EXPECT_EQ(file->Owner(), form);
  EXPECT_EQ(file->GroupIndex(), 2);
  ASSERT_EQ(file->Count(), 3);
  TMenuItem* open = file->Items(0);
  // The stored 16463 is 16384 for Ctrl plus 79, the code of O.
  EXPECT_EQ(open->ShortCut(), scCtrl | 'O');
  EXPECT_EQ(open->Hint(), "Open|Opens a file");
  EXPECT_EQ(open->HelpContext(), 12);
  EXPECT_FALSE(file->Items(2)->Enabled());
  TMenuItem* copy = popup->Items()->Items(0);
  EXPECT_EQ(copy->Break(), TMenuBreak::mbBarBreak);
  EXPECT_TRUE(copy->RadioItem());
  EXPECT_TRUE(copy->Checked());
  // Loading must be over at each depth: the root, a component on it and an item nested in a menu.
  for (TComponent* c : {static_cast<TComponent*>(form), static_cast<TComponent*>(mainMenu),
                        static_cast<TComponent*>(open)})
    EXPECT_FALSE(c->ComponentState().Contains(csLoading)) << c->Name();

  // The bar is attached once the window exists.
  EXPECT_EQ(GetMenu(form->Handle()), mainMenu->Handle());
  delete form;
}

TEST(FormRead, WrittenFormReadsBackTheSame) {
  auto* form = new TForm(Application);
  ReadForm(kFormText, form);
  const std::string first = WriteForm(form);
  // Both forms are called Form1 and belong to Application, and names must be unique within an
  // owner, so the first has to go before the second is read.
  delete form;
  auto* again = new TForm(Application);
  ReadForm(first, again);
  // Compared with the first written text and not with kFormText, which need not match in layout or
  // in the defaults it spells out.
  EXPECT_EQ(WriteForm(again), first);
  // Defaults are left out.
  EXPECT_EQ(first.find("Enabled = True"), std::string::npos);
  // Exit1 is disabled, which differs from the default. Finding it shows that Enabled is written at
  // all, so the missing True above means something.
  EXPECT_NE(first.find("Enabled = False"), std::string::npos);
  EXPECT_EQ(first.find("Visible = "), std::string::npos);
  delete again;
}

TEST(FormRead, RootOfARegisteredClassIsCreated) {
  const char text[] = "object DataModule1: TDataModule\n"
                      "  Left = 10\n  Top = 20\n  Width = 200\n  Height = 150\n"
                      "  object PopupMenu1: TPopupMenu\n"
                      "    object A1: TMenuItem\n      Caption = 'A'\n    end\n"
                      "  end\nend\n";
  // Null makes the reader find TDataModule by its name among the registered classes.
  TComponent* root = ReadForm(text, nullptr);
  ASSERT_NE(root, nullptr);
  auto* module = dynamic_cast<TDataModule*>(root);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->Width(), 200);
  auto* popup = dynamic_cast<TPopupMenu*>(module->FindComponent("PopupMenu1"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Items()->Count(), 1);
  delete root;
}

}  // namespace
