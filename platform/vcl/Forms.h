// The class library's Forms unit: forms, data modules, the application
// and the screen, and the globals Application and Screen.
//
// Application and Screen exist before main: the counter object below runs
// InitializeForms in every translation unit that includes this header, and
// the first run makes both objects. They make no window until one is asked
// for (Application->Handle(), a form's Handle()). FinalizeForms (the last
// counter, or a test calling it) frees the forms the application owns, the
// application and the screen.
//
// Choices of our own:
// - Help goes to a stand-in that records every request (HelpRequests()),
//   also without a HelpFile; nothing is shown.
// - HandleException without OnException records the message
//   (ExceptionMessages()), writes it to standard error and shows it in a
//   message box (which the emulation records); the program goes on.
// - Run() and HandleMessage() never wait: Run() returns once neither
//   messages nor emulated input are left (or after Terminate), and
//   HandleMessage() runs the idle work when there is nothing to handle.
// - Static objects go in the reverse order of their making: the first
//   start-up touches the window system's state so that it outlives the
//   forms that the last shut-down frees.
// - fsMDIChild forms are child windows of the main form's client window
//   (ClientHandle); making one without an fsMDIForm main form raises
//   EInvalidOperation "Cannot create form. No MDI forms are currently active".
// - A form's default bounds are (0, 0, 320, 240) and its default Color
//   clBtnFace; Position poDefault and poScreenCenter place it when shown.
#pragma once

#include <string>
#include <vector>

#include "vcl/Controls.h"

class TMainMenu;

#ifndef HELP_CONTEXT
#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_INDEX 0x0003
#define HELP_CONTENTS 0x0003
#define HELP_HELPONHELP 0x0004
#define HELP_SETINDEX 0x0005
#define HELP_SETCONTENTS 0x0005
#define HELP_CONTEXTPOPUP 0x0008
#define HELP_FORCEFILE 0x0009
#define HELP_KEY 0x0101
#define HELP_COMMAND 0x0102
#define HELP_PARTIALKEY 0x0105
#define HELP_FINDER 0x000B
#endif

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
typedef Set<TBorderIcon> TBorderIcons;
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
typedef TFormBorderStyle TBorderStyle;
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

typedef TEvent<void(TObject* Sender, TCloseAction& Action)> TCloseEvent;
typedef TEvent<void(TObject* Sender, bool& CanClose)> TCloseQueryEvent;
typedef TEvent<void(TObject* Sender, Exception* E)> TExceptionEvent;
typedef TEvent<bool(Word Command, int32_t Data, bool& CallHelp)> THelpEvent;

const TEnumType& FormStyleType();
const TEnumType& BorderIconType();
const TEnumType& FormBorderStyleType();
const TEnumType& PositionType();
const TEnumType& WindowStateType();

// ---------------------------------------------------------------- forms

class TCustomForm : public TWinControl {
  VCL_CLASS(TCustomForm, TWinControl)
 public:
  explicit TCustomForm(TComponent* AOwner) : TCustomForm(AOwner, StaticClass()) {}
  ~TCustomForm() override;

