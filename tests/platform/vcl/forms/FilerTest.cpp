// Reading and writing component trees.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/vcl/forms/FilerTestClasses.h"
#include "platform/vcl/forms/FormTestUtil.h"

namespace {

using namespace FilerTest;

// Builds a small form in code or from text, passes it through the component writer and TReader,
// and checks the tree, the bytes, the warnings and the error messages. BuildForm supplies the
// reference tree, Write turns a tree into bytes, and ReadText converts text to bytes and hands
// them to Read. ErrorOf wraps ReadText to turn a failed read into its message. The parameterized
// suites derive from this fixture to use the same helpers. Offsets in the expected messages count
// bytes of the binary stream from its signature, not characters of the text.
class FilerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestClasses();
    // The log is one static object shared by all tests in the process, so marks left by an earlier
    // test must be cleared first.
    LoadLog() = TLoadLog();
  }

  // A form with an image list and a menu File1 (Open1, Exit1).
  static std::unique_ptr<TTestForm> BuildForm() {
    // The form owns each component created below through the constructor argument, so the raw
    // pointers need no delete and die with the form.
    auto form = std::make_unique<TTestForm>(nullptr);
    form->SetName("TestForm1");
    auto* images = new TTestImages(form.get());
    images->SetName("ImageList1");
    auto* menu = new TTestMenu(form.get());
    menu->SetName("Menu1");
    menu->SetImages(images);
    menu->Font()->SetName("Arial");
    menu->Font()->SetStyle(Set<TTestStyle>{tsBold, tsUnderline});
    // This value is registered under the name tcRed, which is why the expected text shows the name
    // and not 255.
    menu->SetColor(0x0000FF);
    menu->SetRatio(0.25);
    auto* file = new TTestItem(form.get());
    file->SetName("File1");
    file->SetCaption("&File");
    // Owner and parent are separate: the form frees the item, while this call puts it in the
    // menu's Items, from where it is written. The order of these calls sets the order of the
    // children, so Open1 comes before Exit1.
    file->SetParentComponent(menu);
    auto* open = new TTestItem(form.get());
    open->SetName("Open1");
    open->SetCaption("Open");
    open->SetShortCut(16463);
    open->SetKind(ikRadio);
    TNotifyEvent click(form.get(), &TTestForm::ItemClick);
    // The name is set apart from the bound method; it is the text that appears after "OnClick ="
    // in the written form.
    click.SetMethodName("ItemClick");
    open->SetOnClick(click);
    open->SetParentComponent(file);
    auto* exit = new TTestItem(form.get());
    exit->SetName("Exit1");
    // The two bytes D0 A5 are U+0425, decimal 1061, which the text format shows as #1061 before
    // the quoted 'it'.
    exit->SetCaption("\xD0\xA5it");  // UTF-8
    exit->SetEnabled(false);
    exit->SetBlob("\x01\x02\x03");
    exit->SetParentComponent(file);
    return form;
  }

  static std::string Write(TComponent* root) {
    TStringStream out;
    out.WriteComponent(root);
    return out.DataString();
  }

  // Without a root the caller owns the returned tree; with one, the result is that same root and
  // must not be deleted. Warnings are copied out after a successful read, so an exception leaves
  // the caller's vector as it was.
  static TComponent* Read(const std::string& binary, TComponent* root = nullptr,
                          TReaderOptions options = TReaderOptions(), std::vector<std::string>* warnings = nullptr) {
    TStringStream in(binary);
    TReader reader(&in);
    reader.SetOptions(options);
    TComponent* result = reader.ReadRootComponent(root);
    if (warnings != nullptr) *warnings = reader.Warnings();
    return result;
  }

  static TComponent* ReadText(const std::string& text, TComponent* root = nullptr,
                              TReaderOptions options = TReaderOptions(),
                              std::vector<std::string>* warnings = nullptr) {
    return Read(FormTest::TextToBinary(text), root, options, warnings);
  }

  // Frees the tree when the read succeeds, so a test that wrongly gets "no error" does not leak.
  // An exception outside the EFilerError family passes through and fails the calling test.
  static std::string ErrorOf(const std::string& text, TReaderOptions options = TReaderOptions()) {
    try {
      delete ReadText(text, nullptr, options);
    } catch (const EFilerError& e) {
      return e.Message();
    }
    return "no error";
  }
};

