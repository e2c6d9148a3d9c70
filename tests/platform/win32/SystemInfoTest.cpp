// The emulated system: GetVersion's encoding, GetVersionExA, system
// metrics and their overrides, cursors.
#include "UserTestSupport.h"

namespace {

class SystemInfoTest : public usertest::UserTest {};

// A version and platform with the GetVersion result they should give.
struct VersionCase {
  int major, minor;
  DWORD platform;
  DWORD lowWord;
  bool highBit;
};

TEST_F(SystemInfoTest, GetVersionEncodesMajorMinorAndPlatform) {
  // The major number is in the low byte and the minor number in the next: 3.51 gives 3303, because
  // 51 is hexadecimal 33. The top bit is clear for NT and set for the other two platforms.
  const VersionCase cases[] = {{4, 0, VER_PLATFORM_WIN32_NT, 0x0004, false},
                               {4, 10, VER_PLATFORM_WIN32_WINDOWS, 0x0A04, true},
                               {5, 1, VER_PLATFORM_WIN32_NT, 0x0105, false},
                               {3, 51, VER_PLATFORM_WIN32_NT, 0x3303, false},
                               {3, 10, VER_PLATFORM_WIN32s, 0x0A03, true}};
  for (const VersionCase& c : cases) {
    Emu::SetVersion(c.major, c.minor);
    Emu::SetPlatform(c.platform);
    const DWORD v = GetVersion();
    EXPECT_EQ(v & 0xFFFF, c.lowWord) << c.major << "." << c.minor;
    EXPECT_EQ((v & 0x80000000u) != 0, c.highBit);
    OSVERSIONINFOA info{};
    // GetVersionExA checks this size, so it has to be set before the call.
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_EQ(info.dwMajorVersion, DWORD(c.major));
    EXPECT_EQ(info.dwMinorVersion, DWORD(c.minor));
    EXPECT_EQ(info.dwPlatformId, c.platform);
  }
  // Resetting brings back version 4.0 on NT, which the next three checks read from the low byte,
  // the second byte and the top bit.
  Emu::Reset();
  EXPECT_EQ(LOBYTE(GetVersion()), 4);
  EXPECT_EQ(HIBYTE(LOWORD(GetVersion())), 0);
  EXPECT_EQ(GetVersion() & 0x80000000u, 0u);
  OSVERSIONINFOA small{};
  // Too small for the structure, so the call has to fail.
  small.dwOSVersionInfoSize = 20;
  EXPECT_FALSE(GetVersionExA(&small));
}

TEST_F(SystemInfoTest, MetricsHaveClassicDefaultsAndCanBeSet) {
  EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 19);
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), Emu::ScreenWidth());
  EXPECT_EQ(GetSystemMetrics(SM_CXMENUCHECK), 13);
  // Indices just below and just past the valid range give 0, which is not an error value of its
  // own.
  EXPECT_EQ(GetSystemMetrics(-1), 0);
  EXPECT_EQ(GetSystemMetrics(SM_CMETRICS), 0);
  EXPECT_TRUE(Emu::SetSystemMetric(SM_CYMENU, 24));
  EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 24);
  // An index outside the table cannot be overridden.
  EXPECT_FALSE(Emu::SetSystemMetric(500, 1));
  Emu::ResetSystemMetrics();
  EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 19);
  NONCLIENTMETRICSA ncm{};
  ncm.cbSize = sizeof ncm;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0));
  EXPECT_STREQ(ncm.lfMenuFont.lfFaceName, "MS Sans Serif");
  // One less than the 19 of SM_CYMENU, so the two values are not interchangeable.
  EXPECT_EQ(ncm.iMenuHeight, 18);
}

TEST_F(SystemInfoTest, CursorsAndThreadIdentity) {
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  ASSERT_NE(arrow, nullptr);
  // Loading a system cursor again gives the same shared handle, not a copy.
  EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
  HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
  EXPECT_NE(wait, arrow);
  SetCursor(arrow);
  // SetCursor returns the cursor that was set before.
  EXPECT_EQ(SetCursor(wait), arrow);
  EXPECT_EQ(GetCursor(), wait);
  EXPECT_TRUE(DestroyCursor(wait));  // shared: stays usable
  EXPECT_EQ(GetCursor(), wait);
  EXPECT_EQ(LoadCursorA(nullptr, "CR_DRAG"), nullptr);
  HCURSOR own = CreateCursor(nullptr, 1, 1, 32, 32, nullptr, nullptr);
  EXPECT_TRUE(DestroyCursor(own));
  // A created cursor is really destroyed, unlike the shared one above, so the second attempt
  // fails.
  EXPECT_FALSE(DestroyCursor(own));
  HWND w = MakeWindow();
  EXPECT_EQ(GetWindowThreadProcessId(w, nullptr), GetCurrentThreadId());
}

}  // namespace