  static void PublishProperties(TPropListBuilder& b);

  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle Value);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons Value);
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle Value);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition Value) { FPosition = Value; }
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState Value);
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool Value) { FKeyPreview = Value; }
  // The form's menu bar: shown with SetMenu while the form has a window.
  TMainMenu* Menu() const { return FMenu; }
  void SetMenu(TMainMenu* Value);
  TWinControl* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* Control);
  bool Active() const { return FActive; }
  int32_t PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int32_t Value) { FPixelsPerInch = Value; }
  int32_t TextHeight() const { return FTextHeight; }
  void SetTextHeight(int32_t Value) { FTextHeight = Value; }
  bool Scaled() const { return FScaled; }
  void SetScaled(bool Value) { FScaled = Value; }
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool Value) { FAutoScroll = Value; }
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool Value) { FCtl3D = Value; }
  int32_t ClientWidthValue() { return ClientWidth(); }
  int32_t ClientHeightValue() { return ClientHeight(); }
  void SetClientWidthValue(int32_t Value);
  void SetClientHeightValue(int32_t Value);
  // The MDI client window of an fsMDIForm (0 otherwise).
  HWND ClientHandle() const { return FClientHandle; }
  TCanvas* Canvas() const { return FCanvas; }
  // The result of a modal form: ShowModal is not offered; it stays 0.
  int32_t ModalResult() const { return FModalResult; }
  void SetModalResult(int32_t Value) { FModalResult = Value; }

  const TNotifyEvent& OnActivate() const { return FOnActivate; }
  void SetOnActivate(const TNotifyEvent& Value) { FOnActivate = Value; }
  const TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
  void SetOnDeactivate(const TNotifyEvent& Value) { FOnDeactivate = Value; }
  const TCloseEvent& OnClose() const { return FOnClose; }
  void SetOnClose(const TCloseEvent& Value) { FOnClose = Value; }
  const TCloseQueryEvent& OnCloseQuery() const { return FOnCloseQuery; }
  void SetOnCloseQuery(const TCloseQueryEvent& Value) { FOnCloseQuery = Value; }
  const TNotifyEvent& OnCreate() const { return FOnCreate; }
  void SetOnCreate(const TNotifyEvent& Value) { FOnCreate = Value; }
  const TNotifyEvent& OnDestroy() const { return FOnDestroy; }
  void SetOnDestroy(const TNotifyEvent& Value) { FOnDestroy = Value; }
  const TNotifyEvent& OnShow() const { return FOnShow; }
  void SetOnShow(const TNotifyEvent& Value) { FOnShow = Value; }
  const TNotifyEvent& OnHide() const { return FOnHide; }
  void SetOnHide(const TNotifyEvent& Value) { FOnHide = Value; }
  const TNotifyEvent& OnPaint() const { return FOnPaint; }
  void SetOnPaint(const TNotifyEvent& Value) { FOnPaint = Value; }
  const TNotifyEvent& OnResize() const { return FOnResize; }
  void SetOnResize(const TNotifyEvent& Value) { FOnResize = Value; }

  // Makes the form visible and its window the active one.
  void Show();
  void Hide();
  // Asks OnCloseQuery, then runs OnClose with the default action (caHide;
  // caMinimize for an MDI child that can be minimized, caNone only from
  // the handler) and carries the action out. Closing the main form ends
  // the application.
  void Close();
  bool CloseQuery();
  // Frees the form once the messages queued before have been handled.
  void Release();
  // Sets the focus to the form's window (and to ActiveControl).
  void SetFocus() override;
  void BringToFront();

  void SetVisible(bool Value) override;
  TRect GetClientRect() override;
  void WndProc(TMessage& Message) override;
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  bool HasParent() override { return false; }

  // Shows the menu bar the form should have now (its Menu, unless that
  // merges into the main form) on its window.
  void UpdateMenu();
  // Key messages as the controls' KeyPreview sees them.
  using TWinControl::DoKeyDown;
  using TWinControl::DoKeyPress;
  using TWinControl::DoKeyUp;

 protected:
  TCustomForm(TComponent* AOwner, TClass cls);
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void PaintWindow(HDC DC) override;
  virtual void Activate();
  virtual void Deactivate();
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  virtual void Paint();

 private:
  friend class TApplication;
  void PlaceOnShow();
  bool MergesIntoMainForm() const;
  void SetActive(bool Value);

  TFormStyle FFormStyle = fsNormal;
  TBorderIcons FBorderIcons;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TPosition FPosition = poDesigned;
  TWindowState FWindowState = wsNormal;
  bool FKeyPreview = false;
  TMainMenu* FMenu = nullptr;
  TWinControl* FActiveControl = nullptr;
  bool FActive = false;
  bool FPlaced = false;
  bool FCreated = false;
  int32_t FPixelsPerInch = 96;
  int32_t FTextHeight = 13;
  bool FScaled = true;
  bool FAutoScroll = true;
  bool FCtl3D = true;
  int32_t FModalResult = 0;
  int32_t FLoadedClientWidth = -1;
  int32_t FLoadedClientHeight = -1;
  HWND FClientHandle = nullptr;
  HMENU FShownMenu = nullptr;
  TCustomForm* FActiveMDIChild = nullptr;
  TCanvas* FCanvas = nullptr;
  TNotifyEvent FOnActivate;
  TNotifyEvent FOnDeactivate;
  TCloseEvent FOnClose;
  TCloseQueryEvent FOnCloseQuery;
  TNotifyEvent FOnCreate;
  TNotifyEvent FOnDestroy;
  TNotifyEvent FOnShow;
  TNotifyEvent FOnHide;
  TNotifyEvent FOnPaint;
  TNotifyEvent FOnResize;
};

