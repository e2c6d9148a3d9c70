/*
 * Turns a form file into a live form and back. ReadFormBytes makes a binary stream of either
 * format and notes the root's class name and flags; a TReader then fills a TLoadedForm from it.
 * Writing streams the form and puts the noted header back, and the text format is made from that
 * binary. The main menu steps work on the loaded form and leave their outcome in FNotes. Library
 * exceptions caught on the way become UserError with the file's path in front.
 */
#include "FormFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "CliErrors.h"
#include "LoadedForm.h"
#include "ZORMenu.h"
#include "vcl/ClassRegistry.h"
#include "vcl/Filer.h"
#include "vcl/FormText.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/SysUtils.h"

namespace cli {

namespace {

// 64 MiB, which also keeps the size well within the int32_t that the streams take.
constexpr std::uintmax_t kMaxFormFileSize = 64u << 20;

std::string ReadWholeFile(const std::string& Path) {
  std::error_code ec;
  // On some platforms a folder opens as a stream and fails only on reading, so it is ruled out
  // first.
  if (std::filesystem::is_directory(Path, ec)) throw UserError(Path + ": is a folder, not a form file");
  std::ifstream in(Path, std::ios::binary);
  if (!in) throw UserError(Path + ": cannot open: " + std::strerror(errno));
  const std::uintmax_t size = std::filesystem::file_size(Path, ec);
  // When the size cannot be found out, the limit is not applied and reading goes on.
  if (!ec && size > kMaxFormFileSize) throw UserError(Path + ": too large for a form file");
  std::ostringstream data;
  data << in.rdbuf();
  if (in.bad()) throw UserError(Path + ": cannot be read");
  return data.str();
}

// Offsets in reader messages count bytes of the binary stream, which for a
// text form is the converted one: the component and property named in the
// message say where instead.
std::string WithoutOffset(const std::string& Message) {
  static const std::regex offset(" at offset [0-9]+");
  return std::regex_replace(Message, offset, "");
}

}  // namespace

void RegisterMenuClasses() {
  RegisterClasses({TZORMenuItem::StaticClass(), TZORMainMenu::StaticClass(), TZORPopupMenu::StaticClass(),
                   TZORFormMenu::StaticClass(), TZORApplicationMenu::StaticClass()});
}

FormFile::FormFile(const std::string& Path, const LoadOptions& Options, EventLog& Log) : FPath(Path) {
  // The reader finds classes by name, so they must be registered before Read.
  RegisterMenuClasses();
  Read(ReadWholeFile(Path), Options, Log);
  if (Options.ConvertMainMenus) ConvertMainMenu();
}

FormFile::~FormFile() { delete FForm; }

// Fills Binary from either format and leaves it at position 0, ready for a reader. The header is
// read once here only to learn the root's class, name and flags.
void ReadFormBytes(const std::string& Bytes, const std::string& Path, TMemoryStream& Binary, bool& WasText,
                   std::string& RootClass, std::string& RootName, uint8_t& RootPrefix) {
  WasText = false;
  {
    TStringStream input(Bytes);
    switch (TestStreamFormat(&input)) {
      case sofBinary:
        Binary.Write(Bytes.data(), static_cast<int32_t>(Bytes.size()));
        break;
      case sofText:
        WasText = true;
        try {
          ObjectTextToBinary(&input, &Binary);
        } catch (const Exception& e) {
          throw UserError(Path + ": " + e.Message());
        }
        break;
      default:
        throw UserError(Path + ": not a form file (neither a text form nor a binary form stream)");
    }
  }
  // The root's header, kept for writing the form back.
  Binary.SetPosition(0);
  try {
    TBinaryObjectReader header(&Binary);
    header.ReadSignature();
    TFilerFlags flags;
    int32_t childPos = 0;
    header.ReadObjectHeader(RootClass, RootName, flags, childPos);
    RootPrefix = 0;
    // The high nibble F marks a prefix byte and the low bits carry the flags: inherited gives $F1,
    // inline $F4, both $F5. With neither flag it stays 0, which means that no prefix is written.
    if (flags.Contains(ffInherited)) RootPrefix |= 0xF0 | 0x01;
    if (flags.Contains(ffInline)) RootPrefix |= 0xF0 | 0x04;
  } catch (const Exception& e) {
    throw UserError(Path + ": " + (WasText ? WithoutOffset(e.Message()) : e.Message()));
  }
  Binary.SetPosition(0);
}

void FormFile::Read(const std::string& Bytes, const LoadOptions& Options, EventLog& Log) {
  TMemoryStream binary;
  std::string rootName;
  ReadFormBytes(Bytes, FPath, binary, FWasText, FRootClass, rootName, FRootPrefix);

  binary.SetPosition(0);
  FForm = new TLoadedForm(Application);
  TReader reader(&binary);
  TReaderOptions readerOptions;
  if (Options.SkipUnknown) readerOptions << roSkipUnknownClasses << roSkipUnknownProperties;
  reader.SetOptions(readerOptions);
  // Values the program does not know (an enumeration value of a later
  // library, say) are skipped like unknown properties.
  if (Options.SkipUnknown)
    reader.SetOnError(TReaderError([](TReader*, const std::string&, bool& Handled) { Handled = true; }));
  TForm* root = FForm;
  // No method name is refused, as the form's code does not exist here; each is bound to the log
  // instead. The bound methods keep a pointer to Log, so it must outlive the form's use.
  reader.SetOnFindMethod(TFindMethodEvent(
      [&Log, root](TReader*, const std::string& MethodName, TMethodBinding& Method, bool& Error) {
        Log.BindMethod(MethodName, root, Method);
        Error = false;
      }));
  try {
    reader.ReadRootComponent(FForm);
  } catch (const Exception& e) {
    // When the constructor calls Read, an exception means that the destructor does not run, so the
    // half-read form is deleted here.
    delete FForm;
    FForm = nullptr;
    std::string message = FWasText ? WithoutOffset(e.Message()) : e.Message();
    // The hint is added only when the option is off and the error is of a kind it helps with: an
    // unknown class, or a message saying that something does not exist.
    if (!Options.SkipUnknown && (dynamic_cast<const EClassNotFound*>(&e) != nullptr ||
                                 message.find("does not exist") != std::string::npos))
      message += " (--skip-unknown skips what the program does not know)";
    throw UserError(FPath + ": " + message);
  }
  for (const std::string& w : reader.Warnings()) FWarnings.push_back(FWasText ? WithoutOffset(w) : w);
}

// Converts the first TMainMenu the form owns. The work is left to the TZORMainMenu constructor,
// and whether it happened is judged by whether the standard menu is gone from the form afterwards.
void FormFile::ConvertMainMenu() {
  TMainMenu* standard = nullptr;
  for (int32_t i = 0; i < FForm->ComponentCount(); ++i) {
    TComponent* c = FForm->Components(i);
    if (c->Is<TZORMainMenu>()) return;  // the form has its own already
    if (standard == nullptr && c->Is<TMainMenu>()) standard = static_cast<TMainMenu*>(c);
  }
  if (standard == nullptr) return;
  // Read now, because the standard menu may no longer exist once the new one has been constructed.
  const std::string name = standard->Name();
  const int32_t designInfo = standard->DesignInfo();
  TZORMainMenu* menu = nullptr;
  try {
    menu = new TZORMainMenu(FForm);
  } catch (const Exception& e) {
    throw UserError(FPath + ": cannot convert TMainMenu " + name + ": " + e.Message());
  }
  bool stillThere = false;
  // Only the pointer is compared; standard must not be dereferenced here, as it may have been
  // deleted.
  for (int32_t i = 0; i < FForm->ComponentCount(); ++i)
    if (FForm->Components(i) == standard) stillThere = true;
  if (stillThere) {
    // This build of the components does not convert standard menus yet.
    delete menu;
    FNotes.push_back("TMainMenu " + name + " is kept as it is: the menu components do not convert it yet");
    return;
  }
  // Two components of one owner cannot share a name, so the new menu gets it only after the old
  // one has gone.
  menu->SetName(name);
  menu->SetDesignInfo(designInfo);
  FNotes.push_back("converted TMainMenu " + name + " into a TZORMainMenu");
}

void FormFile::DropStandardMainMenus() {
  bool ours = false;
  for (TMenu* m : Menus()) ours = ours || m->Is<TZORMainMenu>();
  if (!ours) return;
  // Menus() returns a list of its own, so deleting a menu does not disturb this loop. The note is
  // written before the delete because it needs the name.
  for (TMenu* m : Menus())
    if (m->Is<TMainMenu>()) {
      FNotes.push_back("TMainMenu " + m->Name() +
                       " is left out: a form with a TZORMainMenu cannot hold a standard main menu");
      delete m;
    }
}

// Lists the menus in the form's component order. The pointers belong to the form and go stale when
// a menu is converted or dropped.
std::vector<TMenu*> FormFile::Menus() const {
  std::vector<TMenu*> menus;
  for (int32_t i = 0; i < FForm->ComponentCount(); ++i)
    if (TComponent* c = FForm->Components(i); c->Is<TMenu>()) menus.push_back(static_cast<TMenu*>(c));
  return menus;
}

TMenu* FormFile::FindMenu(const std::string& Name) const {
  // Case does not matter: "mainmenu1" finds MainMenu1.
  for (TMenu* m : Menus())
    if (SameText(m->Name(), Name)) return m;
  return nullptr;
}

std::string WriteFormBinary(TComponent* Form, const std::string& Path, const std::string& RootClass,
                            uint8_t RootPrefix) {
  TMemoryStream stream;
  try {
    stream.WriteComponent(Form);
  } catch (const Exception& e) {
    throw UserError(Path + ": cannot write the form: " + e.Message());
  }
  const auto* bytes = static_cast<const char*>(stream.Memory());
  std::string data(bytes, bytes + stream.Size());
  // The writer names the root by the class it has here (TForm) and writes no
  // prefix for it: put back the file's class name and flags.
  if (data.size() < 5) return data;
  // Four signature bytes come first, so byte 4 is the length of the class name.
  const size_t oldLength = static_cast<uint8_t>(data[4]);
  // Data too short for its own length byte, or a class name that is empty or does not fit in one
  // length byte, leaves the stream as the writer made it.
  if (5 + oldLength > data.size() || RootClass.empty() || RootClass.size() > 255) return data;
  std::string header;
  if (RootPrefix != 0) header += static_cast<char>(RootPrefix);
  header += static_cast<char>(RootClass.size());
  header += RootClass;
  // For a root written as TForm, the length 5 and its five letters are replaced; with TForm1 and
  // prefix $F1 these 6 bytes become 8. The rest may shift, since the format stores no absolute
  // offsets.
  data.replace(4, 1 + oldLength, header);
  return data;
}

std::string WriteFormText(TComponent* Form, const std::string& Path, const std::string& RootClass,
                          uint8_t RootPrefix) {
  // Starting from the patched binary gives the text the file's class name and its inherited or
  // inline keyword as well.
  TStringStream input(WriteFormBinary(Form, Path, RootClass, RootPrefix));
  TStringStream output;
  try {
    ObjectBinaryToText(&input, &output);
  } catch (const Exception& e) {
    throw UserError(Path + ": cannot write the form as text: " + e.Message());
  }
  return output.DataString();
}

std::string FormFile::ToBinary() const { return WriteFormBinary(FForm, FPath, FRootClass, FRootPrefix); }

std::string FormFile::ToText() const { return WriteFormText(FForm, FPath, FRootClass, FRootPrefix); }

}  // namespace cli
