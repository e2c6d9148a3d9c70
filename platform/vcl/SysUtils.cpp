/*
 * Text services around one shared message table: messages are found by number, completed by Format
 * and thrown as exceptions. Format walks the pattern once, takes arguments through a cursor that
 * an explicit index can move, and raises EConvertError for a pattern it cannot satisfy. StrToInt
 * shows the whole path: TryStrToInt parses, and on failure LoadStr supplies the text that Format
 * fills in. Case changes, trimming and identifier checks compare bytes with ASCII ranges, so the
 * locale does not affect them.
 */
#include "vcl/SysUtils.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <map>

namespace {

// Built on the first call, so units can register strings from static initializers in whatever
// order those run. Callers get a reference to the one map and change it directly.
std::map<int32_t, std::string>& StringTable() {
  static std::map<int32_t, std::string> table = {
      {SListIndexError, "List index out of bounds (%d)"},
      {SListCapacityError, "List capacity out of bounds (%d)"},
      {SListCountError, "List count out of bounds (%d)"},
      {SInvalidCast, "Invalid class typecast"},
      {SAssignError, "Cannot assign a %s to a %s"},
      {SInvalidName, "'%s' is not a valid component name"},
      {SDuplicateName, "A component named %s already exists"},
      {SOutOfResources, "Out of system resources"},
      {SBitsIndexError, "Bits index out of range"},
      {SReadError, "Stream read error"},
      {SWriteError, "Stream write error"},
      {SClassNotFound, "Class %s not found"},
      {SInvalidPropertyValue, "Invalid property value"},
      {SUnknownProperty, "Property %s does not exist"},
      {SInvalidImage, "Invalid stream format"},
      {SDuplicateClass, "A class named %s already exists"},
      {SFCreateError, "Cannot create file %s"},
      {SFOpenError, "Cannot open file %s"},
      {SInvalidBitmap, "Bitmap image is not valid"},
      {SOutOfRange, "Value must be between %d and %d"},
      {SInvalidInteger, "'%s' is not a valid integer value"},
      {SMethodNotFound, "Method %s not found"},
  };
  return table;
}

std::string FormatError(const std::string& format) {
  return "Format '" + format + "' invalid or incompatible with argument";
}

std::string Pad(std::string text, bool left, int width) {
  if (width > 0 && static_cast<int>(text.size()) < width) {
    std::string fill(width - text.size(), ' ');
    text = left ? text + fill : fill + text;
  }
  return text;
}

}  // namespace

void RegisterResourceString(int32_t id, const std::string& text) { StringTable()[id] = text; }
void UnregisterResourceString(int32_t id) { StringTable().erase(id); }

std::string LoadStr(int32_t id) {
  // Uses find because operator[] would insert an empty entry for an unknown identifier.
  auto it = StringTable().find(id);
  return it == StringTable().end() ? std::string() : it->second;
}

