// The message records: word halves of TMessage and the casts between
// TMessage and the typed records.
#include <gtest/gtest.h>

#include "vcl/Messages.h"

namespace {

TMessage MakeMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  TMessage m{};
  m.Msg = msg;
  m.WParam = wParam;
  m.LParam = lParam;
  m.Result = 0;
  return m;
}

TEST(MessageRecords, WordHalvesReadAndWriteTheSlots) {
  // The low half of a slot is bits 0 to 15 and the high half bits 16 to 31, so 0x12345678 reads as
  // 0x5678 and 0x1234.
  TMessage m = MakeMessage(WM_COMMAND, 0x12345678, 0x0BADF00D);
  EXPECT_EQ(m.WParamLo, 0x5678);
  EXPECT_EQ(m.WParamHi, 0x1234);
  EXPECT_EQ(m.LParamLo, 0xF00D);
  EXPECT_EQ(m.LParamHi, 0x0BAD);
  // Result starts at zero from MakeMessage, so the two writes build (2 << 16) | 7 = 0x00020007.
  m.ResultLo = 7;
  m.ResultHi = 2;  // MNC_EXECUTE in the high word, a position in the low word
  EXPECT_EQ(m.Result, 0x00020007);
  m.WParamHi = 0xFFFF;
  // WPARAM is 64 bits wide in a 64-bit build, so the mask limits the check to the two halves. It
  // also shows that writing the high half left 0x5678 in the low one.
  EXPECT_EQ(m.WParam & 0xFFFFFFFFu, 0xFFFF5678u);
}

TEST(MessageRecords, KeyRecordSharesTheMessageLayout) {
  TMessage m = MakeMessage(WM_KEYDOWN, 'S', 0x20000001);
  // The cast copies nothing: key is a second view of m's own storage. That is why the Result set
  // through key below is read back through m.
  auto& key = reinterpret_cast<TWMKey&>(m);
  EXPECT_EQ(key.Msg, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(key.CharCode, 'S');
  EXPECT_EQ(key.KeyData, 0x20000001);
  key.Result = 1;
  EXPECT_EQ(m.Result, 1);
}

TEST(MessageRecords, MenuRecordsSplitTheirParameters) {
  HMENU menu = HandleFromIndex<HMENU>(0x10042);
  // MAKEWPARAM puts the item number 12 in the low word and the flags in the high word, which the
  // record must return as two separate fields.
  TMessage select = MakeMessage(WM_MENUSELECT, MAKEWPARAM(12, MF_POPUP | MF_HILITE), reinterpret_cast<LPARAM>(menu));
  auto& s = reinterpret_cast<TWMMenuSelect&>(select);
  EXPECT_EQ(s.IDItem, 12);
  EXPECT_EQ(s.MenuFlag, MF_POPUP | MF_HILITE);
  EXPECT_EQ(s.Menu, menu);

  TMessage chr = MakeMessage(WM_MENUCHAR, MAKEWPARAM('x', MF_POPUP), reinterpret_cast<LPARAM>(menu));
  auto& c = reinterpret_cast<TWMMenuChar&>(chr);
  EXPECT_EQ(c.User, 'x');
  EXPECT_EQ(c.MenuFlag, MF_POPUP);
  EXPECT_EQ(c.Menu, menu);
}

TEST(MessageRecords, OwnerDrawAndHelpRecordsPointAtTheStructures) {
  // The structures stay zeroed because the test compares just their addresses, never their
  // contents.
  MEASUREITEMSTRUCT mis{};
  DRAWITEMSTRUCT dis{};
  HELPINFO help{};
  TMessage measure = MakeMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
  TMessage draw = MakeMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  TMessage helpMsg = MakeMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
  EXPECT_EQ(reinterpret_cast<TWMMeasureItem&>(measure).MeasureItemStruct, &mis);
  EXPECT_EQ(reinterpret_cast<TWMMeasureItem&>(measure).IDCtl, 0u);
  EXPECT_EQ(reinterpret_cast<TWMDrawItem&>(draw).DrawItemStruct, &dis);
  EXPECT_EQ(reinterpret_cast<TWMHelp&>(helpMsg).HelpInfo, &help);
}

TEST(MessageRecords, ComponentMessageNumbers) {
  EXPECT_EQ(CM_BASE, 0xB000u);
  EXPECT_EQ(CM_MENUCHANGED, 0xB015u);
  EXPECT_EQ(CM_RELEASE, 0xB021u);
}

}  // namespace