// A form: a form class of a program derives from it; reading a form file
// into a TForm (or a registered descendant) creates its components.
class TForm : public TCustomForm {
  VCL_CLASS(TForm, TCustomForm)
 public:
  explicit TForm(TComponent* AOwner) : TForm(AOwner, StaticClass()) {}

 protected:
  TForm(TComponent* AOwner, TClass cls) : TCustomForm(AOwner, cls) {}
};

// A non-windowed root for non-visual components.
class TDataModule : public TComponent {
  VCL_CLASS(TDataModule, TComponent)
 public:
  explicit TDataModule(TComponent* AOwner) : TDataModule(AOwner, StaticClass()) {}
  ~TDataModule() override;

  static void PublishProperties(TPropListBuilder& b);

  const TNotifyEvent& OnCreate() const { return FOnCreate; }
  void SetOnCreate(const TNotifyEvent& Value) { FOnCreate = Value; }
  const TNotifyEvent& OnDestroy() const { return FOnDestroy; }
  void SetOnDestroy(const TNotifyEvent& Value) { FOnDestroy = Value; }
  // Design position, stored in form files.
  int32_t Left() const { return FLeft; }
  void SetLeft(int32_t Value) { FLeft = Value; }
  int32_t Top() const { return FTop; }
  void SetTop(int32_t Value) { FTop = Value; }
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t Value) { FWidth = Value; }
  int32_t Height() const { return FHeight; }
  void SetHeight(int32_t Value) { FHeight = Value; }

  void Loaded() override;
  void GetChildren(TGetChildProc Proc, TComponent* Root) override;

 protected:
  TDataModule(TComponent* AOwner, TClass cls);

 private:
  bool FCreated = false;
  int32_t FLeft = 0;
  int32_t FTop = 0;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  TNotifyEvent FOnCreate;
  TNotifyEvent FOnDestroy;
};

// ---------------------------------------------------------------- application

// One request made of the help stand-in.
struct THelpRequest {
  std::string HelpFile;
  Word Command = 0;
  int64_t Data = 0;
};

class TApplication : public TComponent {
  VCL_CLASS(TApplication, TComponent)
 public:
  explicit TApplication(TComponent* AOwner) : TApplication(AOwner, StaticClass()) {}
  ~TApplication() override;

