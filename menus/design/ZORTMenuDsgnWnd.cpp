/*
 * Loads a design window's form resource while it is being constructed, searching from the actual
 * class upwards and reading only the first resource found.
 */
#include "ZORTMenuDsgnWnd.h"

#include "ZORMenuResources.h"
#include "vcl/Filer.h"
#include "vcl/Streams.h"
#include "vcl/SysUtils.h"

TZORMenuDsgnWnd::TZORMenuDsgnWnd(TComponent* AOwner, TClass cls) : TDesignWindow(AOwner, cls) {
  ReadFormResource();
}

void TZORMenuDsgnWnd::ReadFormResource() {
  for (TClass c = ClassType(); c != nullptr; c = c->ClassParent()) {
    const std::string name = UpperCase(c->ClassName());
    if (FindPackageResource(name, rtRCData) != nullptr) {
      TMemoryStream stream;
      ReadPackageData(name, &stream);
      // The data has just been written to the stream, so the reader needs it rewound.
      stream.SetPosition(0);
      TReader reader(&stream);
      reader.ReadRootComponent(this);
      return;
    }
    // The search ends with this class; resources of its ancestors are not considered.
    if (c == StaticClass()) break;
  }
}
