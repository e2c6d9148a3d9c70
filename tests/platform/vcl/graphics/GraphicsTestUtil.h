// Helpers of the graphics tests: bitmaps filled with a colour, pixel reads,
// and counting OnChange calls.
#pragma once

#include <string>
#include <vector>

#include "vcl/Graphics.h"
#include "vcl/Streams.h"

// The caller owns the returned bitmap. The canvas brush keeps the fill colour afterwards, which
// some tests rely on.
inline TBitmap* NewFilledBitmap(int w, int h, TColor color) {
  auto* b = new TBitmap;
  b->SetSize(w, h);
  b->Canvas()->Brush()->SetColor(color);
  b->Canvas()->FillRect(TRect(0, 0, w, h));
  return b;
}

inline TColor PixelOf(TBitmap& b, int x, int y) { return b.Canvas()->Pixels(x, y); }

// Counts the notifications an event receives.
struct ChangeCounter {
  int count = 0;
  TObject* lastSender = nullptr;
  // The returned event holds a pointer to this counter, so the counter must stay alive and in
  // place while the event can fire.
  TNotifyEvent Event() {
    return [this](TObject* sender) {
      ++count;
      lastSender = sender;
    };
  }
};

inline std::vector<uint8_t> StreamBytes(TMemoryStream& s) {
  // Copies from the start of the memory, whatever the stream's current position.
  auto* p = static_cast<const uint8_t*>(s.Memory());
  return std::vector<uint8_t>(p, p + s.Size());
}

inline void WriteBytes(TMemoryStream& s, const std::vector<uint8_t>& bytes) {
  s.Clear();
  if (!bytes.empty()) s.WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
  // Rewinds so that a following ReadData begins at the first byte.
  s.SetPosition(0);
}

#include <fstream>
#include <sstream>

// The bytes of the Nth "Name = { hex }" block of a text form file.
inline std::vector<uint8_t> HexBlockOfForm(const std::string& path, const std::string& name, int occurrence = 0) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  const std::string key = name + " = {";
  size_t at = 0;
  for (int i = 0; i <= occurrence; ++i) {
    // Searching from one past the last match moves on to the next occurrence. The key is matched
    // as plain text, so it also matches the end of a longer dotted name.
    at = text.find(key, i == 0 ? 0 : at + 1);
    if (at == std::string::npos) return {};
  }
  size_t end = text.find('}', at);
  std::vector<uint8_t> bytes;
  // Holds the first digit of a pair, or -1 between pairs. Characters that are not hex digits are
  // skipped, so blanks and line breaks may even split a pair: 4 and C give 4 * 16 + 12 = 76.
  int high = -1;
  for (size_t i = at + key.size(); i < end; ++i) {
    char c = text[i];
    int v = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      bytes.push_back(static_cast<uint8_t>(high * 16 + v));
      high = -1;
    }
  }
  return bytes;
}