  // The hidden application window (made on first use): the owner of the
  // forms' windows, with a system menu of its own.
  HWND Handle();
  HWND GetHandle() { return Handle(); }
  bool HandleAllocated() const { return FHandle != nullptr; }
  TCustomForm* MainForm() const { return FMainForm; }
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& Value);
  const std::string& Hint() const { return FHint; }
  // Stores the hint and runs OnHint when it changes.
  void SetHint(const std::string& Value);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool Value) { FShowHint = Value; }
  const std::string& HelpFile() const { return FHelpFile; }
  void SetHelpFile(const std::string& Value) { FHelpFile = Value; }
  bool Terminated() const { return FTerminated; }

  const TNotifyEvent& OnHint() const { return FOnHint; }
  void SetOnHint(const TNotifyEvent& Value) { FOnHint = Value; }
  const TExceptionEvent& OnException() const { return FOnException; }
  void SetOnException(const TExceptionEvent& Value) { FOnException = Value; }
  const THelpEvent& OnHelp() const { return FOnHelp; }
  void SetOnHelp(const THelpEvent& Value) { FOnHelp = Value; }
  const TNotifyEvent& OnIdle() const { return FOnIdle; }
  void SetOnIdle(const TNotifyEvent& Value) { FOnIdle = Value; }

  // Handles the exception being caught (call it inside a catch block):
  // EAbort is ignored; otherwise OnException, or ShowException.
  void HandleException(TObject* Sender);
  // Records the message and writes it to standard error.
  void ShowException(const std::exception& E);
  const std::vector<std::string>& ExceptionMessages() const { return FExceptionMessages; }
  void ClearExceptionMessages() { FExceptionMessages.clear(); }

  // Help: OnHelp decides first (CallHelp false stops); then the stand-in
  // records the request. HelpContext is HelpCommand(HELP_CONTEXT, Context).
  bool HelpCommand(Word Command, int64_t Data);
  bool HelpContext(THelpContext Context);
  bool HelpJump(const std::string& JumpID);
  const std::vector<THelpRequest>& HelpRequests() const { return FHelpRequests; }
  void ClearHelpRequests() { FHelpRequests.clear(); }

  // Dispatches every queued message (and the emulated input), then returns.
  void ProcessMessages();
  // Handles one message, or runs the idle work when there is none.
  void HandleMessage();
  // Shows the main form and handles messages until the queue is empty or
  // the program terminates.
  void Run();
  // Posts WM_QUIT; Terminated() is true once it has been handled.
  void Terminate();

  // Creates a form (or other component) of InstanceClass owned by the
  // application and stores it in *Reference before its OnCreate runs; the
  // first form created this way becomes MainForm.
  void CreateForm(TClass InstanceClass, void* Reference);
  template <class T>
  void CreateForm(TClass InstanceClass, T** Reference) {
    CreateForm(InstanceClass, static_cast<void*>(Reference));
  }

  void Notification(TComponent* AComponent, TOperation Operation) override;

 protected:
  TApplication(TComponent* AOwner, TClass cls);

 private:
  bool ProcessMessage(MSG& Msg);
  void Idle();
  void WndProc(TMessage& Message);

  HWND FHandle = nullptr;
  TCustomForm* FMainForm = nullptr;
  std::string FTitle;
  std::string FHint;
  bool FShowHint = true;
  std::string FHelpFile;
  bool FTerminated = false;
  TNotifyEvent FOnHint;
  TExceptionEvent FOnException;
  THelpEvent FOnHelp;
  TNotifyEvent FOnIdle;
  std::vector<std::string> FExceptionMessages;
  std::vector<THelpRequest> FHelpRequests;
};

// ---------------------------------------------------------------- screen

class TScreen : public TComponent {
  VCL_CLASS(TScreen, TComponent)
 public:
  explicit TScreen(TComponent* AOwner) : TScreen(AOwner, StaticClass()) {}
  ~TScreen() override;

  // The form whose window is (or holds) the active window; none when no
  // form is active.
  TCustomForm* ActiveForm();
  TWinControl* ActiveControl();
  int32_t FormCount() const { return static_cast<int32_t>(FForms.size()); }
  TCustomForm* Forms(int32_t Index) const;
  const std::vector<TCustomForm*>& FormList() const { return FForms; }
  // The cursor handle of a cursor value: the system's cursors for the
  // standard values, those set with SetCursors for others, the arrow
  // otherwise.
  HCURSOR Cursors(int32_t Index);
  void SetCursors(int32_t Index, HCURSOR Handle);
  // The screen's cursor while it is not crDefault (set with SetCursor).
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value);
  // The installed font face names, sorted (read on first use).
  TStrings* Fonts();
  int32_t Width();
  int32_t Height();
  int32_t PixelsPerInch();

  void AddForm(TCustomForm* Form);
  void RemoveForm(TCustomForm* Form);

 protected:
  TScreen(TComponent* AOwner, TClass cls);

 private:
  std::vector<TCustomForm*> FForms;
  std::vector<std::pair<int32_t, HCURSOR>> FCursors;
  TCursor FCursor = crDefault;
  TStringList* FFonts = nullptr;
};

extern TApplication* Application;
extern TScreen* Screen;

// ---------------------------------------------------------------- unit start-up

enum : int32_t {
  SNoMDIForm = 61220,  // "Cannot create form. No MDI forms are currently active"
};

void InitializeForms();
void FinalizeForms();

namespace forms_detail {
struct TUnitCounter {
  TUnitCounter() { InitializeForms(); }
  ~TUnitCounter() { FinalizeForms(); }
};
static const TUnitCounter UnitCounter;
}  // namespace forms_detail
