// Pen and symbol codes: colour number x 100 + dash number (lines) or mode
// (symbols and texts), decoded into indices of the colour and dash tables.
#pragma once

// A fixed text of 20 characters, blank-padded, as the canvas primitives take
// colour names, dash patterns, font styles and anchors.
struct Text20 {
  char c[20];
};
constexpr int ntext20 = 20;

constexpr Text20 text20(const char* s) {
  Text20 t{};
  int i = 0;
  for (; i < ntext20 && s[i] != '\0'; ++i) t.c[i] = s[i];
  for (; i < ntext20; ++i) t.c[i] = ' ';
  return t;
}

constexpr int ncolours = 16;  // 0 white ... 15 black
constexpr int ndashes = 8;    // dash numbers 0 ... 7 (a remainder modulo 8)
constexpr int kerasepen = -7; // draws in the background colour

// The program's pens: colour number x 100, solid.
constexpr int kpgrvpen = 100;   // purple: pseudogravity
constexpr int kcontpen = 200;   // green: continued profile and its altitude
constexpr int kgrvpen = 300;    // DeepSkyBlue: gravity profile, altitude, calculated
constexpr int kmagpen = 400;    // DarkOrange1: magnetic profile, altitude, calculated
constexpr int kmodelpen = 500;  // DeepPink: the model; reduced to pole
constexpr int krtppen = 500;
constexpr int kpmagpen = 600;   // orange: pseudomagnetic

extern const Text20 colr[ncolours];
extern const Text20 dashes[ndashes];

// Colour number seen on the canvas: 0/15 and 7/8 exchange on a white
// background (iplotr < 0). Numbers outside the table become the foreground 0.
int pencolour(int icol, int iplotr);

// Colour number of the background: 15 (black) or, on white, 0 (white).
int bgcolour(int iplotr);

// Line pen ipn decoded into a colour number and a dash number.
struct Pen {
  int colour;  // 0 ... 15, already swapped for the background
  int dash;    // 0 ... 7
};
Pen decodepen(int ipn, int iplotr);

// Symbol and text code icode decoded into a colour number and a mode; a
// negative code draws in the background colour with mode icode + 7.
struct SymCode {
  int colour;  // 0 ... 15, already swapped for the background
  int mode;    // 0 ... 7 draw, anything else draws nothing
};
SymCode decodesym(int icode, int iplotr);
