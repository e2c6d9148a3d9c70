// Published settings of an object as short texts, from the property
// metadata: "SelectType=selRaised", "Hint='Opens a file'",
// "Images=ImageList1", "OnClick=Open1Click", "Background=32x32".
//
// A setting is shown when the form writer would store it
// (TPropInfo::IsStoredValue); a font's setting only when it differs from a
// new TFont's, since fonts store every setting. Nested objects (fonts,
// appearance objects) give one line each, "SubMenuDetails: Enabled=True
// BarAsGradient.Active=True"; a picture is shown by its size when it has
// one. Nested components (a menu's root item) are left out.
#pragma once

#include <set>
#include <string>
#include <vector>

class TObject;
struct TPropInfo;

namespace cli {

struct PropertyLines {
  std::vector<std::string> Simple;  // "Name=value" of the object's own settings
  std::vector<std::string> Nested;  // "Object: Name=value Name=value" per nested object
};

PropertyLines DescribeProperties(TObject* Object, const std::set<std::string>& Exclude);

// The value of a property as a form file would spell it (strings quoted,
// enumerations and colours by name, references by component name).
std::string PropertyValueText(TObject* Object, const TPropInfo& Prop);

}  // namespace cli
