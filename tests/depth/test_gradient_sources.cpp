// Extended Euler and the analytic signal find synthetic sources built from
// first principles (fields2d.h): a vertical contact, a dipping thin sheet
// and a horizontal cylinder magnetised by the Earth's field at inclinations
// 90 and 45 on a profile whose azimuth is not the declination, and a line
// mass and a semi-infinite horizontal sheet of gravity. Each method runs
// through its button on the source types it is made for.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "accuracy.h"
#include "fields2d.h"
#include "gradient_fixture.h"

namespace {

constexpr double kx0 = 47.3;   // source position
constexpr double kzs = 4.2;    // its depth below datum (top edge, or centre)
constexpr double kalt = -0.3;  // observation altitude
constexpr double kh = kzs - kalt;
constexpr int kn = 201;
constexpr double kdx = 0.5;
constexpr double kdec = 10.0, kaz = 70.0;  // declination and profile azimuth

struct Source {
  std::string name;
  int code;      // 1 magnetic, 2 gravity
  float inc;     // field inclination (magnetic)
  double dip;    // true dip, NaN for none
  bool sheetrun; // the run type the source is made for
  char letter;
  const char* target;
  std::function<double(double)> field;
};

std::vector<Source> sourcecases() {
  std::vector<Source> out;
  for (float inc : {90.0f, 45.0f}) {
    fields2d::Field f(inc, kdec, kaz);
    std::string i = std::to_string(static_cast<int>(inc));
    out.push_back({"vertical contact, inc " + i, 1, inc, 90.0, false, 'C',
                   " contact", [f](double x) {
                     return fields2d::contact(f, 200.0, kx0, kzs, 1.0e4, 1.0e4, x, kalt);
                   }});
    for (double dip : {60.0, 125.0})
      out.push_back({"thin sheet, dip " + std::to_string(static_cast<int>(dip)) + ", inc " + i,
                     1, inc, dip, true, 'S', "   sheet", [f, dip](double x) {
                       return fields2d::sheet(f, 500.0, kx0, kzs, dip, 1.0e4, x, kalt);
                     }});
  }
  out.push_back({"line mass", 2, 0.0f, NAN, true, 'P', "    line",
                 [](double x) { return fields2d::linemass(20.0, kx0, kzs, x, kalt); }});
  out.push_back({"semi-infinite horizontal sheet", 2, 0.0f, 0.0, false, 'S', "   sheet",
                 [](double x) { return fields2d::halfsheet(3.0, kx0, kzs, x, kalt); }});
  return out;
}

class GradientSources : public GradientRun {
 protected:
  void load(const Source& s) {
    wsreset();
    view();
    field(s.inc, static_cast<float>(kdec), static_cast<float>(kaz));
    auto v = [&s](double x) { return static_cast<float>(s.field(x)); };
    if (s.code == 1)
      magprofile(kn, kdx, kalt, v);
    else
      grvprofile(kn, kdx, kalt, v);
  }

  void check(const char* method, const Source& s, const std::vector<Found>& f,
             const char* tag, bool dips) {
    const Found* best = nearest(f);
    ASSERT_NE(best, nullptr) << "no solution";
    const depth::Solution& r = best->r.s;
    accuracy::report({method, s.name, kx0, kzs, s.dip, r.dist, -r.elev,
                      std::isnan(s.dip) ? NAN : r.GMSdip, r.target});
    EXPECT_NEAR(r.dist, kx0, 0.5 * kh);
    EXPECT_NEAR(-r.elev, kzs, 0.1 * kh);
    EXPECT_NEAR(-r.depth, kh, 0.1 * kh);  // below the observation level
    EXPECT_NEAR(r.elev - r.depth, -kalt, 1e-3) << "the two depths differ by the altitude";
    EXPECT_STREQ(r.target, s.target);
    EXPECT_STREQ(r.method, tag);
    EXPECT_EQ(best->letter.text, std::string(1, s.letter));
    if (dips && !std::isnan(s.dip)) {
      // The dip of a horizontal sheet's edge is 0 or, the same line, 180.
      double miss = std::fabs(r.GMSdip - s.dip);
      miss = std::fmin(miss, std::fabs(180.0 - miss));
      EXPECT_LT(miss, 10.0) << "dip " << r.GMSdip;
    }
  }
};

TEST_F(GradientSources, ExtEulAccuracy) {
  for (const Source& s : sourcecases()) {
    SCOPED_TRACE(s.name);
    load(s);
    choose(s.code);
    exteuldialog(s.sheetrun ? 1 : 0, 11, 5.0, 1.0, 1, 0);
    callexteuldlg();
    check("ExtEul", s, found(kx0, kzs), "  exteul", true);
  }
}

TEST_F(GradientSources, AnsigAccuracy) {
  for (const Source& s : sourcecases()) {
    SCOPED_TRACE(s.name);
    load(s);
    choose(s.code);
    ansigdialog(4, s.sheetrun ? 1 : 0, "3", "-1e30");
    callansigdlg();
    std::vector<Found> f = found(kx0, kzs);
    check("Ansig", s, f, "   ansig", true);
    // The highest peak is the source's.
    const Found* top = nullptr;
    for (const Found& x : f)
      if (!top || x.r.s.function > top->r.s.function) top = &x;
    ASSERT_NE(top, nullptr);
    EXPECT_LT(top->miss, 0.1 * kh);
  }
}

}  // namespace