// Serves both as the expected output of the writer and as input for the round trip, so it must
// match the converter exactly, including CRLF line ends, the 18 decimals of Ratio and the line
// break inside Blob.
const char* const kFormText =
    "object TestForm1: TTestForm\r\n"
    "  object ImageList1: TTestImages\r\n"
    "  end\r\n"
    "  object Menu1: TTestMenu\r\n"
    "    Images = ImageList1\r\n"
    "    Font.Name = 'Arial'\r\n"
    "    Font.Style = [tsBold, tsUnderline]\r\n"
    "    Color = tcRed\r\n"
    "    Ratio = 0.250000000000000000\r\n"
    "    object File1: TTestItem\r\n"
    "      Caption = '&File'\r\n"
    "      object Open1: TTestItem\r\n"
    "        Caption = 'Open'\r\n"
    "        ShortCut = 16463\r\n"
    "        Kind = ikRadio\r\n"
    "        OnClick = ItemClick\r\n"
    "      end\r\n"
    "      object Exit1: TTestItem\r\n"
    "        Caption = #1061'it'\r\n"
    "        Enabled = False\r\n"
    "        Blob = {\r\n"
    "          010203}\r\n"
    "      end\r\n"
    "    end\r\n"
    "  end\r\n"
    "end\r\n";

// Scale is missing from the expected text as well, because BuildForm leaves it at 0.
TEST_F(FilerTest, WritesStoredPropertiesOnly) {
  auto form = BuildForm();
  // Defaults (Tag 0, Font.Size 8, Enabled True, Kind ikNormal, an empty
  // Blob, no event) are left out; the binary reads as the library's text.
  EXPECT_EQ(FormTest::BinaryToText(Write(form.get())), kFormText);
}

TEST_F(FilerTest, ReadsTheTreeBack) {
  // The temporary form lives until the end of this statement, long enough for Write to return its
  // own copy of the bytes. The tree read below therefore cannot share objects with it.
  const std::string binary = Write(BuildForm().get());
  std::unique_ptr<TComponent> root(Read(binary));
  auto* form = As<TTestForm>(root.get());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Name(), "TestForm1");
  auto* menu = As<TTestMenu>(form->FindComponent("Menu1"));
  ASSERT_NE(menu, nullptr);
  // The reference must lead to the image list of the new tree, found here by name.
  EXPECT_EQ(menu->Images(), form->FindComponent("ImageList1"));
  EXPECT_EQ(menu->Font()->Name(), "Arial");
  EXPECT_TRUE(menu->Font()->Style() == (Set<TTestStyle>{tsBold, tsUnderline}));
  EXPECT_EQ(menu->Color(), 0xFF);
  EXPECT_EQ(menu->Ratio(), 0.25);
  ASSERT_EQ(menu->Items.Items.size(), 1u);
  TTestItem* file = menu->Items.Items[0];
  EXPECT_EQ(file->Name(), "File1");
  // A nested item is still owned by the root form, although its parent is the menu.
  EXPECT_EQ(file->Owner(), form);
  ASSERT_EQ(file->Children.Items.size(), 2u);
  TTestItem* open = file->Children.Items[0];
  TTestItem* exit = file->Children.Items[1];
  EXPECT_EQ(open->ShortCut(), 16463);
  EXPECT_EQ(open->Kind(), ikRadio);
  EXPECT_EQ(exit->Caption(), "\xD0\xA5it");
  EXPECT_FALSE(exit->Enabled());
  EXPECT_EQ(exit->Blob(), "\x01\x02\x03");
  ASSERT_TRUE(static_cast<bool>(open->OnClick()));
  EXPECT_EQ(open->OnClick().MethodName(), "ItemClick");
  // ItemClick records the sender's name in the form it is bound to. Finding Open1 in this form's
  // Clicks shows that the event was bound to the new root.
  open->OnClick()(open);
  EXPECT_EQ(form->Clicks, std::vector<std::string>{"Open1"});
  // Writing again gives the same bytes.
  EXPECT_EQ(Write(form), binary);
}

