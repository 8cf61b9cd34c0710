// Werner deconvolution finds synthetic sources computed here: thin dipping
// sheets and contacts in the total field at several inclinations and profile
// azimuths, a line mass in gravity, each alone and two interfering, analysed
// through the Werner button.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <sstream>
#include <vector>

#include "accuracy.h"
#include "depth/operations.h"
#include "depth/werner.h"
#include "depth_fixture.h"
#include "sources.h"

namespace {

constexpr double kalt = -0.1;  // observed 0.1 above datum
constexpr int kn = 401;
constexpr double kdx = 0.25;

// Phase of a thin sheet's or a contact's total-field amplitude for induced
// magnetisation: twice the effective inclination of the field in the
// section of a profile at azimuth az (declination 0) less the dip.
double phase(double inc, double az, double dip) {
  const double r = M_PI / 180.0;
  double ie = std::atan2(std::tan(inc * r), std::cos(az * r)) / r;
  return 2.0 * ie - dip;
}

struct Body {
  double x0, z0;       // position and depth below datum
  double dip;          // NaN for a line mass
  const char* target;  // the record's model tag
};

struct Case {
  std::string name;
  int code;  // 1 magnetic, 2 gravity
  std::vector<Body> bodies;
  std::function<float(double)> field;
};

// What the method reaches on noise-free fields: a lone source almost
// exactly, two interfering ones within a few per cent.
double depthtol(const Case& c) { return c.bodies.size() == 1 ? 0.005 : 0.02; }
double positiontol(const Case& c) { return c.bodies.size() == 1 ? 0.02 : 0.05; }

double h(const Body& b) { return b.z0 - kalt; }

std::vector<Case> cases() {
  std::vector<Case> out;
  const double nodip = std::nan("");
  for (double inc : {90.0, 60.0, 30.0}) {
    for (double az : {0.0, 45.0}) {
      char name[96];
      // Dips towards and away from increasing distance.
      Body s{50.3, 2.0, az == 0.0 ? 60.0 : 135.0, "   sheet"};
      sources::cd c = sources::amplitude(500.0, phase(inc, az, s.dip));
      std::snprintf(name, sizeof name, "thin sheet, dip %g, inc %g, az %g", s.dip, inc, az);
      out.push_back({name, 1, {s},
                     [=](double x) { return sources::dyke(x, s.x0, h(s), c); }});
      Body k{48.7, 2.5, az == 0.0 ? 90.0 : 45.0, " contact"};
      sources::cd ck = sources::amplitude(300.0, phase(inc, az, k.dip));
      std::snprintf(name, sizeof name, "contact, dip %g, inc %g, az %g", k.dip, inc, az);
      out.push_back({name, 1, {k},
                     [=](double x) { return sources::contact(x, k.x0, h(k), ck); }});
    }
  }
  Body line{51.1, 3.0, nodip, "   sheet"};
  out.push_back({"line mass", 2, {line},
                 [=](double x) { return sources::cylgravity(x, line.x0, h(line), 20.0); }});

  // Two interfering sources.
  Body s1{40.0, 2.0, 45.0, "   sheet"}, s2{52.0, 3.0, 90.0, "   sheet"};
  sources::cd c1 = sources::amplitude(500.0, phase(60.0, 0.0, s1.dip));
  sources::cd c2 = sources::amplitude(700.0, phase(60.0, 0.0, s2.dip));
  out.push_back({"two sheets, inc 60", 1, {s1, s2}, [=](double x) {
                   return sources::dyke(x, s1.x0, h(s1), c1) + sources::dyke(x, s2.x0, h(s2), c2);
                 }});
  Body k1{45.0, 2.5, 90.0, " contact"};
  sources::cd ck1 = sources::amplitude(300.0, phase(60.0, 45.0, 90.0));
  Body s3{58.0, 2.0, 60.0, "   sheet"};
  sources::cd c3 = sources::amplitude(500.0, phase(60.0, 45.0, 60.0));
  out.push_back({"contact and sheet, inc 60, az 45", 1, {k1, s3}, [=](double x) {
                   return sources::contact(x, k1.x0, h(k1), ck1) +
                          sources::dyke(x, s3.x0, h(s3), c3);
                 }});
  Body l1{44.0, 2.0, nodip, "   sheet"}, l2{55.0, 3.5, nodip, "   sheet"};
  out.push_back({"two line masses", 2, {l1, l2}, [=](double x) {
                   return sources::cylgravity(x, l1.x0, h(l1), 10.0) +
                          sources::cylgravity(x, l2.x0, h(l2), 25.0);
                 }});
  return out;
}

class WernerSources : public DepthRun {
 protected:
  void SetUp() override {
    DepthRun::SetUp();
    pscale.zmin = 0.0f;
    pscale.zmax = 20.0f;
  }
  void wernerdialog(int ndeg, double eps, int ipltall) {
    std::ostringstream s;
    s << "proc wernerdlg {} {set ::gvResult1 " << ndeg << "; set ::gvResult2 " << eps
      << "; set ::gvResult3 " << ipltall << "; set ::gvResult4 1}";
    eval(s.str());
  }
};

TEST_F(WernerSources, AccuracyLargestClustersLieOnTheSources) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    wsreset();
    pscale.zmin = 0.0f;
    pscale.zmax = 20.0f;
    if (c.code == 1)
      magprofile(kn, kdx, kalt, c.field);
    else
      grvprofile(kn, kdx, kalt, c.field);
    std::remove("quarne.tmp");
    choose(c.code);
    wernerdialog(2, 5.0, 0);
    callwernerdlg();
    std::vector<depth::SolutionRecord> recs = records();
    std::vector<Drawn> items = drawn();
    ASSERT_EQ(items.size(), recs.size());

