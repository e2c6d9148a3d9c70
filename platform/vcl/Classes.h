// The class library's Classes unit: persistent objects, components,
// property metadata, lists, the class registry, streams and form files.
#pragma once

#include "vcl/System.h"
#include "vcl/SysUtils.h"
#include "vcl/TypInfo.h"
#include "vcl/Persistent.h"
#include "vcl/Component.h"
#include "vcl/Lists.h"
#include "vcl/ClassRegistry.h"
#if __has_include("vcl/Streams.h")
#include "vcl/Streams.h"
#endif
#if __has_include("vcl/FormText.h")
#include "vcl/FormText.h"
#endif
#if __has_include("vcl/Filer.h")
#include "vcl/Filer.h"
#endif
