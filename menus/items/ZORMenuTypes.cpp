/*
 * Supplies the value names of the menu enumerations for property streaming. Each function builds
 * its table on the first call and returns that same object afterwards. A name's place in the list
 * is its ordinal, so the lists must follow the enumerations' order.
 */
#include "ZORMenuTypes.h"

const TEnumType& ZORSelectTypeInfo() {
  static const TEnumType type{"TZORSelectType", {"selNormal", "selRaised", "selSunken"}};
  return type;
}

const TEnumType& ZORBackgroundTypeInfo() {
  static const TEnumType type{"TZORBackgroundType", {"btCenter", "btTiled"}};
  return type;
}

const TEnumType& ZORMenuBreakInfo() {
  static const TEnumType type{"TZORMenuBreak", {"mbNone", "mbBreak", "mbBarBreak"}};
  return type;
}

const TEnumType& ZORSystemItemInfo() {
  static const TEnumType type{"TZORSystemItem",
                              {"sicNone", "sicRestore", "sicMaximize", "sicMinimize", "sicSize", "sicMove",
                               "sicClose", "sicContextHelp", "sicTaskList", "sicMonitorPower"}};
  return type;
}

const TEnumType& ZORFindItemKindInfo() {
  static const TEnumType type{"TZORFindItemKind", {"fkCommand", "fkHandle", "fkShortCut"}};
  return type;
}
