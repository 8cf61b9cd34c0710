// Windows icon to X11 bitmap, for `wm iconbitmap . brelflag.ico` on X11.
// Icon layout: a directory of images, each a BITMAPINFOHEADER (height doubled),
// a palette for up to 8 bits per pixel, the colour rows and a 1-bit
// transparency mask, both bottom-up with rows padded to 4 bytes.
#include "host/icon.h"

#include <cstdint>
#include <tk.h>

#include "host/builtin.h"

namespace {

uint32_t le16(const unsigned char* p) { return p[0] | p[1] << 8; }
uint32_t le32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Perceived brightness 0..255 of a colour.
int luminance(int r, int g, int b) { return (299 * r + 587 * g + 114 * b) / 1000; }

}  // namespace

bool IcoToBitmap(const unsigned char* data, int size, IconBitmap* out) {
  if (!data || size < 6 + 16) return false;
  if (le16(data) != 0 || le16(data + 2) != 1 || le16(data + 4) < 1) return false;
  const unsigned char* entry = data + 6;
  uint32_t length = le32(entry + 8);
  uint32_t offset = le32(entry + 12);
  if (offset > static_cast<uint32_t>(size) || length > static_cast<uint32_t>(size) - offset) {
    return false;
  }
  const unsigned char* img = data + offset;
  if (length < 40 || le32(img) < 40) return false;  // also refuses PNG images
  uint32_t headerSize = le32(img);
  int32_t width = static_cast<int32_t>(le32(img + 4));
  int32_t height2 = static_cast<int32_t>(le32(img + 8));
  uint32_t bpp = le16(img + 14);
  if (le32(img + 16) != 0) return false;  // compressed
  int32_t height = height2 / 2;
  if (width <= 0 || height <= 0 || width > IconBitmap::kMaxSide || height > IconBitmap::kMaxSide) {
    return false;
  }
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
  uint32_t colours = bpp <= 8 ? le32(img + 32) : 0;
  if (bpp <= 8 && (colours == 0 || colours > (1u << bpp))) colours = 1u << bpp;
  uint64_t paletteAt = headerSize;
  uint64_t xorAt = paletteAt + 4ull * colours;
  uint64_t xorRow = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
  uint64_t andAt = xorAt + xorRow * height;
  uint64_t andRow = ((static_cast<uint64_t>(width) + 31) / 32) * 4;
  if (andAt + andRow * height > length) return false;

  // 32-bit images carry alpha; old ones leave it all zero and use the mask.
  bool hasAlpha = false;
  if (bpp == 32) {
    for (int y = 0; y < height && !hasAlpha; y++) {
      const unsigned char* row = img + xorAt + xorRow * y;
      for (int x = 0; x < width && !hasAlpha; x++) hasAlpha = row[4 * x + 3] != 0;
    }
  }
  out->width = width;
  out->height = height;
  int rowBytes = (width + 7) / 8;
  for (int i = 0; i < rowBytes * height; i++) out->bits[i] = 0;
  for (int y = 0; y < height; y++) {
    const unsigned char* row = img + xorAt + xorRow * (height - 1 - y);
    const unsigned char* mask = img + andAt + andRow * (height - 1 - y);
    for (int x = 0; x < width; x++) {
      int r, g, b;
      bool opaque = !(mask[x / 8] & (0x80 >> (x % 8)));
      if (bpp <= 8) {
        uint32_t bit = static_cast<uint32_t>(x) * bpp;
        uint32_t index = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
        if (index >= colours) index = 0;
        const unsigned char* c = img + paletteAt + 4 * index;
        b = c[0], g = c[1], r = c[2];
      } else {
        const unsigned char* c = row + x * (bpp / 8);
        b = c[0], g = c[1], r = c[2];
        if (hasAlpha && c[3] < 128) opaque = false;
      }
      if (opaque && luminance(r, g, b) < 128) {
        out->bits[y * rowBytes + x / 8] |= static_cast<unsigned char>(1 << (x % 8));
      }
    }
  }
  return true;
}

void Et_DefineIconBitmap(Tcl_Interp* interp) {
  // Tk keeps a pointer to the bits, so they live for the whole run.
  static IconBitmap icon;
  static bool defined = false;
  if (defined) return;
  int size = 0;
  const char* data = FindBuiltinFile("brelflag.ico", &size);
  if (!data || !IcoToBitmap(reinterpret_cast<const unsigned char*>(data), size, &icon)) return;
  defined = Tk_DefineBitmap(interp, Tk_GetUid("brelflag.ico"), icon.bits, icon.width,
                            icon.height) == TCL_OK;
}
