// The window icon. X11's `wm iconbitmap` takes a bitmap, not a Windows icon,
// so the built-in brelflag.ico is turned into a Tk bitmap of the same name.
#pragma once

#include <tcl.h>

// A two-colour bitmap in X11 bitmap layout: rows of (width + 7) / 8 bytes,
// least significant bit leftmost; a set bit is a dark, opaque pixel.
struct IconBitmap {
  static constexpr int kMaxSide = 256;
  int width = 0;
  int height = 0;
  unsigned char bits[kMaxSide * kMaxSide / 8] = {};
};

// Decodes the first image of a Windows icon file (uncompressed, 1, 4, 8, 24
// or 32 bits per pixel). False for anything else or a damaged file.
bool IcoToBitmap(const unsigned char* data, int size, IconBitmap* out);

// Defines the Tk bitmap "brelflag.ico" from the built-in file of that name,
// when there is one and it decodes. Call after Tk_Init.
void Et_DefineIconBitmap(Tcl_Interp* interp);
