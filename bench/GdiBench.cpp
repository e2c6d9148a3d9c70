// GDI speed: BitBlt SRCCOPY against memcpy of the same bytes (the ratio is
// the counter "vs_memcpy"; the aim is below 2), TextOutA of a menu caption
// and PatBlt gradient bands.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "win32/Win32.h"

namespace {

// Times three drawing calls on memory contexts that Surfaces sets up before a benchmark and takes
// down after it. The blit benchmark reads the clock itself, because its loop also holds the memcpy
// it is compared with; the other two leave the timing to the library. Fonts and brushes are made
// before the timed loop and deleted after it, once a stock object has taken their place in the
// context.
struct Surfaces {
  HDC screen = GetDC(nullptr);
  HDC src = CreateCompatibleDC(screen);
  HDC dst = CreateCompatibleDC(screen);
  HBITMAP srcBm, dstBm;
  Surfaces(int w, int h) {
    // Made from screen, not from src: a new memory context holds a one-bit bitmap, and a bitmap
    // compatible with that would be monochrome.
    srcBm = CreateCompatibleBitmap(screen, w, h);
    dstBm = CreateCompatibleBitmap(screen, w, h);
    SelectObject(src, srcBm);
    SelectObject(dst, dstBm);
    PatBlt(src, 0, 0, w, h, WHITENESS);
  }
  ~Surfaces() {
    // The contexts go first, since a bitmap cannot be deleted while it is selected into one.
    DeleteDC(src);
    DeleteDC(dst);
    DeleteObject(srcBm);
    DeleteObject(dstBm);
    ReleaseDC(nullptr, screen);
  }
};

void BM_BitBltSrcCopy(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Surfaces s(w, h);
  const size_t bytes = static_cast<size_t>(w) * h * 4;
  std::vector<char> a(bytes, 1), b(bytes, 0);
  using Clock = std::chrono::steady_clock;
  double blitSeconds = 0, copySeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    BitBlt(s.dst, 0, 0, w, h, s.src, 0, 0, SRCCOPY);
    auto t1 = Clock::now();
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
    auto t2 = Clock::now();
    double blit = std::chrono::duration<double>(t1 - t0).count();
    blitSeconds += blit;
    copySeconds += std::chrono::duration<double>(t2 - t1).count();
    // Only the blit counts as the iteration's time; the memcpy goes into the counters alone.
    state.SetIterationTime(blit);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  state.counters["vs_memcpy"] = copySeconds > 0 ? blitSeconds / copySeconds : 0;
  state.counters["memcpy_us"] = benchmark::Counter(copySeconds * 1e6 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BitBltSrcCopy)->Args({256, 256})->Args({1024, 768})->UseManualTime();

void BM_TextOutMenuCaption(benchmark::State& state) {
  Surfaces s(200, 20);
  HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  SelectObject(s.dst, font);
  SetBkMode(s.dst, TRANSPARENT);
  for (auto _ : state) TextOutA(s.dst, 4, 3, "Open Recent File...", 19);
  SelectObject(s.dst, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}
BENCHMARK(BM_TextOutMenuCaption);

void BM_PatBltBands(benchmark::State& state) {
  Surfaces s(24, 320);
  std::vector<HBRUSH> brushes;
  for (int i = 0; i < 32; ++i) brushes.push_back(CreateSolidBrush(RGB(i * 8, 0, 255 - i * 8)));
  for (auto _ : state) {
    for (int i = 0; i < 32; ++i) {
      SelectObject(s.dst, brushes[i]);
      // Each band runs from its top edge to the bottom, so later bands paint over earlier ones: i
      // = 0 fills 320 rows, i = 31 the last 10.
      PatBlt(s.dst, 0, i * 10, 24, 320 - i * 10, PATCOPY);
    }
  }
  SelectObject(s.dst, GetStockObject(WHITE_BRUSH));
  for (HBRUSH b : brushes) DeleteObject(b);
}
BENCHMARK(BM_PatBltBands);

}  // namespace
