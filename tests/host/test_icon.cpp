// Windows icon to X11 bitmap: the program's own icon and small icons built
// here, including damaged ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/icon.h"

namespace {

bool bit(const IconBitmap& b, int x, int y) {
  return b.bits[y * ((b.width + 7) / 8) + x / 8] & (1 << (x % 8));
}

void put16(std::vector<unsigned char>& v, int x) {
  v.push_back(x & 255);
  v.push_back((x >> 8) & 255);
}
void put32(std::vector<unsigned char>& v, uint32_t x) {
  for (int i = 0; i < 4; i++) v.push_back((x >> (8 * i)) & 255);
}

// An icon of w x h true-colour pixels (BGR or BGRA), bottom-up rows given
// top-down here, with an AND mask marking the listed transparent pixels.
std::vector<unsigned char> true_colour_icon(int w, int h, int bpp,
                                            const std::vector<uint32_t>& rgbaTopDown,
                                            const std::vector<bool>& clearTopDown) {
  std::vector<unsigned char> xorRows, andRows;
  int xorRow = ((w * bpp + 31) / 32) * 4, andRow = ((w + 31) / 32) * 4;
  for (int y = h - 1; y >= 0; y--) {
    std::vector<unsigned char> row(xorRow, 0), mask(andRow, 0);
    for (int x = 0; x < w; x++) {
      uint32_t c = rgbaTopDown[y * w + x];
      unsigned char* p = &row[x * (bpp / 8)];
      p[0] = (c >> 8) & 255;   // blue
      p[1] = (c >> 16) & 255;  // green
      p[2] = (c >> 24) & 255;  // red
      if (bpp == 32) p[3] = c & 255;
      if (clearTopDown[y * w + x]) mask[x / 8] |= 0x80 >> (x % 8);
    }
    xorRows.insert(xorRows.end(), row.begin(), row.end());
    andRows.insert(andRows.end(), mask.begin(), mask.end());
  }
  std::vector<unsigned char> img;
  put32(img, 40);
  put32(img, w);
  put32(img, 2 * h);
  put16(img, 1);
  put16(img, bpp);
  for (int i = 0; i < 6; i++) put32(img, 0);
  img.insert(img.end(), xorRows.begin(), xorRows.end());
  img.insert(img.end(), andRows.begin(), andRows.end());
  std::vector<unsigned char> file;
  put16(file, 0);
  put16(file, 1);
  put16(file, 1);
  file.push_back(w);
  file.push_back(h);
  file.push_back(0);
  file.push_back(0);
  put16(file, 1);
  put16(file, bpp);
  put32(file, img.size());
  put32(file, 22);
  file.insert(file.end(), img.begin(), img.end());
  return file;
}

TEST(Icon, ProgramIconBecomesAFlagBitmap) {
  std::string path = std::string(__FILE__);
  path = path.substr(0, path.rfind("/tests/")) + "/ui/brelflag.ico";
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), {});
  IconBitmap b;
  ASSERT_TRUE(IcoToBitmap(data.data(), static_cast<int>(data.size()), &b));
  EXPECT_EQ(b.width, 32);
  EXPECT_EQ(b.height, 32);
  EXPECT_TRUE(bit(b, 3, 25));    // the pole
  EXPECT_TRUE(bit(b, 15, 3));    // the cloth's top border
  EXPECT_TRUE(bit(b, 10, 16));   // the dark lower band
  EXPECT_FALSE(bit(b, 10, 6));   // the white upper band
  EXPECT_FALSE(bit(b, 16, 7));   // the light emblem
  EXPECT_FALSE(bit(b, 0, 0));    // transparent corner
  EXPECT_FALSE(bit(b, 20, 25));  // transparent beside the pole
}

TEST(Icon, TrueColourPixelsAreSetWhenDarkAndOpaque) {
  // 3 x 2: black, white, dark blue / black but clear, grey 100, black with alpha 0.
  std::vector<uint32_t> px = {0x000000FF, 0xFFFFFFFF, 0x101080FF, 0x000000FF, 0x646464FF, 0x00000000};
  std::vector<bool> clear = {false, false, false, true, false, false};
  for (int bpp : {24, 32}) {
    auto file = true_colour_icon(3, 2, bpp, px, clear);
    IconBitmap b;
    ASSERT_TRUE(IcoToBitmap(file.data(), static_cast<int>(file.size()), &b)) << bpp;
    EXPECT_TRUE(bit(b, 0, 0));
    EXPECT_FALSE(bit(b, 1, 0));
    EXPECT_TRUE(bit(b, 2, 0));
    EXPECT_FALSE(bit(b, 0, 1));
    EXPECT_TRUE(bit(b, 1, 1));
    EXPECT_EQ(bit(b, 2, 1), bpp == 24);  // 32-bit alpha 0 is transparent
  }
}

TEST(Icon, DamagedOrUnsupportedFilesAreRefused) {
  auto good = true_colour_icon(4, 4, 24, std::vector<uint32_t>(16, 0), std::vector<bool>(16, false));
  IconBitmap b;
  ASSERT_TRUE(IcoToBitmap(good.data(), static_cast<int>(good.size()), &b));
  for (size_t cut = 0; cut < good.size(); cut++) {
    EXPECT_FALSE(IcoToBitmap(good.data(), static_cast<int>(cut), &b)) << cut;
  }
  auto bad = good;
  bad[18] = 0xFF;  // image offset far beyond the file
  EXPECT_FALSE(IcoToBitmap(bad.data(), static_cast<int>(bad.size()), &b));
  bad = good;
  bad[22 + 14] = 16;  // 16 bits per pixel is not an icon format we read
  EXPECT_FALSE(IcoToBitmap(bad.data(), static_cast<int>(bad.size()), &b));
  bad = good;
  bad[22 + 4] = 0;
  bad[22 + 5] = 4;  // width 1024
  EXPECT_FALSE(IcoToBitmap(bad.data(), static_cast<int>(bad.size()), &b));
  EXPECT_FALSE(IcoToBitmap(nullptr, 0, &b));
}

}  // namespace
