// The design-time interfaces of the class library, in one header: type
// information, property and component editors, the registration calls,
// the form designer with its object inspector, design windows and the
// development environment that records and serves them.
#pragma once

#include "ide/ComponentEditor.h"
#include "ide/ComponentList.h"
#include "ide/DesignEnvironment.h"
#include "ide/DesignTypeInfo.h"
#include "ide/DsgnWnds.h"
#include "ide/FormDesigner.h"
#include "ide/ObjectInspector.h"
#include "ide/PropertyEditor.h"
#include "ide/Registration.h"
