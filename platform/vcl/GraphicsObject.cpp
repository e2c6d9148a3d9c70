/*
 * Passes a change on to the OnChange handler, if one is set.
 */
#include "vcl/GraphicsObject.h"

void TGraphicsObject::Changed() {
  if (FOnChange) FOnChange(this);
}
