// TStream::ReadComponent and WriteComponent, over TReader and TWriter.
#include "vcl/Filer.h"
#include "vcl/Streams.h"

TComponent* TStream::ReadComponent(TComponent* Instance) {
  TReader reader(this);
  return reader.ReadRootComponent(Instance);
}

void TStream::WriteComponent(TComponent* Instance) {
  TWriter writer(this);
  writer.WriteDescendent(Instance, nullptr);
}
