/*
 * Carries out Menu Builder steps on a form loaded in design mode, by sending mouse and keyboard
 * input to the emulated desktop and logging what came of it. The constructor reads the form, gives
 * it a designer and shows it; Run then takes one step at a time, and ToBinary and ToText write the
 * form back. The steps share the global ZORMenuBuilder, which Open brings up, and FWhere, which
 * places error messages in the script. Emu::Pump lets the application handle input, so it comes
 * before a result of that input is read.
 */
#include "DesignSession.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CliErrors.h"
#include "Desktop.h"
#include "FormFile.h"
#include "LoadedForm.h"
#include "ZORMenu.h"
#include "ZORTMenusDsgn.h"
#include "ide/DsgnIntf.h"
#include "vcl/Filer.h"
#include "vcl/FormText.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/SysUtils.h"
#include "win32/Emulation.h"
#include "win32/WinUser.h"

namespace cli {

namespace {

constexpr const char* kPackageName = "ZORMenusC30";
// 64 MiB, or 67,108,864 bytes.
constexpr std::uintmax_t kMaxFormFileSize = 64u << 20;
constexpr int kBuilderGap = 16;

std::string ReadWholeFile(const std::string& Path) {
  std::error_code ec;
  // Checked first because on some systems a folder opens as a stream and fails only when it is
  // read.
  if (std::filesystem::is_directory(Path, ec)) throw UserError(Path + ": is a folder, not a form file");
  std::ifstream in(Path, std::ios::binary);
  if (!in) throw UserError(Path + ": cannot open the form file");
  const std::uintmax_t size = std::filesystem::file_size(Path, ec);
  // When the size cannot be found out, ec is set and the limit is not applied.
  if (!ec && size > kMaxFormFileSize) throw UserError(Path + ": too large for a form file");
  std::ostringstream data;
  data << in.rdbuf();
  if (in.bad()) throw UserError(Path + ": cannot be read");
  return data.str();
}

// A caption as the user sees it: without '&' (a doubled one stays).
std::string Plain(const std::string& Caption) {
  std::string s;
  for (size_t i = 0; i < Caption.size(); ++i) {
    // "&File" gives "File" and "Save && Exit" gives "Save & Exit". An '&' at the very end stays,
    // as no character follows it.
    if (Caption[i] == '&' && i + 1 < Caption.size() && Caption[i + 1] != '&') continue;
    if (Caption[i] == '&' && i + 1 < Caption.size()) ++i;
    s += Caption[i];
  }
  return s;
}

// An exact match anywhere among the children beats a loose one before it: with the children &Open
// and Open, the caption Open finds the second. Within each pass the first match wins.
TTreeNode* ChildByCaption(TTreeNode* Parent, const std::string& Caption) {
  for (int32_t i = 0; i < Parent->Count(); ++i)
    if (Parent->Item(i)->Text() == Caption) return Parent->Item(i);
  for (int32_t i = 0; i < Parent->Count(); ++i)
    if (SameText(Plain(Parent->Item(i)->Text()), Plain(Caption))) return Parent->Item(i);
  return nullptr;
}

// Writes the node and, recursively, its children in brackets: File(Open,Recent(One,Two)).
std::string NodeText(TTreeNode* Node) {
  std::string s = Node->Text();
  if (Node->Count() == 0) return s;
  s += "(";
  for (int32_t i = 0; i < Node->Count(); ++i) s += (i ? "," : "") + NodeText(Node->Item(i));
  return s + ")";
}

// A node without an item is taken for the root, which stands for the menu component; its text
// serves when MenuOwner is not set.
std::string ItemName(TTreeNode* Node) {
  if (Node == nullptr) return "(none)";
  if (TZORMenuItem* item = TZORMenuBuilder::NodeItem(Node)) return item->Name();
  return MenuOwner != nullptr ? MenuOwner->Name() : Node->Text();
}

std::string ZoneName(DropZone Zone) {
  switch (Zone) {
    case DropZone::Label: return "label";
    case DropZone::Icon: return "icon";
    case DropZone::Indent: return "indent";
    case DropZone::Right: return "right";
  }
  return "";
}

// Both rectangles have to be real ones: an all-zero RECT would pull the left and top edges to 0.
void Unite(RECT& Into, const RECT& R) {
  Into.left = std::min(Into.left, R.left);
  Into.top = std::min(Into.top, R.top);
  Into.right = std::max(Into.right, R.right);
  Into.bottom = std::max(Into.bottom, R.bottom);
}

}  // namespace

// ---------------------------------------------------------------- the form

DesignSession::DesignSession(const std::string& FormPath, bool SkipUnknown, std::ostream& Log)
    : FPath(FormPath), FLog(Log) {
  // Registration comes before Read, because the reader creates components from the class names in
  // the file.
  RegisterMenuClasses();
  // The check keeps a second session in the same process from loading the package again.
  if (!DesignEnvironment().IsPackageLoaded(kPackageName)) DesignEnvironment().LoadPackage(kPackageName, Register);
  Read(ReadWholeFile(FormPath), SkipUnknown);
  FDesigner = new TFormDesigner(FForm);
  // Read gathered the names of the event handlers; the designer gets them without code behind
  // them.
  for (const std::string& m : FMethods) FDesigner->CreateMethod(m, nullptr);
  // Taken before the form is shown and can be moved, so RestoreStoredBounds has the placement from
  // the file.
  FStored = {FForm->Left(),    FForm->Top(),      FForm->Width(),
             FForm->Height(),  FForm->Visible(), static_cast<int>(FForm->Position()),
             static_cast<int>(FForm->WindowState())};
  ShowOnDesktop(FForm);
}

// The builder is closed first, since it works on a menu of the form, and leftover input is dropped
// before the windows go. The designer is deleted before the form it was made for.
DesignSession::~DesignSession() {
  CloseMenuBuilder();
  Emu::ClearInput();
  delete FDesigner;
  delete FForm;
}

void DesignSession::Read(const std::string& Bytes, bool SkipUnknown) {
  TMemoryStream binary;
  std::string rootName;
  // Fills the binary stream for the reader. The root class and prefix are kept because ToBinary
  // and ToText need them to write the form back.
  ReadFormBytes(Bytes, FPath, binary, FWasText, FRootClass, rootName, FRootPrefix);
  FForm = new TLoadedForm(Application);
  // In design mode from the start, as the form designer reads a form: the
  // components are made as they are at design time.
  FForm->SetDesigning(true, true);
  TReader reader(&binary);
  TReaderOptions options;
  if (SkipUnknown) {
    options << roSkipUnknownClasses << roSkipUnknownProperties;
    // The options cover unknown classes and properties; this handler also marks the errors that
    // the reader passes to it as handled, so reading goes on.
    reader.SetOnError(TReaderError([](TReader*, const std::string&, bool& Handled) { Handled = true; }));
  }
  reader.SetOptions(options);
  TForm* root = FForm;
  reader.SetOnFindMethod(
      TFindMethodEvent([this, root](TReader*, const std::string& Name, TMethodBinding& Method, bool& Error) {
        // The form's code is not here: the handler keeps its name only.
        Method.Name = Name;
        Method.Data = root;
        Method.Generic = [] {};
        // Several events may share one handler, so its name is recorded once.
        if (std::find(FMethods.begin(), FMethods.end(), Name) == FMethods.end()) FMethods.push_back(Name);
        // Tells the reader that the method counts as found; otherwise an unknown handler name
        // would be a read error.
        Error = false;
      }));
  try {
    if (IsValidIdent(rootName)) FForm->SetName(rootName);
    reader.ReadRootComponent(FForm);
  } catch (const Exception& e) {
    // Read runs inside the constructor, and a constructor that throws gets no destructor call, so
    // the form is freed here.
    delete FForm;
    FForm = nullptr;
    throw UserError(FPath + ": " + e.Message() + (SkipUnknown ? "" : " (--skip-unknown skips what the program does not know)"));
  }
  FWarnings = reader.Warnings();
}

// Undoes what showing the form and the steps did to its placement. The builder is closed and
// waiting messages are handled first, and the bounds are set last, because a change of window
// state can resize the form.
void DesignSession::RestoreStoredBounds() {
  CloseMenuBuilder();
  Emu::Pump();
  FForm->SetVisible(FStored.Visible);
  FForm->SetWindowState(static_cast<TWindowState>(FStored.WindowState));
  FForm->SetPosition(static_cast<TPosition>(FStored.Position));
  FForm->SetBounds(FStored.Left, FStored.Top, FStored.Width, FStored.Height);
}

std::string DesignSession::ToBinary() const { return WriteFormBinary(FForm, FPath, FRootClass, FRootPrefix); }

std::string DesignSession::ToText() const { return WriteFormText(FForm, FPath, FRootClass, FRootPrefix); }

// ---------------------------------------------------------------- steps

void DesignSession::Fail(const std::string& What) const { throw UserError(FWhere + ": " + What); }

std::string DesignSession::PicturePath(const std::string& Name) const {
  return (std::filesystem::path(FPictureFolder) / (Name + ".png")).string();
}

void DesignSession::Run(const DesignStep& Step, const std::string& ScriptName, const std::string& PictureFolder) {
  // Set before anything can fail, since Fail starts its message with it.
  FWhere = ScriptName + ":" + std::to_string(Step.Line);
  FPictureFolder = PictureFolder;
  // This check lets Node, LabelCenter, Drag, Keys, EditLabel and Test use ZORMenuBuilder without
  // testing it for null.
  if (Step.Kind != DesignStepKind::Open && Step.Kind != DesignStepKind::Wait && ZORMenuBuilder == nullptr)
    Fail("no Menu Builder is open (open MENU first)");
  TZORMenuBuilder* builder = ZORMenuBuilder;
  switch (Step.Kind) {
    case DesignStepKind::Open:
      Open(Step.Text);
      break;
    case DesignStepKind::Select: {
      TTreeNode* node = Node(Step.Path);
      // LabelCenter needs the row in view, so the tree scrolls to it and handles that before the
      // position is computed.
      node->MakeVisible();
      Emu::Pump();
      ClickAt(LabelCenter(node));
      // Logs what the tree has selected after the click, not just what was asked for.
      FLog << "select " << PathText(Step.Path) << " (" << ItemName(builder->ZORMenuTree()->Selected()) << ")\n";
      break;
    }
    case DesignStepKind::Expand:
      // False expands this node alone and leaves its children as they are.
      if (Step.HasPath)
        Node(Step.Path)->Expand(false);
      else
        builder->ZORMenuTree()->FullExpand();
      Emu::Pump();
      FLog << "expand " << (Step.HasPath ? PathText(Step.Path) : std::string("all")) << "\n";
      break;
    case DesignStepKind::Add:
    case DesignStepKind::Insert: {
      // The selection is compared before and after the click. A new item becomes the selected
      // node, so an unchanged selection gets no log line. The old name is copied first because the
      // log needs it as the place of the new item.
      TTreeNode* before = builder->ZORMenuTree()->Selected();
      const std::string at = ItemName(before);
      Click(Step.Kind == DesignStepKind::Add ? builder->AddButton() : builder->InsertButton());
      TTreeNode* now = builder->ZORMenuTree()->Selected();
      if (now != before && now != nullptr)
        FLog << (Step.Kind == DesignStepKind::Add ? "add " : "insert ") << ItemName(now)
             << (Step.Kind == DesignStepKind::Add ? " under " : " before ") << at << "\n";
      break;
    }
    case DesignStepKind::Delete: {
      // The name is read before the click, which may remove the node.
      const std::string name = ItemName(builder->ZORMenuTree()->Selected());
      Click(builder->DeleteButton());
      FLog << "delete " << name << "\n";
      break;
    }
    case DesignStepKind::Rename:
      EditLabel(Step.Text, true);
      break;
    case DesignStepKind::Type:
      EditLabel(Step.Text, false);
      break;
    case DesignStepKind::Drag: {
      TTreeNode* from = Node(Step.Path);
      TTreeNode* to = Node(Step.Target);
      Drag(from, to, Step.Zone);
      FLog << "drag " << PathText(Step.Path) << " " << ZoneName(Step.Zone) << " " << PathText(Step.Target) << "\n";
      break;
    }
    case DesignStepKind::Key:
      Keys(Step);
      break;
    case DesignStepKind::Test:
      Test(Step.Text);
      break;
    case DesignStepKind::Snap: {
      const std::string path = PicturePath(Step.Text);
      Emu::Pump();
      Snap(path, false);
      FLog << "snap " << Step.Text << " -> " << path << "\n";
      break;
    }
    case DesignStepKind::Wait:
      Emu::Pump();
      break;
  }
  ReportErrors();
}

// FReportedErrors counts the messages already logged, so each appears once, after the step that
// caused it: with three messages and two reported, only the third is written. These errors do not
// stop the script.
void DesignSession::ReportErrors() {
  const std::vector<std::string>& messages = Application->ExceptionMessages();
  for (; FReportedErrors < messages.size(); ++FReportedErrors) FLog << "error: " << messages[FReportedErrors] << "\n";
}

void DesignSession::Open(const std::string& MenuName) {
  TComponent* component = FForm->FindComponent(MenuName);
  auto* menu = dynamic_cast<TZORMenu*>(component);
  // A missing component and one of another class both end here, as dynamic_cast gives null for
  // either; the message lists the menus the form does have.
  if (menu == nullptr) {
    std::string names;
    for (int32_t i = 0; i < FForm->ComponentCount(); ++i)
      if (FForm->Components(i)->Is<TZORMenu>()) names += (names.empty() ? "" : ", ") + FForm->Components(i)->Name();
    Fail("no menu component " + MenuName + " on the form" +
         (names.empty() ? std::string(" (it has none)") : " (menus: " + names + ")"));
  }
  TComponentEditor* editor = GetComponentEditor(menu, FDesigner);
  try {
    editor->Edit();
  } catch (const Exception& e) {
    // Fail throws, so the editor has to be deleted before the call.
    delete editor;
    Fail(e.Message());
  }
  delete editor;
  Emu::Pump();
  PlaceBuilder();
  FLog << "open " << menu->Name() << "\n";
}

// Puts the builder to the right of the form and enlarges the desktop if needed, but never shrinks
// it. A form at left 100 and 400 wide puts the builder at 516; if that is 300 wide, 516 + 300 +
// 360 = 1176 columns are needed, and a screen of 1024 grows to 1176.
void DesignSession::PlaceBuilder() {
  TZORMenuBuilder* builder = ZORMenuBuilder;
  if (builder == nullptr) return;
  const int left = FForm->Left() + FForm->Width() + kBuilderGap;
  const int top = FForm->Top();
  const int needWidth = left + builder->Width() + 360;  // room for a test popup
  const int needHeight = top + builder->Height() + 420;
  if (needWidth > Emu::ScreenWidth() || needHeight > Emu::ScreenHeight())
    Emu::SetScreenSize(std::max(needWidth, Emu::ScreenWidth()), std::max(needHeight, Emu::ScreenHeight()));
  builder->SetBounds(left, top, builder->Width(), builder->Height());
  Emu::Pump();
}

// Walks down from the root one caption at a time; an empty path gives the root itself. It searches
// the nodes, not the rows on screen, so the result may be in a collapsed branch, and callers that
// need its row call MakeVisible. walked holds the captions so far: if Recent is missing in
// File>Recent>One, the message names File>Recent.
TTreeNode* DesignSession::Node(const std::vector<std::string>& Path) {
  TTreeNode* node = ZORMenuBuilder->RootNode();
  if (node == nullptr) Fail("the Menu Builder shows no tree");
  std::vector<std::string> walked;
  for (const std::string& caption : Path) {
    walked.push_back(caption);
    TTreeNode* child = ChildByCaption(node, caption);
    if (child == nullptr) Fail("no node " + PathText(walked) + " in the tree " + NodeText(ZORMenuBuilder->RootNode()));
    node = child;
  }
  return node;
}

// ---------------------------------------------------------------- input

TPoint DesignSession::LabelCenter(TTreeNode* Node) {
  TTreeView* tree = ZORMenuBuilder->ZORMenuTree();
  const TTreeRowLayout r = tree->GetRowLayout(Node);
  // A layout without a node means that the row is not on screen, so there is no point to click.
  if (r.Node == nullptr) Fail("the node " + Node->Text() + " is not in view");
  return tree->ClientToScreen(TPoint((r.LabelLeft + r.LabelRight) / 2, (r.Top + r.Bottom) / 2));
}

void DesignSession::ClickAt(const TPoint& Screen) {
  Emu::AdvanceTime(1000);  // a click of its own, not the second of a double-click
  Emu::Click(Screen.x, Screen.y);
  Emu::Pump();
}

void DesignSession::Click(TControl* Control) {
  // Aims at the middle of the control, converted to the screen coordinates that ClickAt expects.
  ClickAt(Control->ClientToScreen(TPoint(Control->Width() / 2, Control->Height() / 2)));
}

void DesignSession::Drag(TTreeNode* From, TTreeNode* To, DropZone Zone) {
  TTreeView* tree = ZORMenuBuilder->ZORMenuTree();
  From->MakeVisible();
  To->MakeVisible();
  Emu::Pump();
  auto middle = [](const TTreeRowLayout& r) { return (r.Top + r.Bottom) / 2; };
  // Both layouts are read after both MakeVisible calls, because scrolling to the second node can
  // move the first, even out of view; hence the common check below.
  const TTreeRowLayout from = tree->GetRowLayout(From);
  const TTreeRowLayout to = tree->GetRowLayout(To);
  if (from.Node == nullptr || to.Node == nullptr) Fail("the nodes to drag between are not both in view");
  TPoint target;
  // With IconLeft 40, LabelLeft 60 and LabelRight 100, Label aims at x 80, Icon at 50 and Right at
  // 108. Indent takes half of ButtonLeft, so 20 gives 10.
  switch (Zone) {
    case DropZone::Label: target = TPoint((to.LabelLeft + to.LabelRight) / 2, middle(to)); break;
    case DropZone::Icon: target = TPoint((to.IconLeft + to.LabelLeft) / 2, middle(to)); break;
    case DropZone::Indent: target = TPoint(to.ButtonLeft / 2, middle(to)); break;
    case DropZone::Right: target = TPoint(to.LabelRight + 8, middle(to)); break;
  }
  // Without room between IconLeft and LabelLeft, the computed point would not lie on an icon, and
  // the drop would count for another zone.
  if (Zone == DropZone::Icon && to.LabelLeft <= to.IconLeft) Fail("the tree shows no icons (the menu has no Images)");
  if (Zone == DropZone::Indent && to.ButtonLeft <= 0) Fail("a top-level node has no indent");
  const TPoint start = tree->ClientToScreen(TPoint((from.LabelLeft + from.LabelRight) / 2, middle(from)));
  const TPoint end = tree->ClientToScreen(target);
  ClickAt(start);  // selects the node to drag
  // Time passes again, so that the press below is not taken for the second half of a double-click.
  Emu::AdvanceTime(1000);
  Emu::MouseMove(start.x, start.y);
  Emu::MouseDown();
  // A short move with the button held starts the drag close to the node; the halfway point and the
  // target then follow as separate moves before the release.
  Emu::MouseMove(start.x + 12, start.y + 3);
  Emu::MouseMove((start.x + end.x) / 2, (start.y + end.y) / 2);
  Emu::MouseMove(end.x, end.y);
  Emu::MouseUp();
  Emu::Pump();
}

void DesignSession::Keys(const DesignStep& Step) {
  TTreeView* tree = ZORMenuBuilder->ZORMenuTree();
  // During a label edit the focus belongs to the edit box, and moving it to the tree would end the
  // edit.
  if (!tree->IsEditing() && !tree->Focused()) tree->SetFocus();
  for (const KeyStroke& k : Step.Keys) {
    // The modifiers go down before the key and up after it in reverse order, so Shift+Insert
    // arrives as one combination and nothing stays pressed for the next stroke.
    if (k.Shift) Emu::KeyDown(VK_SHIFT);
    if (k.Ctrl) Emu::KeyDown(VK_CONTROL);
    if (k.Alt) Emu::KeyDown(VK_MENU);
    Emu::KeyPress(k.Key);
    if (k.Alt) Emu::KeyUp(VK_MENU);
    if (k.Ctrl) Emu::KeyUp(VK_CONTROL);
    if (k.Shift) Emu::KeyUp(VK_SHIFT);
    // Each stroke is handled before the next is sent, so a later key acts on the selection that an
    // earlier one left.
    Emu::Pump();
  }
  FLog << "key";
  for (const KeyStroke& k : Step.Keys) {
    TShiftState shift;
    if (k.Shift) shift << ssShift;
    if (k.Ctrl) shift << ssCtrl;
    if (k.Alt) shift << ssAlt;
    // The log writes the keys anew from their codes, so their spelling may differ from the
    // script's.
    FLog << " " << ShortCutToText(ShortCut(static_cast<Word>(k.Key), shift));
  }
  FLog << " (" << ItemName(tree->Selected()) << " selected)\n";
}

void DesignSession::EditLabel(const std::string& Text, bool Finish) {
  TTreeView* tree = ZORMenuBuilder->ZORMenuTree();
  // An edit already under way is continued, which is how type and rename reach the label that add
  // or insert has just opened.
  TTreeNode* node = tree->IsEditing() ? tree->EditingNode() : tree->Selected();
  if (node == nullptr) Fail("no node is selected");
  const std::string name = ItemName(node);
  if (!tree->IsEditing()) {
    Emu::Call([node] { node->EditText(); });
    Emu::Pump();
    // The tree may refuse to edit a label, so the state is checked again before any text is typed.
    if (!tree->IsEditing()) Fail("the label of " + name + " cannot be edited");
  }
  if (Finish) {
    // The whole text is selected when the edit starts: typing replaces it.
    Emu::KeyPress(VK_END);
    for (size_t i = 0; i < tree->EditText().size(); ++i) Emu::KeyPress(VK_BACK);
  }
  for (char c : Text) Emu::Char(c);
  // Without Enter the edit stays open, so further type or key steps can go on with it.
  if (Finish) Emu::KeyPress(VK_RETURN);
  Emu::Pump();
  // The caption is read back from the item, so the log shows what the builder stored rather than
  // what the script asked for.
  if (Finish)
    FLog << "rename " << name << " \"" << (TZORMenuBuilder::NodeItem(node) != nullptr
                                              ? TZORMenuBuilder::NodeItem(node)->Caption()
                                              : node->Text())
         << "\"\n";
  else
    FLog << "type \"" << Text << "\"\n";
}

void DesignSession::Test(const std::string& Picture) {
  TBitBtn* button = ZORMenuBuilder->TestButton();
  const TPoint at = button->ClientToScreen(TPoint(button->Width() / 2, button->Height() / 2));
  bool opened = false;
  std::string path = Picture.empty() ? std::string() : PicturePath(Picture);
  std::string failure;
  Emu::AdvanceTime(1000);
  Emu::Click(at.x, at.y);
  // A popup menu runs its own message loop while the click is being handled, so the picture has to
  // be taken from inside it. This function runs after the click and while the menu is open; the
  // Escape sent after it closes the menu and lets Pump return.
  Emu::Call([&] {
    opened = Emu::InMenuLoop();
    if (opened && !path.empty()) {
      try {
        Snap(path, true);
      } catch (const UserError& e) {
        // The error is kept as text and raised only after Pump, so the Escape still closes the
        // menu first.
        failure = e.what();
      }
    }
  });
  Emu::KeyPress(VK_ESCAPE);
  Emu::Pump();
  if (!failure.empty()) Fail(failure);
  FLog << "test " << (opened ? "popped the menu up" : "showed no menu");
  if (opened && !path.empty()) FLog << " -> " << path;
  FLog << "\n";
}

// The picture covers the form, the builder if there is one and, on request, the open menus.
void DesignSession::Snap(const std::string& Path, bool WithMenus) {
  RECT rect{};
  GetWindowRect(FForm->Handle(), &rect);
  if (ZORMenuBuilder != nullptr) {
    RECT b{};
    GetWindowRect(ZORMenuBuilder->Handle(), &b);
    Unite(rect, b);
  }
  if (WithMenus)
    for (const Emu::OpenMenu& level : Emu::OpenMenus())
      if (!level.isBar) Unite(rect, level.rect);
  // Leaves a margin of 4 pixels, cut off at the edges of the screen: a left edge of 100 becomes
  // 96, one of 2 becomes 0.
  rect.left = std::max<LONG>(rect.left - 4, 0);
  rect.top = std::max<LONG>(rect.top - 4, 0);
  rect.right = std::min<LONG>(rect.right + 4, Emu::ScreenWidth());
  rect.bottom = std::min<LONG>(rect.bottom + 4, Emu::ScreenHeight());
  SavePicture(Path, rect);
  // Added after saving, so a picture that failed with an exception is not listed.
  FPictures.push_back(Path);
}

// Gives the whole tree in the form NodeText writes, or an empty string when no builder or no root
// node is there.
std::string DesignSession::TreeText() const {
  if (ZORMenuBuilder == nullptr || ZORMenuBuilder->RootNode() == nullptr) return std::string();
  return NodeText(ZORMenuBuilder->RootNode());
}

}  // namespace cli
