// The formatting engine: its own conversions and limits, and agreement with
// the C library's printf wherever both define the same output.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include "host/et.h"
#include "host/mout.h"

namespace {

void to_string(void* arg, const char* z, int n) { static_cast<std::string*>(arg)->append(z, n); }

struct Formatted {
  std::string text;
  int count;
};

Formatted xfmt(const char* format, ...) {
  Formatted r;
  va_list ap;
  va_start(ap, format);
  r.count = vxprintf(to_string, &r.text, format, ap);
  va_end(ap);
  return r;
}

std::string fmt(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  char* z = vmprintf(format, ap);
  va_end(ap);
  std::string s(z);
  Tcl_Free(z);
  return s;
}

TEST(Format, EscapesTextForADoubleQuotedTclWord) {
  const char sample[] = "a\nb\tc\"d$e[f]g{h}i\xE9j\\k";
  EXPECT_EQ(fmt("%q", sample), "a\\nb\\tc\\\"d\\$e\\[f\\]g\\173h\\175i\\351j\\\\k");
  EXPECT_EQ(fmt("source \"%q\"", "a\"b[c]"), "source \"a\\\"b\\[c\\]\"");
  EXPECT_EQ(fmt("<%q>", ""), "<>");
  EXPECT_EQ(fmt("%q", static_cast<const char*>(nullptr)), "(NULL)");
  // The control bytes with letter escapes, and ones written in octal.
  EXPECT_EQ(fmt("%q", "\b\f\r\x01\x0b\x1f\x7f\xff"), "\\b\\f\\r\\001\\013\\037\\177\\377");
  // Printable bytes other than the special five pass unchanged.
  EXPECT_EQ(fmt("%q", "Az09 ~!#%&'()*+,-./:;<=>?@^_`|"), "Az09 ~!#%&'()*+,-./:;<=>?@^_`|");
}

TEST(Format, EscapedTextIsCutAndPaddedWithoutSplittingAnEscape) {
  EXPECT_EQ(fmt("%.3q", "a\"b"), "a\\\"");
  EXPECT_EQ(fmt("%.2q", "a\"b"), "a");  // never a dangling backslash
  EXPECT_EQ(fmt("%.5q", "\xE9\xE9"), "\\351");
  EXPECT_EQ(fmt("[%6q]", "$"), "[    \\$]");
  EXPECT_EQ(fmt("[%-6q]", "$"), "[\\$    ]");
  // Longer than the work buffer: escaped in pieces, nothing lost.
  std::string big(3000, '{');
  std::string expect;
  for (int i = 0; i < 3000; i++) expect += "\\173";
  EXPECT_EQ(fmt("%q", big.c_str()), expect);
}

TEST(Format, EngineExamples) {
  EXPECT_EQ(fmt("%.3s", "abcdef"), "abc");
  EXPECT_EQ(fmt("%g", 0.0001), "0.0001");
  EXPECT_EQ(fmt("%g", 0.00001), "1e-05");
  EXPECT_EQ(fmt("[%=7d]", 42), "[  42   ]");
  EXPECT_EQ(fmt("[%=8s]", "ab"), "[   ab   ]");
  EXPECT_EQ(fmt("[%-=7d]", 42), "[  42   ]");  // centring cancels left-justify
  const int ordinals[] = {1, 2, 3, 4, 11, 12, 13, 21, 111, 0, 22, 103, 112, 1001};
  const char* expect[] = {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th",
                          "21st", "111th", "0th", "22nd", "103rd", "112th", "1001st"};
  for (int i = 0; i < 14; i++) EXPECT_EQ(fmt("%r", ordinals[i]), expect[i]) << ordinals[i];
}

TEST(Format, WidthAndPrecisionAreCapped) {
  EXPECT_EQ(fmt("%2000d", 7).size(), 990u);
  EXPECT_EQ(fmt("%*d", 2000, 7).size(), 990u);
  EXPECT_EQ(fmt("%*d", -5, 7), "7    ");  // negative width from the values: left
  EXPECT_EQ(fmt("%99999999999999999999d", 7).size(), 990u);
  std::string s = fmt("%.2000f", 1.0);
  EXPECT_EQ(s.size(), 962u);  // "1." and 960 decimals
  EXPECT_EQ(fmt("%.*s", -2, "abcdef"), "ab");
  EXPECT_EQ(fmt("%02000d", -3).size(), 990u);
  EXPECT_EQ(fmt("%0990.960e", -1.0).size(), 990u);
  // Fixed form abandoned when it would not fit the work buffer.
  EXPECT_EQ(fmt("%.960f", 1e300).substr(0, 3), "1.0");
}

TEST(Format, FormatEndingInsideADirectiveReportsMinusOne) {
  Formatted r = xfmt("abc%");
  EXPECT_EQ(r.text, "abc%");
  EXPECT_EQ(r.count, -1);
  EXPECT_EQ(xfmt("x%-5").count, -1);
  EXPECT_EQ(xfmt("x%-5").text, "x%");
  EXPECT_EQ(xfmt("x%'").count, -1);
  r = xfmt("%d%%", 5);
  EXPECT_EQ(r.text, "5%");
  EXPECT_EQ(r.count, 2);
}

TEST(Format, ExtraConversions) {
  EXPECT_EQ(fmt("%y%k"), "%y%k");  // unknown conversions are copied through
  EXPECT_EQ(fmt("%b %#b", 10, 5), "1010 0b101");
  EXPECT_EQ(fmt("%'x%.3'-"), "x---");
  EXPECT_EQ(fmt("%.3c|%.0c|", 'z', 'y'), "zzz||");
  EXPECT_EQ(fmt("%s", static_cast<const char*>(nullptr)), "(null)");
  EXPECT_EQ(fmt("%ld %lu", -5000000000L, 5000000000UL), "-5000000000 5000000000");
  int n1 = -1, n2 = -1;
  EXPECT_EQ(fmt("ab%ncde%n!", &n1, &n2), "abcde!");
  EXPECT_EQ(n1, 2);
  EXPECT_EQ(n2, 5);
  int local = 0;
  EXPECT_EQ(fmt("%p", &local), std::to_string(reinterpret_cast<uintptr_t>(&local)));
  char* owned = Tcl_Alloc(4);
  std::strcpy(owned, "own");
  EXPECT_EQ(fmt("<%z>", owned), "<own>");  // freed by the engine (checked by ASan)
  EXPECT_EQ(fmt("%x %X %#X %#o %#o", 255, 255, 255, 8, 0), "ff FF 0XFF 010 0");
  EXPECT_EQ(fmt("%d %u", INT_MIN, 4294967295u), "-2147483648 4294967295");
}

TEST(Format, RealsOutsideTheFiniteRange) {
  EXPECT_EQ(fmt("%f", HUGE_VAL), "NaN");
  EXPECT_EQ(fmt("%e", -HUGE_VAL), "NaN");
  EXPECT_EQ(fmt("%6g", std::nan("")), "   NaN");
  EXPECT_EQ(fmt("%e", 1e308), "1.000000e+308");
  EXPECT_EQ(fmt("%g", 4.9e-324), "4.94066e-324");
  EXPECT_EQ(fmt("%.3e", 1.23456e-300), "1.235e-300");
}

// Where the engine and the C library's printf define the same output.
// Excluded on purpose, because the two differ by design: "0" together with a
// precision or "#" (the engine counts neither in the zero fill), "#" on zero
// in hex, precision 0 on integer 0, precision on %c, reals whose digits at
// the chosen precision sit on an exact tie or beyond 16 significant digits.
TEST(Format, AgreesWithTheCLibrary) {
  char want[2048];
  int compared = 0;
  auto check = [&](const std::string& f, auto value) {
    int n = std::snprintf(want, sizeof want, f.c_str(), value);
    Formatted got = xfmt(f.c_str(), value);
    EXPECT_EQ(got.text, want) << "format " << f;
    EXPECT_EQ(got.count, n) << "format " << f;
    compared++;
  };
  const std::vector<std::string> flags = {"", "-", "+", " ", "0", "#", "-0", "+0", " 0", "-#", "+-"};
  const std::vector<std::string> widths = {"", "1", "8", "15"};
  const std::vector<std::string> precisions = {"", ".0", ".3", ".10"};

  const int ints[] = {0, 1, -1, 42, -42, 255, 4096, 123456789, INT_MAX, INT_MIN};
  for (char conv : std::string("diuoxX")) {
    bool isSigned = conv == 'd' || conv == 'i';
    for (const auto& fl : flags)
      for (const auto& w : widths)
        for (const auto& p : precisions)
          for (int v : ints) {
            bool zero = fl.find('0') != std::string::npos && fl.find('-') == std::string::npos;
            bool alt = fl.find('#') != std::string::npos;
            if (zero && !p.empty()) continue;
            if (alt && (isSigned || conv == 'u' || (v == 0 && conv != 'o') || zero)) continue;
            if (p == ".0" && v == 0) continue;
            std::string f = "%" + fl + w + p + conv;
            if (isSigned) check(f, v);
            else check(f, static_cast<unsigned>(v));
          }
  }

  const double reals[] = {0.0, 1.0, -1.0, 3.14159265358979, -2.718281828, 0.1, 123456.789,
                          1e-5, 1.75e10, 6.02214076e23, 9.99999999e-7, 0.000123456, 1e6,
                          100000.0, -0.0317e-3, 7.0e-12};
  for (char conv : std::string("feEgG")) {
    for (const auto& fl : flags)
      for (const auto& w : {std::string(""), std::string("12"), std::string("22")})
        for (const auto& p : {std::string(""), std::string(".0"), std::string(".2"),
                              std::string(".5"), std::string(".9")})
          for (double v : reals) {
            if (conv == 'f' && (v > 1e15 || (v != 0 && std::fabs(v) < 1e-6))) continue;
            std::string f = "%" + fl + w + p + conv;
            check(f, v);
          }
  }

  const char* texts[] = {"", "abc", "hello world"};
  for (const auto& fl : {std::string(""), std::string("-")})
    for (const auto& w : {std::string(""), std::string("2"), std::string("8")})
      for (const auto& p : {std::string(""), std::string(".0"), std::string(".2"), std::string(".5")})
        for (const char* t : texts) check("%" + fl + w + p + "s", t);
  for (const auto& fl : {std::string(""), std::string("-")})
    for (const auto& w : {std::string(""), std::string("3")})
      for (int c : {'A', ' ', 'z'}) check("%" + fl + w + "c", c);
  EXPECT_GT(compared, 2000);
}

TEST(GrowingBuffer, ShortCommandsStayInTheStartBuffer) {
  Mout m;
  mout_init(&m);
  std::string s199(199, 'x');
  for (char c : s199) mout_append(&m, &c, 1);
  EXPECT_EQ(m.zText, m.zBase);
  EXPECT_EQ(std::string(m.zText), s199);
  mout_append(&m, "y", 1);  // the 200th character needs room for the NUL too
  EXPECT_NE(m.zText, m.zBase);
  EXPECT_EQ(m.nAlloc, 199 + 2 * 1 + 1);
  EXPECT_EQ(std::string(m.zText), s199 + "y");
  std::string more(5000, 'z');
  mout_append(&m, more.data(), static_cast<int>(more.size()));
  EXPECT_EQ(m.nChar, 5200);
  EXPECT_EQ(std::string(m.zText), s199 + "y" + more);
  char* taken = mout_take(&m);
  EXPECT_EQ(std::strlen(taken), 5200u);
  Tcl_Free(taken);
  EXPECT_EQ(m.zText, m.zBase);
}

}  // namespace