TEST_F(FilerTest, LoadingStatesLastUntilLoaded) {
  const std::string binary = Write(BuildForm().get());
  // BuildForm parents its items outside a read, which already turned LoadingWhenParented false.
  // Without this second reset the first check below would fail whatever the reader does.
  LoadLog() = TLoadLog();
  std::unique_ptr<TComponent> root(Read(binary));
  EXPECT_TRUE(LoadLog().LoadingWhenParented);
  EXPECT_TRUE(LoadLog().LoadingInLoaded);
  EXPECT_FALSE(LoadLog().ReadingInLoaded);
  // Parents come before their children, in stream order. ImageList1 is absent because TTestImages
  // does not override Loaded and so logs nothing.
  EXPECT_EQ(LoadLog().Loaded, (std::vector<std::string>{"TestForm1", "Menu1", "File1", "Open1", "Exit1"}));
  for (int32_t i = 0; i < root->ComponentCount(); ++i) {
    EXPECT_FALSE(root->Components(i)->ComponentState().Contains(csLoading));
    EXPECT_FALSE(root->Components(i)->ComponentState().Contains(csReading));
  }
  EXPECT_FALSE(root->ComponentState().Contains(csLoading));
}

TEST_F(FilerTest, ReadsIntoAGivenRoot) {
  TTestForm form(nullptr);
  // The returned pointer is the stack object passed in, so there is nothing to free.
  EXPECT_EQ(ReadText("object Main: TTestForm\n  Caption = 'Hi'\nend\n", &form), &form);
  EXPECT_EQ(form.Name(), "Main");
  EXPECT_EQ(form.Caption(), "Hi");
}

TEST_F(FilerTest, EmptyRootIsSignatureHeaderAndTwoZeros) {
  TTestForm form(nullptr);
  form.SetName("TestForm1");
  const std::string binary = Write(&form);
  // The length is given because the literal holds zero bytes, where a plain conversion would stop.
  // It adds up as 4 for the signature, 1 + 9 for the class name, 1 + 9 for the object name and 2
  // for the empty property and child lists: 26.
  EXPECT_EQ(binary, std::string("TPF0\x09TTestForm\x09TestForm1\x00\x00", 26));
  std::unique_ptr<TComponent> back(Read(binary));
  EXPECT_EQ(back->ClassName(), "TTestForm");
  EXPECT_EQ(back->Name(), "TestForm1");
}

TEST_F(FilerTest, ChildPositionsAndInheritedObjects) {
  TTestForm form(nullptr);
  ReadText(
      "object F: TTestForm\n"
      "  object M: TTestMenu\n"
      "    object A: TTestItem\n"
      "    end\n"
      "    object B: TTestItem\n"
      "    end\n"
      "    object C: TTestItem [0]\n"
      "    end\n"
      "  end\n"
      "end\n",
      &form);
  auto* menu = As<TTestMenu>(form.FindComponent("M"));
  ASSERT_EQ(menu->Items.Items.size(), 3u);
  // C is read last but carries position 0, so SetChildOrder turns A, B, C into C, A, B.
  EXPECT_EQ(menu->Items.Items[0]->Name(), "C");
  // An inherited object is the component that exists already.
  TTestItem* b = As<TTestItem>(form.FindComponent("B"));
  // The second read goes into the same form, and b was fetched before it. The new caption showing
  // through the old pointer proves that the item was reused and not replaced.
  ReadText("inherited F: TTestForm\n  inherited M: TTestMenu\n    inherited B: TTestItem\n      Caption = 'Bee'\n"
           "    end\n  end\nend\n",
           &form);
  EXPECT_EQ(b->Caption(), "Bee");
  // M, A, B and C; a fifth component would mean that an inherited object was created again.
  EXPECT_EQ(form.ComponentCount(), 4);
}

TEST_F(FilerTest, DefinedPropertyIsReadButNotWritten) {
  std::unique_ptr<TComponent> root(
      ReadText("object F: TTestForm\n  object M: TTestMenu\n    object A: TTestItem\n      LegacyText = 'x'\n"
               "    end\n  end\nend\n"));
  auto* a = As<TTestItem>(root->FindComponent("A"));
  // ReadLegacy adds the prefix, so the value shows that the defined property's own reader ran and
  // not the Caption setter.
  EXPECT_EQ(a->Caption(), "legacy:x");
  EXPECT_EQ(Write(root.get()).find("LegacyText"), std::string::npos);
}

