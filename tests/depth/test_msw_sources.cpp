// Multiple-source Werner deconvolution finds analytic sources through the
// MSW button: thin dipping sheets and contacts at several field directions,
// line masses and a density sheet, alone and in interfering pairs; with one
// and two sources per window a cluster of at least 3 solutions lies near
// each source, at its depth, with its model tag, and an isolated source's
// dip is recovered.
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "accuracy.h"
#include "depth/operations.h"
#include "msw_fixture.h"
#include "sheets.h"

namespace {

constexpr int kn = 401;
constexpr double kdx = 0.1;
constexpr double kalt = -0.1;  // observation altitude

struct Body {
  double x0, zt, dip;  // top, depth below datum, dip (NaN: none expected)
  double prop;         // contrast times horizontal width (line: mass per length)
  double proptol = 0.1;  // relative; the line mass's property is found to 1.5 %
};

struct Case {
  std::string name;
  int code;      // 1 magnetic, 2 gravity
  int isheet;    // run type
  double inc, az;
  std::vector<Body> bodies;
  const char* target;
  std::function<double(double)> field;
};

std::string label(const char* what, double inc, double az, double dip) {
  std::ostringstream s;
  s << what;
  if (!std::isnan(dip)) s << ", dip " << dip;
  if (!std::isnan(inc)) s << ", inc " << inc << ", az " << az;
  return s.str();
}

std::vector<Case> cases() {
  std::vector<Case> out;
  const double nan = std::nan("");
  for (double inc : {90.0, 60.0, 30.0})
    for (double az : {0.0, 45.0}) {
      sheets::Field f{inc, 0.0, az, 50000.0};
      const Body s{20.3, 1.6, 60.0, 0.01 * 0.05 / std::sin(60.0 * sheets::kdeg)},
                 c{20.3, 1.6, 70.0, 0.01};
      out.push_back({label("thin sheet", inc, az, s.dip), 1, 1, inc, az, {s}, "   sheet",
                     [f, s](double x) {
                       return sheets::sheet(f, 0.01, 0.05, s.dip, x, kalt, s.x0, s.zt);
                     }});
      out.push_back({label("contact", inc, az, c.dip), 1, 0, inc, az, {c}, " contact",
                     [f, c](double x) {
                       return sheets::contact(f, 0.01, c.dip, x, kalt, c.x0, c.zt);
                     }});
      const Body a{14.2, 1.2, 45.0, 0.01 * 0.05 / std::sin(45.0 * sheets::kdeg)},
                 b{20.1, 1.8, 120.0, 0.01 * 0.05 / std::sin(120.0 * sheets::kdeg)};
      out.push_back({label("two sheets", inc, az, nan), 1, 1, inc, az, {a, b}, "   sheet",
                     [f, a, b](double x) {
                       return sheets::sheet(f, 0.01, 0.05, a.dip, x, kalt, a.x0, a.zt) +
                              sheets::sheet(f, 0.01, 0.05, b.dip, x, kalt, b.x0, b.zt);
                     }});
    }
  const Body m{20.3, 1.6, nan, 0.5, 0.02};
  out.push_back({"line mass", 2, 1, nan, 0.0, {m}, "    line",
                 [m](double x) { return sheets::linemass(0.5, x, kalt, m.x0, m.zt); }});
  const Body d{20.3, 1.6, 60.0, 0.3 * 0.05 / std::sin(60.0 * sheets::kdeg)};
  out.push_back({"density sheet, dip 60", 2, 0, nan, 0.0, {d}, "   sheet", [d](double x) {
                   return sheets::densitysheet(0.3, 0.05, d.dip, x, kalt, d.x0, d.zt);
                 }});
  const Body p{14.2, 1.2, nan, 0.5}, q{20.1, 1.8, nan, 0.8};
  out.push_back({"two line masses", 2, 1, nan, 0.0, {p, q}, "    line", [p, q](double x) {
                   return sheets::linemass(0.5, x, kalt, p.x0, p.zt) +
                          sheets::linemass(0.8, x, kalt, q.x0, q.zt);
                 }});
  return out;
}

class MswSources : public MswButton {
 protected:
  void load(const Case& c) {
    wsreset();
    if (c.code == 1) {
      magprofile(kn, kdx, kalt, c.field);
      magxyz.ef(1) = 50000.0f;
      magxyz.ef(2) = static_cast<float>(c.inc);
      magxyz.ef(3) = 0.0f;
      magxyz.azmuth = static_cast<float>(c.az);
    } else {
      grvprofile(kn, kdx, kalt, c.field);
    }
    view(0.0f, static_cast<float>((kn - 1) * kdx));
  }

  // The cluster that stands for a body: of those of at least 3 solutions
  // within half a depth of its position, the nearest to its depth.
  static const depth::Solution* found(const std::vector<depth::SolutionRecord>& recs,
                                      const Body& b) {
    const depth::Solution* best = nullptr;
    double h = b.zt - kalt;
    for (const depth::SolutionRecord& r : recs) {
      if (std::fabs(r.s.dist - b.x0) > 0.5 * h || r.s.function < 3.0f) continue;
      if (best == nullptr || std::fabs(-r.s.elev - b.zt) < std::fabs(-best->elev - b.zt))
        best = &r.s;
    }
    return best;
  }
};

TEST_F(MswSources, AccuracyOfClustersOnAnalyticSources) {
  for (const Case& c : cases()) {
    for (int ndeg : {1, 2}) {
      SCOPED_TRACE(c.name + ", sources " + std::to_string(ndeg));
      load(c);
      choose(c.code);
      mswdialog(0, 5.0, 2, ndeg, c.isheet, 0);
      callmswdlg();
      std::vector<depth::SolutionRecord> recs = records();
      ASSERT_FALSE(recs.empty());
      for (const Body& b : c.bodies) {
        const depth::Solution* s = found(recs, b);
        ASSERT_NE(s, nullptr) << "no cluster near " << b.x0;
        double h = b.zt - kalt;
        accuracy::report({"MSW", c.name + (ndeg == 1 ? ", 1 source" : ", 2 sources"), b.x0,
                          b.zt, b.dip, s->dist, -s->elev,
                          std::isnan(b.dip) ? std::nan("") : s->GMSdip, s->target});
        EXPECT_NEAR(s->dist, b.x0, 0.5 * h);
        EXPECT_NEAR(-s->elev, b.zt, 0.1 * h);
        EXPECT_STREQ(s->target, c.target);
        if (c.bodies.size() == 1) {
          if (!std::isnan(b.dip)) {
            EXPECT_NEAR(s->GMSdip, b.dip, 10.0);
          }
          EXPECT_NEAR(s->physprop, b.prop, b.proptol * b.prop);
        }
      }
    }
  }
}

}  // namespace