    // For each tag, its k largest clusters (k the bodies of that tag) lie
    // each on its own body.
    for (const char* tag : {"   sheet", " contact"}) {
      std::vector<const Body*> bodies;
      for (const Body& b : c.bodies)
        if (std::string(b.target) == tag) bodies.push_back(&b);
      std::vector<size_t> found;
      for (size_t i = 0; i < recs.size(); ++i)
        if (std::string(recs[i].s.target) == tag) found.push_back(i);
      std::stable_sort(found.begin(), found.end(), [&](size_t a, size_t b) {
        return recs[a].s.function > recs[b].s.function;
      });
      ASSERT_GE(found.size(), bodies.size()) << tag;
      std::vector<bool> taken(bodies.size(), false);
      for (size_t k = 0; k < bodies.size(); ++k) {
        const depth::Solution& r = recs[found[k]].s;
        size_t best = 0;
        double miss = 1e30;
        for (size_t b = 0; b < bodies.size(); ++b) {
          double d = std::fabs(r.dist - bodies[b]->x0);
          if (!taken[b] && d < miss) miss = d, best = b;
        }
        taken[best] = true;
        const Body& b = *bodies[best];
        EXPECT_NEAR(r.dist, b.x0, positiontol(c) * b.z0) << tag;
        EXPECT_NEAR(-r.elev, b.z0, depthtol(c) * b.z0) << tag;  // below datum
        EXPECT_NEAR(-r.depth, h(b), depthtol(c) * b.z0) << tag;  // below the station
        EXPECT_GE(r.function, 2.0f);
        // Its character in the magnetic or gravity colour, at the cluster.
        const Drawn& d = items[found[k]];
        EXPECT_EQ(d.text, std::string(tag) == " contact" ? "*" : "-");
        EXPECT_EQ(d.fill, c.code == 1 ? "DarkOrange1" : "DeepSkyBlue");
        EXPECT_NEAR(d.ux(), r.dist, 0.011);
        EXPECT_NEAR(d.uy(), -r.elev, 0.011);
        std::string name = c.name;
        if (c.bodies.size() > 1) name += &b == &c.bodies[0] ? " (first)" : " (second)";
        accuracy::report({"Werner", name, b.x0, b.z0, b.dip, r.dist, -r.elev, std::nan(""),
                          r.target});
      }
    }
  }
}

}  // namespace
