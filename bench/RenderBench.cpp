// Owner-draw rendering: measuring and painting every entry of submenus of
// 10, 100 and 1,000 entries with images, shortcuts and a gradient side bar.
// "per_entry" is the time per entry; measuring formats the shortcuts of all
// siblings for every entry, and every painting makes an item bitmap down to
// the entry's bottom edge and fills the background of the whole submenu,
// so both grow with the submenu's size.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ZORMenu.h"
#include "ZORSideBarCache.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/ImgList.h"
#include "vcl/Messages.h"

namespace {

// A popup menu with one submenu of Count entries.
class BenchMenu {
 public:
  explicit BenchMenu(int Count) {
    FImages = new TImageList(16, 16);
    for (TColor color : {clRed, clGreen, clBlue}) {
      TBitmap icon;
      icon.SetSize(16, 16);
      icon.Canvas()->Brush()->SetColor(color);
      icon.Canvas()->FillRect(TRect(2, 2, 14, 14));
      FImages->AddMasked(&icon, clWhite);
    }
    FMenu->SetImages(FImages);
    FSubmenu = new TZORMenuItem(FForm);
    FSubmenu->SetCaption("Submenu");
    FMenu->Items()->Add(FSubmenu);
    TZORSubMenu* details = FSubmenu->SubMenuDetails();
    details->SetEnabled(true);
    details->SetBarEnabled(true);
    details->SetBarCaption("Benchmark");
    details->BarAsGradient()->SetActive(true);
    for (int i = 0; i < Count; ++i) {
      auto* item = new TZORMenuItem(FForm);
      item->SetCaption("Entry &" + std::to_string(i));
      item->SetShortCut(static_cast<TShortCut>(scCtrl | ('A' + i % 26)));
      item->SetImageIndex(i % 3);
      FSubmenu->Add(item);
    }
  }
  ~BenchMenu() {
    delete FForm;
    delete FImages;
  }

  // Measures every entry; the result is the submenu's size.
  SIZE MeasureAll() {
    SIZE size{0, 0};
    for (int32_t i = 0; i < FSubmenu->Count(); ++i) {
      MEASUREITEMSTRUCT request{};
      TWMMeasureItem message{WM_MEASUREITEM, 0, &request, 0};
      FSubmenu->Items(i)->MeasureMenuItem(message);
      size.cx = std::max<LONG>(size.cx, static_cast<LONG>(request.itemWidth));
      size.cy += static_cast<LONG>(request.itemHeight);
    }
    return size;
  }

  // Paints every entry one below the other on Target, as a freshly opened
  // submenu (the side bar is built by the first entry).
  void DrawAll(TBitmap& Target, int32_t Width) {
    ClearSideBarCache();
    DRAWITEMSTRUCT request{};
    request.CtlType = ODT_MENU;
    request.hDC = Target.Canvas()->Handle();
    int32_t top = 0;
    for (int32_t i = 0; i < FSubmenu->Count(); ++i) {
      TZORMenuItem* item = FSubmenu->Items(i);
      request.rcItem = RECT{0, top, Width, top + item->MeasuredHeight()};
      request.itemState = i == 1 ? ODS_SELECTED : 0;
      TWMDrawItem message{WM_DRAWITEM, 0, &request, 0};
      item->DrawMenuItem(message);
      top += item->MeasuredHeight();
    }
  }

  int Count() const { return FSubmenu->Count(); }

 private:
  TForm* FForm = new TForm(Application);
  TZORPopupMenu* FMenu = new TZORPopupMenu(FForm);
  TImageList* FImages = nullptr;
  TZORMenuItem* FSubmenu = nullptr;
};

void PerEntry(benchmark::State& state, int Entries) {
  state.counters["per_entry"] = benchmark::Counter(Entries, benchmark::Counter::kIsIterationInvariantRate |
                                                                benchmark::Counter::kInvert);
}

void BM_MeasureSubmenu(benchmark::State& state) {
  BenchMenu menu(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(menu.MeasureAll());
  PerEntry(state, menu.Count());
}
BENCHMARK(BM_MeasureSubmenu)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DrawSubmenu(benchmark::State& state) {
  BenchMenu menu(static_cast<int>(state.range(0)));
  SIZE size = menu.MeasureAll();
  TBitmap target;
  target.SetSize(size.cx + 12, size.cy);
  for (auto _ : state) menu.DrawAll(target, size.cx + 12);
  PerEntry(state, menu.Count());
}
BENCHMARK(BM_DrawSubmenu)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