TEST_F(FilerTest, UnknownClassesAreAnErrorOrSkipped) {
  const std::string text =
      "object F: TTestForm\n"
      "  object P: TAcmePanel\n"
      "    object Inner: TAcmeButton\n"
      "    end\n"
      "    object Inner2: TAcmeButton\n"
      "    end\n"
      "  end\n"
      "  object M: TTestMenu\n"
      "  end\n"
      "end\n";
  // Offset 17 is where P's header starts: 4 signature bytes, 10 for the class name, 2 for the name
  // F and 1 for the end of the form's empty property list.
  EXPECT_EQ(ErrorOf(text), "Class TAcmePanel not found at offset 17");
  std::vector<std::string> warnings;
  std::unique_ptr<TComponent> root(ReadText(text, nullptr, TReaderOptions{roSkipUnknownClasses}, &warnings));
  // Skipping P must consume both nested buttons and their list ends, or the reader would not find
  // M at the right place.
  EXPECT_EQ(root->ComponentCount(), 1);
  EXPECT_NE(root->FindComponent("M"), nullptr);
  EXPECT_EQ(warnings, std::vector<std::string>{
                          "Skipped P: TAcmePanel and 2 nested objects: class TAcmePanel is not registered at offset 17"});
  // The option does not cover the root: with no root there is no tree to return, so its unknown
  // class stays an error. Offset 4 is the first byte after the signature.
  EXPECT_EQ(ErrorOf("object F: TFoo\nend\n", TReaderOptions{roSkipUnknownClasses}),
            "Class TFoo not found at offset 4");
}

TEST_F(FilerTest, UnknownPropertiesAreAnErrorOrSkipped) {
  const std::string text = "object F: TTestForm\n  Caption = 'A'\n  Height = 300\n  Font.Name = 'x'\nend\n";
  // The offset is that of the value, not of the property name. F's properties start at 16; Caption
  // takes 8 bytes and its value 3, then the name Height takes 7, giving 34.
  EXPECT_EQ(ErrorOf(text), "Error reading F.Height: Property Height does not exist at offset 34");
  std::vector<std::string> warnings;
  std::unique_ptr<TComponent> root(ReadText(text, nullptr, TReaderOptions{roSkipUnknownProperties}, &warnings));
  EXPECT_EQ(As<TTestForm>(root.get())->Caption(), "A");
  // The value 300 takes 3 bytes and the name Font.Name 10, which moves the second warning from 34
  // to 47. For a dotted name the message tells which part is unknown, here Font.
  EXPECT_EQ(warnings, (std::vector<std::string>{"Skipped property F.Height: Property Height does not exist at offset 34",
                                                "Skipped property F.Font.Name: Property Font does not exist at offset 47"}));
}

TEST_F(FilerTest, OnErrorCanSkipABadValue) {
  TStringStream in(FormTest::TextToBinary("object F: TTestForm\n  object M: TTestMenu\n    Color = 'red'\n"
                                          "    Ratio = 2\n  end\nend\n"));
  TReader reader(&in);
  std::vector<std::string> seen;
  reader.SetOnError(TReaderError([&](TReader*, const std::string& message, bool& handled) {
    seen.push_back(message);
    // Marking the error as handled drops this one value and lets the reader go on with the next
    // property, so Ratio below is still set.
    handled = true;
  }));
  std::unique_ptr<TComponent> root(reader.ReadRootComponent(nullptr));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("Error reading M.Color: Invalid property value: Integer expected, found vaString"),
            std::string::npos)
      << seen[0];
  // Ratio = 2 is stored as an integer, which the reader accepts for a floating-point property.
  EXPECT_EQ(As<TTestMenu>(root->FindComponent("M"))->Ratio(), 2.0);
}

TEST_F(FilerTest, EventsBindToTheRootsMethods) {
  const std::string text =
      "object F: TTestForm\n  object M: TTestMenu\n    object A: TTestItem\n      OnClick = Missing\n"
      "    end\n  end\nend\n";
  EXPECT_EQ(ErrorOf(text), "Error reading A.OnClick: Method Missing not found at offset 50");
  std::vector<std::string> warnings;
  std::unique_ptr<TComponent> root(ReadText(text, nullptr, TReaderOptions{roIgnoreUnknownEvents}, &warnings));
  // The item itself is kept; the option drops the event alone and leaves it unassigned.
  EXPECT_FALSE(static_cast<bool>(As<TTestItem>(root->FindComponent("A"))->OnClick()));
  EXPECT_EQ(warnings, std::vector<std::string>{"Skipped event A.OnClick: Method Missing not found at offset 50"});

  // OnFindMethod supplies methods the root does not publish.
  TStringStream in(FormTest::TextToBinary(text));
  TReader reader(&in);
  int calls = 0;
  reader.SetOnFindMethod(TFindMethodEvent([&](TReader*, const std::string& name, TMethodBinding& m, bool& error) {
    m.Generic = [&calls] { ++calls; };
    // Clearing the flag for this name makes the reader accept the binding filled in above; another
    // name would remain an error.
    error = name != "Missing";
  }));
  std::unique_ptr<TComponent> other(reader.ReadRootComponent(nullptr));
  TNotifyEvent click = As<TTestItem>(other->FindComponent("A"))->OnClick();
  ASSERT_TRUE(static_cast<bool>(click));
  EXPECT_EQ(click.MethodName(), "Missing");
  // The bound lambda ignores its sender, so null is fine here; the form's own ItemClick would
  // dereference it.
  click(nullptr);
  EXPECT_EQ(calls, 1);
}

