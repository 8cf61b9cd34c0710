// Held markers and segments drawn without the ones a later identical item
// covers, on a real Tk canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "plot/marks.h"

namespace canvastest {
namespace {

using Marks = CanvasTest;

constexpr int kred = 1202, korange = 402;  // text codes of two run colours

// 100 pixels per user unit, y down from the top.
void window() {
  colourpage();
  pltsys1.xyppin = 100.0f;
  pltsys2.xscain = pltsys2.yscain = 1.0f;
}

struct Mark {
  char kind;  // 'c' a character, 's' a segment
  float x1, y1, x2, y2;
  int code;
  float size;
  char c;
};

std::string shown(const Item& it) {
  std::string s = it.type + " " + it.fill;
  for (int v : it.coords) s += " " + std::to_string(v);
  if (it.type == "text") s += " " + it.text + " " + it.font;
  return s;
}

TEST_F(Marks, LaterIdenticalItemCoversTheEarlier) {
  const float far = 20.0f;  // 2000 pixels: off the largest canvas
  struct Case {
    const char* name;
    std::vector<Mark> held;
    std::vector<int> drawn;  // the held items that reach the canvas, in order
  } cases[] = {
      {"the last of one pixel, above what came between",
       {{'c', 1.0f, 1.0f, 0, 0, kred, 0.08f, '+'},
        {'c', 1.0f, 1.0f, 0, 0, korange, 0.08f, '+'},
        {'c', 1.0f, 1.0f, 0, 0, kred, 0.08f, '+'}},
       {1, 2}},
      {"a pixel is a pixel: 1.001 and 1.009 are both pixel 100",
       {{'c', 1.001f, 2.0f, 0, 0, kred, 0.08f, '+'},
        {'c', 1.009f, 2.0f, 0, 0, kred, 0.08f, '+'},
        {'c', 1.011f, 2.0f, 0, 0, kred, 0.08f, '+'}},
       {1, 2}},
      {"another character, size or code is another picture",
       {{'c', 1.0f, 1.0f, 0, 0, kred, 0.08f, '+'},
        {'c', 1.0f, 1.0f, 0, 0, kred, 0.08f, 'x'},
        {'c', 1.0f, 1.0f, 0, 0, kred, 0.10f, '+'},
        {'c', 1.0f, 1.0f, 0, 0, korange, 0.08f, '+'}},
       {0, 1, 2, 3}},
      {"off the largest canvas every item is drawn",
       {{'c', far, 1.0f, 0, 0, kred, 0.08f, '+'}, {'c', far, 1.0f, 0, 0, kred, 0.08f, '+'}},
       {0, 1}},
      {"segments by pen and both ends, in their direction",
       {{'s', 1.0f, 1.0f, 2.0f, 2.0f, 1, 0, ' '},
        {'s', 2.0f, 2.0f, 1.0f, 1.0f, 1, 0, ' '},
        {'s', 1.0f, 1.0f, 2.0f, 2.0f, 4, 0, ' '},
        {'s', 1.004f, 1.0f, 2.0f, 2.0f, 1, 0, ' '},
        {'s', 1.0f, 1.0f, far, 2.0f, 1, 0, ' '},
        {'s', 1.0f, 1.0f, far, 2.0f, 1, 0, ' '}},
       {1, 2, 3, 4, 5}},
  };
  window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // What every held item draws on its own.
    tcl(".f.c delete all");
    std::vector<std::string> each;
    for (const Mark& m : c.held) {
      marksbegin();
      if (m.kind == 'c') {
        markchar(m.x1, m.y1, m.c, m.code, m.size);
      } else {
        const float x[2] = {m.x1, m.x2}, y[2] = {m.y1, m.y2};
        markline(x, y, 2, m.code);
      }
      marksdraw();
      const std::vector<Item> one = items();
      ASSERT_EQ(one.size(), 1u);
      each.push_back(shown(one[0]));
      tcl(".f.c delete all");
    }
    marksbegin();
    for (const Mark& m : c.held) {
      if (m.kind == 'c') {
        markchar(m.x1, m.y1, m.c, m.code, m.size);
      } else {
        const float x[2] = {m.x1, m.x2}, y[2] = {m.y1, m.y2};
        markline(x, y, 2, m.code);
      }
    }
    EXPECT_TRUE(items().empty()) << "held until marksdraw";
    marksdraw();
    std::vector<std::string> want, got;
    for (int k : c.drawn) want.push_back(each[static_cast<size_t>(k)]);
    for (const Item& it : items()) got.push_back(shown(it));
    EXPECT_EQ(got, want);
  }
}

// A polyline is its segments; a run longer than the store is drawn in
// pieces, each piece without its covered items.
TEST_F(Marks, PolylinesAndLongRuns) {
  window();
  marksbegin();
  const float x[4] = {1.0f, 2.0f, 1.0f, 2.0f}, y[4] = {1.0f, 1.5f, 1.0f, 1.5f};
  markline(x, y, 4, 1);
  marksdraw();
  const std::vector<Item> segs = items();
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_EQ(segs[0].coords, (std::vector<int>{200, 150, 100, 100}));
  EXPECT_EQ(segs[1].coords, (std::vector<int>{100, 100, 200, 150}));

  tcl(".f.c delete all");
  marksbegin();
  for (int k = 0; k < kmarkheld + 5; ++k) markchar(1.0f, 1.0f, '+', kred, 0.08f);
  marksdraw();
  EXPECT_EQ(items().size(), 2u);
  tcl(".f.c delete all");
  marksdraw();
  EXPECT_TRUE(items().empty()) << "a drawn piece is not drawn again";
}

}  // namespace
}  // namespace canvastest
