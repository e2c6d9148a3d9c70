/*
 * Binds the published FormStyle to the stored value, with fsNormal as its default.
 */
#include "LoadedForm.h"

#include "vcl/TypInfo.h"

namespace cli {

void TLoadedForm::PublishProperties(TPropListBuilder& b) {
  b.Enum("FormStyle", &TLoadedForm::StoredFormStyle, &TLoadedForm::SetStoredFormStyle, FormStyleType(), fsNormal);
}

}  // namespace cli
