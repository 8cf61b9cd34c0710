// The held items are sifted from the last to the first: one bit per pixel
// for each kind of character seen, an open-addressing table of the segments
// keyed by pen and both end pixels; an item already seen there is covered.
#include "plot/marks.h"

#include <cstdint>
#include <cstring>

#include "plot/page.h"
#include "plot/pixel.h"
#include "plot/text.h"

namespace {

constexpr int kkinds = 4;  // kinds of character (text, code, size) a piece tells apart
constexpr int kpens = 4;   // segment pens
constexpr int kpixels = kmarkwidth * kmarkheight;
constexpr int kwords = (kpixels + 63) / 64;
constexpr int kslotbits = 20;
constexpr uint32_t kslots = 1u << kslotbits;
static_assert(kmarkheld <= kslots / 2, "the segment table stays at most half full");
static_assert(kpens <= 4 && kmarkwidth <= 2048 && kmarkheight <= 2048,
              "a segment key holds 2 bits of pen and 11 per coordinate");

struct Item {
  float x1, y1, x2, y2;  // a character's point, or a segment's ends
  float size;            // 0: a segment
  int code;
  char c;
  bool drawn;
};

Item held[kmarkheld];
int nheld = 0;

// Characters: the kinds seen in this sifting and a bitmap each.
struct Kind {
  char c;
  int code;
  float size;
};
Kind kinds[kkinds];
int nkinds = 0;
uint64_t seen[kkinds][kwords];

int pens[kpens];
int npens = 0;
uint64_t segments[kslots];  // key + 1; 0 is a free slot
bool segmentsused = false;

bool oncanvas(int px, int py) {
  return px >= 0 && px < kmarkwidth && py >= 0 && py < kmarkheight;
}

// Whether a character of this kind at pixel (px, py) was seen; notes it.
bool charseen(const Item& it, int px, int py) {
  if (!oncanvas(px, py)) return false;
  int k = 0;
  while (k < nkinds && !(kinds[k].c == it.c && kinds[k].code == it.code &&
                         kinds[k].size == it.size))
    ++k;
  if (k == nkinds) {
    if (nkinds == kkinds) return false;
    kinds[nkinds++] = {it.c, it.code, it.size};
    std::memset(seen[k], 0, sizeof seen[k]);
  }
  const int bit = py * kmarkwidth + px;
  uint64_t& w = seen[k][bit / 64];
  const uint64_t m = uint64_t{1} << (bit % 64);
  if (w & m) return true;
  w |= m;
  return false;
}

bool segmentseen(int pen, int x1, int y1, int x2, int y2) {
  if (!oncanvas(x1, y1) || !oncanvas(x2, y2)) return false;
  int k = 0;
  while (k < npens && pens[k] != pen) ++k;
  if (k == npens) {
    if (npens == kpens) return false;
    pens[npens++] = pen;
  }
  const uint64_t key = ((((static_cast<uint64_t>(k) << 11 | static_cast<uint64_t>(x1)) << 11 |
                          static_cast<uint64_t>(y1)) << 11 | static_cast<uint64_t>(x2)) << 11 |
                        static_cast<uint64_t>(y2)) + 1;
  uint32_t i = static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kslotbits));
  segmentsused = true;
  while (segments[i] != 0) {
    if (segments[i] == key) return true;
    i = (i + 1) & (kslots - 1);
  }
  segments[i] = key;
  return false;
}

void hold(const Item& it) {
  if (nheld == kmarkheld) marksdraw();
  held[nheld++] = it;
}

}  // namespace

void marksbegin() { nheld = 0; }

void markchar(float x, float y, char c, int code, float size) {
  hold({x, y, 0.0f, 0.0f, size, code, c, true});
}

void markline(const float* x, const float* y, int n, int ipn) {
  for (int i = 1; i < n; ++i) hold({x[i - 1], y[i - 1], x[i], y[i], 0.0f, ipn, ' ', true});
}

void marksdraw() {
  nkinds = npens = 0;
  if (segmentsused) std::memset(segments, 0, sizeof segments);
  segmentsused = false;
  for (int i = nheld - 1; i >= 0; --i) {
    Item& it = held[i];
    if (it.size == 0.0f) {
      it.drawn = !segmentseen(it.code, pixelx(it.x1), pixely(it.y1), pixelx(it.x2),
                              pixely(it.y2));
    } else {
      int px, py;
      textpixel(it.x1, it.y1, 0.0f, 0.0f, px, py);
      it.drawn = !charseen(it, px, py);
    }
  }
  const int centre = 0;
  for (int i = 0; i < nheld; ++i) {
    const Item& it = held[i];
    if (!it.drawn) continue;
    if (it.size == 0.0f) {
      const float x[2] = {it.x1, it.x2}, y[2] = {it.y1, it.y2};
      line(x, y, 2, 0, it.code);
    } else {
      vchar(&it.x1, &it.y1, &it.c, &centre, 1, it.code, it.size, 0.0f, 0.0f, 0.0f);
    }
  }
  nheld = 0;
}
