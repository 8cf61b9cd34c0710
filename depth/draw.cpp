// Symbols and labels of depth solutions, through vchar.
#include "depth/draw.h"

#include "plot/text.h"

namespace depth {

namespace {

constexpr int ktextmode = 2;
constexpr int kforeground = 2;       // colour 0, text: the foreground on either canvas
constexpr int kindividual = 801;     // DarkGray, one symbol per point
constexpr int kdiamond = 2;
constexpr float kindividualsize = 0.05f;

void text(float dist, float depth, char c, int code, float size) {
  const int centre = 0;
  vchar(&dist, &depth, &c, &centre, 1, code, size, 0.0f, 0.0f, 0.0f);
}

}  // namespace

int symbolcode(int pen) { return (pen / 100) * 100 + ktextmode; }

void solsymbol(float dist, float depth, char c, int pen, float size) {
  text(dist, depth, c, symbolcode(pen), size);
}

void solindividual(float dist, float depth) {
  const int sym = kdiamond;
  vchar(&dist, &depth, nullptr, &sym, 1, kindividual, kindividualsize, 0.0f, 0.0f, 0.0f);
}

void soltext(float dist, float depth, const char* text, int nc, float size) {
  const int centre = 0;
  vchar(&dist, &depth, text, &centre, nc, kforeground, size, 0.0f, 0.0f, 0.0f);
}

void sollabel(float dist, float depth, int k, float size) {
  text(dist, depth, clusterlabel(k), kforeground, size);
}

}  // namespace depth
