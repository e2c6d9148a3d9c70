// Enumerations, the side-bar width type and the event types shared by the
// menu package, with the type information that form files use for them.
#pragma once

#include <cstdint>
#include <string>

#include "vcl/Messages.h"
#include "vcl/System.h"
#include "vcl/TypInfo.h"

// Selection style of a menu component.
enum TZORSelectType : uint8_t { selNormal = 0, selRaised = 1, selSunken = 2 };

// Placement of a submenu's background picture.
enum TZORBackgroundType : uint8_t { btCenter = 0, btTiled = 1 };

// An item's Break: a new column, or a new column with a dividing line.
enum TZORMenuBreak : uint8_t { mbNone = 0, mbBreak = 1, mbBarBreak = 2 };

// The system command an item carries instead of a command identifier.
enum TZORSystemItem : uint8_t {
  sicNone = 0,
  sicRestore = 1,
  sicMaximize = 2,
  sicMinimize = 3,
  sicSize = 4,
  sicMove = 5,
  sicClose = 6,
  sicContextHelp = 7,
  sicTaskList = 8,
  sicMonitorPower = 9
};

// What FindItem looks for.
enum TZORFindItemKind : uint8_t { fkCommand = 0, fkHandle = 1, fkShortCut = 2 };

// Side-bar width in pixels: the subrange 1..40 held in one unsigned byte.
// The range belongs to the type (form files and the designer enforce it),
// not to the setter.
typedef uint8_t TZORBarWidth;
inline constexpr int32_t ZORBarWidthMin = 1;
inline constexpr int32_t ZORBarWidthMax = 40;

// Type information of the enumerations (value names by ordinal).
const TEnumType& ZORSelectTypeInfo();
const TEnumType& ZORBackgroundTypeInfo();
const TEnumType& ZORMenuBreakInfo();
const TEnumType& ZORSystemItemInfo();
const TEnumType& ZORFindItemKindInfo();

// The change handler of an item: the item that changed and whether the
// receiver's native menu must be rebuilt.
typedef TEvent<void(TObject* Sender, bool Rebuild)> TZORMenuChangeEvent;

// A menu's hint event: the long and the short part of the item's hint.
typedef TEvent<void(TObject* Sender, const std::string& LongHint, const std::string& Hint)> TZOROnHint;

// The message events of a window hook: the message and whether it has been
// handled, both passed by reference.
typedef TEvent<void(TMessage& Msg, bool& Handled)> TZORMenuHookMsg;