std::string Format(const std::string& format, std::initializer_list<TVarRec> args) {
  const TVarRec* argv = args.begin();
  const size_t argc = args.size();
  // The argument to use next. It advances after each converted argument, and an index moves it for
  // later specifiers too: with arguments a, b, c, "%1:s%s" gives "bc".
  size_t next = 0;
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c != '%') {
      out += c;
      continue;
    }
    if (++i >= format.size()) throw EConvertError(FormatError(format));
    if (format[i] == '%') {
      out += '%';
      continue;
    }
    // [index:] [-] [width] [.prec] type
    size_t start = i;
    int number = -1;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
      number = (number < 0 ? 0 : number) * 10 + (format[i] - '0');
      if (number > 100000) throw EConvertError(FormatError(format));
      ++i;
    }
    if (i < format.size() && format[i] == ':') {
      // A colon without digits means index 0, so "%:s" goes back to the first argument.
      next = number < 0 ? 0 : static_cast<size_t>(number);
      ++i;
    } else {
      // Without a colon the digits were no index, so they are read again: the 5 of "%5d" is first
      // taken as number, then as width.
      i = start;
    }
    bool left = false;
    if (i < format.size() && format[i] == '-') {
      left = true;
      ++i;
    }
    int width = 0;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
      width = width * 10 + (format[i] - '0');
      if (width > 100000) throw EConvertError(FormatError(format));
      ++i;
    }
    // -1 stands for no precision, which differs from 0: "%f" shows two decimals, "%.0f" none.
    int prec = -1;
    if (i < format.size() && format[i] == '.') {
      ++i;
      prec = 0;
      while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
        prec = prec * 10 + (format[i] - '0');
        if (prec > 1000) throw EConvertError(FormatError(format));
        ++i;
      }
    }
    // The pattern can end before its type letter, as in "%5", and an index can point past the
    // arguments; both must be caught before format[i] and argv[next] are read.
    if (i >= format.size() || next >= argc) throw EConvertError(FormatError(format));
    const auto& arg = argv[next++].Value;
    char type = static_cast<char>(std::tolower(static_cast<unsigned char>(format[i])));
    std::string text;
    char buf[128];
    switch (type) {
      case 'd':
      case 'u':
      case 'x': {
        const int64_t* v = std::get_if<int64_t>(&arg);
        if (!v) throw EConvertError(FormatError(format));
        // A negative value that fits 32 bits prints as its 32-bit pattern, so -1 gives FFFFFFFF;
        // values below INT32_MIN show all 64 bits.
        if (type == 'x')
          std::snprintf(buf, sizeof buf, "%" PRIX64,
                        *v >= INT32_MIN && *v < 0 ? uint64_t(static_cast<uint32_t>(*v)) : static_cast<uint64_t>(*v));
        else if (type == 'u')
          std::snprintf(buf, sizeof buf, "%" PRIu64, static_cast<uint64_t>(static_cast<uint32_t>(*v)));
        else
          std::snprintf(buf, sizeof buf, "%" PRId64, *v);
        text = buf;
        // Precision is a minimum digit count here: "%.3d" with 7 gives 007.
        if (prec > static_cast<int>(text.size()) && text[0] != '-') text = std::string(prec - text.size(), '0') + text;
        break;
      }
      case 'f':
      case 'g':
      case 'e':
      case 'n':
      case 'm': {
        double v;
        if (auto d = std::get_if<double>(&arg)) v = *d;
        else if (auto n = std::get_if<int64_t>(&arg)) v = static_cast<double>(*n);
        else throw EConvertError(FormatError(format));
        int p = prec < 0 ? (type == 'g' ? 15 : 2) : prec;
        const char* spec = type == 'g' ? "%.*g" : type == 'e' ? "%.*E" : "%.*f";
        std::snprintf(buf, sizeof buf, spec, p, v);
        text = buf;
        break;
      }
      case 's': {
        const std::string* v = std::get_if<std::string>(&arg);
        if (!v) throw EConvertError(FormatError(format));
        // For strings precision is a maximum length: "%.3s" with "abcdef" gives "abc", and width
        // then pads the shortened text.
        text = prec >= 0 && static_cast<size_t>(prec) < v->size() ? v->substr(0, prec) : *v;
        break;
      }
      case 'p': {
        const void* const* v = std::get_if<const void*>(&arg);
        if (!v) throw EConvertError(FormatError(format));
        std::snprintf(buf, sizeof buf, "%08" PRIXPTR, reinterpret_cast<uintptr_t>(*v));
        text = buf;
        break;
      }
      default:
        throw EConvertError(FormatError(format));
    }
    out += Pad(text, left, width);
  }
  return out;
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::string IntToHex(int64_t value, int digits) {
  char buf[32];
  // digits is a minimum held to 0..16, and longer numbers are not cut: 255 with 4 digits gives
  // 00FF, while -1 gives sixteen F's whatever digits is.
  std::snprintf(buf, sizeof buf, "%0*" PRIX64, digits < 0 ? 0 : (digits > 16 ? 16 : digits), static_cast<uint64_t>(value));
  return buf;
}

// Takes surrounding blanks, one optional sign, then decimal digits, or hexadecimal ones after '$'
// or "0x". value is written only on success, so a caller must not rely on it after false.
bool TryStrToInt(const std::string& text, int32_t& value) {
  std::string s = Trim(text);
  if (s.empty()) return false;
  size_t i = 0;
  bool negative = false;
  if (s[i] == '-' || s[i] == '+') {
    negative = s[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= s.size()) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    int d;
    char c = s[i];
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    v = v * base + d;
    // Checking after each digit keeps v far from overflow however long the text is. Decimal may
    // reach 2147483648 here because the sign is applied later; the range test below then accepts
    // it only as -2147483648.
    if (v > (base == 16 ? int64_t(0xFFFFFFFF) : int64_t(0x80000000))) return false;
  }
  if (negative) v = -v;
  if (base == 10 && (v > INT32_MAX || v < INT32_MIN)) return false;
  // Hexadecimal input is a 32-bit pattern, so "$FFFFFFFF" becomes -1.
  value = static_cast<int32_t>(static_cast<uint32_t>(v));
  return true;
}

int32_t StrToInt(const std::string& text) {
  int32_t v;
  if (!TryStrToInt(text, v)) throw EConvertError(Format(LoadStr(SInvalidInteger), {text}));
  return v;
}

int32_t StrToIntDef(const std::string& text, int32_t fallback) {
  int32_t v;
  return TryStrToInt(text, v) ? v : fallback;
}

std::string LowerCase(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::string UpperCase(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

// Removes control characters as well as blanks. The unsigned comparison matters: with a signed
// char, bytes from 0x80 up would be negative and be trimmed too.
std::string TrimLeft(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  return s.substr(i);
}

std::string TrimRight(const std::string& s) {
  size_t n = s.size();
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
  return s.substr(0, n);
}

std::string Trim(const std::string& s) { return TrimLeft(TrimRight(s)); }

// Folding to upper case also decides the order: '_' sorts after the letters, so "a_" comes after
// "AB"; lower case would reverse that.
int32_t CompareText(const std::string& a, const std::string& b) {
  std::string la = UpperCase(a), lb = UpperCase(b);
  return la < lb ? -1 : (la > lb ? 1 : 0);
}

bool SameText(const std::string& a, const std::string& b) { return CompareText(a, b) == 0; }

bool IsValidIdent(const std::string& ident) {
  if (ident.empty()) return false;
  auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!alpha(ident[0])) return false;
  for (char c : ident)
    if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}