TEST_F(FilerTest, ReferencesAreFixedUpAfterTheTree) {
  // The reference comes before the image list it names.
  std::vector<std::string> warnings;
  // Three spellings of a reference: a bare name, a name qualified by the root F, and one qualified
  // by a module that does not exist. The first two must find the same image list.
  std::unique_ptr<TComponent> root(ReadText(
      "object F: TTestForm\n  object M: TTestMenu\n    Images = Imgs\n  end\n"
      "  object N: TTestMenu\n    Images = F.Imgs\n  end\n"
      "  object O: TTestMenu\n    Images = DataModule1.Imgs\n  end\n"
      "  object Imgs: TTestImages\n  end\nend\n",
      nullptr, TReaderOptions(), &warnings));
  TComponent* images = root->FindComponent("Imgs");
  EXPECT_EQ(As<TTestMenu>(root->FindComponent("M"))->Images(), images);
  EXPECT_EQ(As<TTestMenu>(root->FindComponent("N"))->Images(), images);
  EXPECT_EQ(As<TTestMenu>(root->FindComponent("O"))->Images(), nullptr);
  // An unresolved reference leaves the property null and gives a warning, not an error. Its offset
  // is still that of the value in the stream, although the check can be made only after the tree
  // is complete.
  EXPECT_EQ(warnings, std::vector<std::string>{"Unresolved reference DataModule1.Imgs in O.Images at offset 92"});
  // A name that is found but has the wrong class is an error, unlike a name that is not found.
  EXPECT_EQ(ErrorOf("object F: TTestForm\n  object M: TTestMenu\n    Images = M\n  end\nend\n"),
            "Error reading M.Images: Invalid property value: M is a TTestMenu, not a TTestImages at offset 36");
}

// One bad value and the full message it must give. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct ValueErrorCase {
  const char* name;
  std::string property;  // "Name = value" inside item A
  std::string message;
};

class FilerValueErrorTest : public FilerTest, public ::testing::WithParamInterface<ValueErrorCase> {};

TEST_P(FilerValueErrorTest, NamesComponentPropertyAndOffset) {
  // A's property list starts at offset 42, and a name takes one length byte plus its characters.
  // The expected offset is thus 43 plus the name's length: 51 for ShortCut, 47 for Kind or Blob,
  // 53 for LegacyText.
  EXPECT_EQ(ErrorOf("object F: TTestForm\n  object M: TTestMenu\n    object A: TTestItem\n      " +
                    GetParam().property + "\n    end\n  end\nend\n"),
            GetParam().message);
}

// DuplicateName uses the property slot to close the first A and open a second one, which the
// template's own "end" then closes. Its error points at the second header: 42 plus the two list
// ends of the first A gives 44.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilerValueErrorTest,
    ::testing::Values(
        ValueErrorCase{"OutOfRange", "ShortCut = 70000",
                       "Error reading A.ShortCut: Invalid property value: 70000 is out of range (0 to 65535) at offset 51"},
        ValueErrorCase{"UnknownEnum", "Kind = ikFancy",
                       "Error reading A.Kind: Invalid property value: 'ikFancy' is not a TTestKind at offset 47"},
        ValueErrorCase{"BooleanAsNumber", "Enabled = 1",
                       "Error reading A.Enabled: Invalid property value: Identifier expected, found vaInt8 at offset 50"},
        ValueErrorCase{"StringAsNumber", "Caption = 5",
                       "Error reading A.Caption: Invalid property value: String expected, found vaInt8 at offset 50"},
        ValueErrorCase{"UnknownConstant", "ShortCut = scFoo",
                       "Error reading A.ShortCut: Invalid property value: 'scFoo' is not a TShortCut at offset 51"},
        ValueErrorCase{"EventAsString", "OnClick = 'x'",
                       "Error reading A.OnClick: Invalid property value: a method name expected, found vaString at offset 50"},
        ValueErrorCase{"BlobAsString", "Blob = 'x'",
                       "Error reading A.Blob: vaBinary expected, found vaString at offset 47"},
        ValueErrorCase{"LegacyAsNumber", "LegacyText = 1",
                       "Error reading A.LegacyText: Invalid property value: String expected, found vaInt8 at offset 53"},
        ValueErrorCase{"DuplicateName", "end\n    object A: TTestItem",
                       "Error reading A: TTestItem: A component named A already exists at offset 44"}),
    [](const ::testing::TestParamInfo<ValueErrorCase>& info) { return info.param.name; });

