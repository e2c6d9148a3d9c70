/*
 * Turns an object's published properties into text by walking its property list.
 * DescribeProperties starts Collect, which decides per property whether to show it and hands the
 * value to PropertyValueText, which formats it by kind. Nested objects send Collect into itself:
 * the first level yields one line per object, deeper levels add dotted names to that line. Whether
 * a value is worth showing is decided by a reference object, a known initial value or the
 * stored-value test, in that order.
 */
#include "PropertyText.h"

#include <cstdio>
#include <memory>

#include "ZORMenu.h"
#include "vcl/Component.h"
#include "vcl/Font.h"
#include "vcl/Graphic.h"
#include "vcl/Menus.h"
#include "vcl/TypInfo.h"

namespace cli {

namespace {

// Inner quotes are doubled as Pascal wants it: It's becomes 'It''s'.
std::string QuotedPascal(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

std::string IntegerText(const TPropInfo& p, int64_t v) {
  std::string ident;
  // The range test comes before the cast, so a 64-bit value cannot be cut down to a 32-bit one
  // that happens to have a name.
  if (v >= INT32_MIN && v <= INT32_MAX && IntToIdent(p.TypeName, static_cast<int32_t>(v), ident)) return ident;
  if (p.TypeName == "TColor") {
    char hex[16];
    // A colour without a name is spelled with eight hex digits: 0x00A56E3A gives $00A56E3A. The
    // unsigned cast keeps a negative value at eight digits as well.
    std::snprintf(hex, sizeof hex, "$%08X", static_cast<uint32_t>(v));
    return hex;
  }
  // A shortcut of 0, or one that has no text, ends up as a plain number.
  if (p.TypeName == "TShortCut" && v != 0) {
    const std::string text = ShortCutToText(static_cast<TShortCut>(v));
    if (!text.empty()) return text;
  }
  return std::to_string(v);
}

std::string SetText(const TPropInfo& p, int64_t bits) {
  std::string out = "[";
  bool first = true;
  for (int i = 0; i < 64; ++i) {
    // The shift binds tighter than the &, so this tests bit i alone. With bits = 5, elements 0 and
    // 2 are listed.
    if ((static_cast<uint64_t>(bits) >> i & 1u) == 0) continue;
    if (!first) out += ", ";
    first = false;
    const std::string name = p.EnumType != nullptr ? p.EnumType->NameOf(i) : std::string();
    out += name.empty() ? std::to_string(i) : name;
  }
  return out + "]";
}

// An object to compare a nested object's settings with: a new one of its
// kind, for classes whose constructors set values other than the stored
// defaults (fonts store every setting; BarFontname starts as "Arial").
std::unique_ptr<TPersistent> ReferenceFor(TObject* nested) {
  if (nested->Is<TFont>()) return std::make_unique<TFont>();
  if (nested->Is<TZORSubMenu>()) return std::make_unique<TZORSubMenu>(nullptr, nullptr);
  if (nested->Is<TZORBitmapItem>()) return std::make_unique<TZORBitmapItem>(nullptr);
  return nullptr;
}

// Values that a menu component's constructor gives to settings without a
// stored default.
bool InitialValue(TObject* Object, const TPropInfo& p, int64_t& Value) {
  if (Object->Is<TZORMenu>() && p.Name == "SelectedColor") {
    Value = clHighlight;
    return true;
  }
  return false;
}

// The kinds SameValue can compare. Both lists must agree: a kind named here but missing there
// would always count as different.
bool Comparable(const TPropInfo& p) {
  switch (p.Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkSet:
    case tkInt64:
    case tkLString:
    case tkString:
    case tkWString:
    case tkFloat:
      return true;
    default:
      return false;
  }
}

bool SameValue(TObject* a, TObject* b, const TPropInfo& p) {
  switch (p.Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkSet:
    case tkInt64:
      return p.GetOrd(a) == p.GetOrd(b);
    case tkLString:
    case tkString:
    case tkWString:
      return p.GetStr(a) == p.GetStr(b);
    case tkFloat:
      return p.GetFloat(a) == p.GetFloat(b);
    default:
      return false;
  }
}

// The stored settings of Object, nested ones with Prefix ("BarAsGradient.").
void Collect(TObject* Object, TObject* Reference, const std::string& Prefix, const std::set<std::string>* Exclude,
             std::vector<std::string>& Simple, std::vector<std::string>* Nested) {
  for (const TPropInfo* p : GetPropList(Object->ClassType())) {
    if (Exclude != nullptr && Exclude->count(p->Name) != 0) continue;
    if (p->Kind == tkClass && !p->IsReference) {
      TObject* child = p->GetObject ? p->GetObject(Object) : nullptr;
      if (child == nullptr || child->Is<TComponent>()) continue;
      if (child->Is<TGraphic>()) {
        auto* graphic = static_cast<TGraphic*>(child);
        if (!graphic->Empty())
          Simple.push_back(Prefix + p->Name + "=" + std::to_string(graphic->Width()) + "x" +
                           std::to_string(graphic->Height()));
        continue;
      }
      // The matching child of the parent's reference comes first, since it carries what the
      // parent's constructor set. A newly built object is the fallback, and own keeps it alive
      // until the recursion returns.
      TObject* reference = Reference != nullptr && p->GetObject ? p->GetObject(Reference) : nullptr;
      std::unique_ptr<TPersistent> own;
      if (reference == nullptr) {
        own = ReferenceFor(child);
        reference = own.get();
      }
      // Only the outermost call has Nested set. The inner calls pass null, so a grandchild joins
      // its parent's line as BarAsGradient.Active=True, and a child with nothing to show gives no
      // line.
      if (Nested != nullptr) {
        std::vector<std::string> settings;
        Collect(child, reference, "", nullptr, settings, nullptr);
        if (settings.empty()) continue;
        std::string line = p->Name + ":";
        for (const std::string& s : settings) line += " " + s;
        Nested->push_back(line);
      } else {
        Collect(child, reference, Prefix + p->Name + ".", nullptr, Simple, nullptr);
      }
      continue;
    }
    int64_t initial = 0;
    // With a reference, a comparable value is judged by that alone and IsStoredValue is not asked;
    // other kinds go on to the tests below.
    if (Reference != nullptr && Comparable(*p)) {
      if (SameValue(Object, Reference, *p)) continue;
    } else if (p->GetOrd && InitialValue(Object, *p, initial)) {
      if (p->GetOrd(Object) == initial) continue;
    } else if (!p->IsStoredValue(Object)) {
      continue;
    }
    Simple.push_back(Prefix + p->Name + "=" + PropertyValueText(Object, *p));
  }
}

}  // namespace

std::string PropertyValueText(TObject* Object, const TPropInfo& p) {
  switch (p.Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkInt64:
      return IntegerText(p, p.GetOrd(Object));
    case tkEnumeration: {
      const int64_t v = p.GetOrd(Object);
      const std::string name = p.EnumType != nullptr ? p.EnumType->NameOf(v) : std::string();
      return name.empty() ? std::to_string(v) : name;
    }
    case tkSet:
      return SetText(p, p.GetOrd(Object));
    case tkLString:
    case tkString:
    case tkWString:
      return QuotedPascal(p.GetStr(Object));
    case tkFloat: {
      char text[32];
      std::snprintf(text, sizeof text, "%g", p.GetFloat(Object));
      return text;
    }
    case tkMethod:
      return p.GetMethodName(Object);
    case tkClass: {
      TObject* target = p.GetObject ? p.GetObject(Object) : nullptr;
      if (target == nullptr) return "nil";
      if (target->Is<TComponent>()) {
        const std::string& name = static_cast<TComponent*>(target)->Name();
        // A component without a name would leave the value blank, so its class name is used.
        return name.empty() ? target->ClassName() : name;
      }
      return target->ClassName();
    }
    default:
      return "?";
  }
}

PropertyLines DescribeProperties(TObject* Object, const std::set<std::string>& Exclude) {
  PropertyLines lines;
  Collect(Object, nullptr, "", &Exclude, lines.Simple, &lines.Nested);
  return lines;
}

}  // namespace cli
