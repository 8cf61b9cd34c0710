// Pen and symbol codes: colour, dash, background swaps and the erase codes.
#include <gtest/gtest.h>

#include <string>

#include "plot/pen.h"

namespace {

// Checks that packed integer codes decode to indices into the colour and dash tables, and that a
// negative iplotr exchanges white with black and the two greys. Pen rows compare table names, cut
// here at the first blank; symbol rows compare the indices themselves.
std::string name(const Text20& t) {
  std::string s(t.c, ntext20);
  return s.substr(0, s.find(' '));
}

struct PenCase {
  int ipn;
  int iplotr;
  const char* colour;
  const char* dash;
};

// Hundreds give the colour, the last two digits modulo 8 the dash: 1215 is colour 12 and leaves
// 15, which wraps to 7 and so matches 1207.
TEST(Pen, DecodesColourDashAndSwapsOnWhite) {
  const PenCase cases[] = {
      {1203, 10, "red", "-."},        {1205, 10, "red", "none"},     {1200, 10, "red", "none"},
      {203, 10, "green", "-."},       {401, 10, "DarkOrange1", "."}, {302, 12, "DeepSkyBlue", "-"},
      {504, 10, "DeepPink", "-.."},   {1209, 10, "red", "."},        {1211, 10, "red", "-."},
      {0, 10, "white", "none"},       {0, -12, "black", "none"},     {700, -12, "DarkGray", "none"},
      {800, -12, "LightGray", "none"}, {1500, -12, "white", "none"}, {1500, 10, "black", "none"},
      {700, 10, "LightGray", "none"}, {300, -12, "DeepSkyBlue", "none"},
      // the erase pen: background colour, solid, never swapped again
      {-7, 10, "black", "none"},      {-7, -12, "white", "none"},
      // dash numbers 6 and 7 have patterns of their own
      {1206, 10, "red", "_"},         {1207, 10, "red", "_."},       {1215, 10, "red", "_."},
  };
  for (const PenCase& c : cases) {
    Pen p = decodepen(c.ipn, c.iplotr);
    EXPECT_EQ(name(colr[p.colour]), c.colour) << c.ipn << " on " << c.iplotr;
    EXPECT_EQ(name(dashes[p.dash]), c.dash) << c.ipn << " on " << c.iplotr;
  }
}

TEST(Pen, CodesOutsideTheTablesStayInside) {
  // In C++ -1203 % 100 is -3, so a negative remainder must not reach a table as an index.
  for (int ipn : {1600, 99999, -300, -1203, -8, -2147483647, 2147483647}) {
    Pen p = decodepen(ipn, 10);
    EXPECT_GE(p.colour, 0);
    EXPECT_LT(p.colour, ncolours);
    EXPECT_GE(p.dash, 0);
    EXPECT_LT(p.dash, ndashes);
  }
  EXPECT_EQ(decodepen(1600, 10).colour, 0);   // foreground
  EXPECT_EQ(decodepen(1600, -10).colour, 15);
  EXPECT_EQ(decodepen(-1203, 10).dash, 0);
}

// Codes -7 to -5 take the background colour and mode icode + 7, so -6 gives 1; the others keep
// their last two digits whole, 799 giving mode 99.
TEST(Pen, SymbolCodes) {
  struct Case {
    int icode, iplotr, colour, mode;
  } cases[] = {
      {1201, 10, 12, 1}, {-6, 10, 15, 1}, {-6, -10, 0, 1}, {302, 10, 3, 2}, {2, 10, 0, 2},
      {2, -10, 15, 2},   {-7, 10, 15, 0}, {-5, -10, 0, 2}, {1506, 10, 15, 6}, {799, -11, 8, 99},
  };
  for (const Case& c : cases) {
    SymCode s = decodesym(c.icode, c.iplotr);
    EXPECT_EQ(s.colour, c.colour) << c.icode;
    EXPECT_EQ(s.mode, c.mode) << c.icode;
  }
  EXPECT_LT(decodesym(-8, 10).mode, 0);  // draws nothing
}

}  // namespace