TEST_F(FilerTest, SetAndFloatErrors) {
  EXPECT_EQ(ErrorOf("object F: TTestForm\n  object M: TTestMenu\n    Font.Style = [tsBold, tsWide]\n  end\nend\n"),
            "Error reading M.Font.Style: Invalid property value: 'tsWide' is not an element of TTestStyles at offset 40");
  // The value fits the extended format used in the stream but is far above the largest double,
  // about 1.8E308, so it fails when converted for Ratio.
  EXPECT_EQ(ErrorOf("object F: TTestForm\n  object M: TTestMenu\n    Ratio = 1E4000\n  end\nend\n"),
            "Error reading M.Ratio: Floating-point value out of range at offset 35");
  // Font is an object with its own properties, so a plain value for it is refused and the message
  // gives the dotted form.
  EXPECT_EQ(ErrorOf("object F: TTestForm\n  object M: TTestMenu\n    Font = 5\n  end\nend\n"),
            "Error reading M.Font: Invalid property value: the properties of Font go by name (Font.Name) at offset 34");
}

TEST_F(FilerTest, ErrorInAGivenRootKeepsWhatWasRead) {
  TTestForm form(nullptr);
  // The name x is not a registered color, so reading stops after M was created. The root belongs
  // to the caller, so the reader must leave it and its components alive.
  EXPECT_THROW(ReadText("object F: TTestForm\n  object M: TTestMenu\n    Color = x\n  end\nend\n", &form), EReadError);
  TComponent* menu = form.FindComponent("M");
  ASSERT_NE(menu, nullptr);
  // The loading states have to be cleared on the error path too, or the surviving components would
  // act as if a read were still going on.
  EXPECT_FALSE(menu->ComponentState().Contains(csLoading));
  EXPECT_FALSE(form.ComponentState().Contains(csReading));
}

TEST_F(FilerTest, TextFormsRoundTripThroughTheTree) {
  std::unique_ptr<TComponent> root(ReadText(kFormText));
  // Text goes to binary, to a tree, back to binary and to text again, so a value lost or reordered
  // at one of these steps shows as a difference.
  EXPECT_EQ(FormTest::BinaryToText(Write(root.get())), kFormText);
}

// Real forms full of unregistered controls read with every skip option:
// everything unknown is skipped and reported, nothing fails.
class FilerCorpusTest : public FilerTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(FilerCorpusTest, SkipsWhatItDoesNotKnow) {
  TTestForm form(nullptr);
  std::vector<std::string> warnings;
  ReadText(FormTest::CorpusText(GetParam()), &form,
           TReaderOptions{roSkipUnknownClasses, roSkipUnknownProperties, roIgnoreUnknownEvents}, &warnings);
  // What was created is of a registered class; the rest was reported.
  for (int32_t i = 0; i < form.ComponentCount(); ++i)
    EXPECT_EQ(GetClass(form.Components(i)->ClassName()), form.Components(i)->ClassType());
  ASSERT_FALSE(warnings.empty());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // also rejects the "Unresolved reference" warnings, which begin differently.
  for (const std::string& w : warnings) EXPECT_EQ(w.rfind("Skipped ", 0), 0u) << w;
}

INSTANTIATE_TEST_SUITE_P(Corpus, FilerCorpusTest, ::testing::ValuesIn(FormTest::CorpusFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // File names may hold characters that a test name must not, so they are
                           // converted first.
                           return FormTest::CorpusTestName(info.param);
                         });

}  // namespace
