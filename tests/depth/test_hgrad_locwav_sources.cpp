// The horizontal-gradient and local-wavenumber buttons find synthetic
// sources: contacts, thin sheets and cylinders magnetised along the Earth's
// field at inclinations 90 and 45 on a profile whose azimuth is not the
// declination, a line mass and the edge of a semi-infinite horizontal sheet
// of density. Each method is run, as the user runs it, on the sources it is
// made for; the solution nearest the source must lie within half a depth of
// it horizontally and 10 % of its depth vertically, with the model's symbol
// and tag, and Locwav's index within 0.3 of the true one.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "accuracy.h"
#include "depth/operations.h"
#include "peak_run.h"
#include "process/redpol.h"
#include "sources.h"

namespace {

// The source: 8.4 below datum, observed 0.6 above it, 0.5 km sampling.
constexpr double kx0 = 47.3;
constexpr double kzs = 8.4;
constexpr double kalt = -0.6;
constexpr double kh = kzs - kalt;
constexpr int kn = 201;
constexpr double kdx = 0.5;
constexpr double kdec = 10.0, kaz = 30.0;

struct Source {
  std::string name;
  int code;               // profile code: 1 magnetic, 2 gravity
  double inc;             // field inclination (magnetic)
  double si;              // true structural index
  double dip;             // true dip (NaN: none)
  const char* target;     // Locwav's model tag for the true index
  std::function<float(double)> field;
  int n = kn;          // samples
  double x0 = kx0;     // its position
};

std::string incname(double inc) { return ", inc " + std::to_string(static_cast<int>(inc)); }

std::vector<Source> magsources(double inc) {
  std::string tail = incname(inc) + ", dec 10, az 30";
  const double nan = std::nan("");
  auto sheet = [inc](double size, double dip) {
    return sources::amplitude(size, sources::sheetphase(inc, kdec, kaz, dip));
  };
  const sources::cd cyl = sources::amplitude(90000.0, sources::cylinderphase(inc, kdec, kaz));
  return {
      {"vertical contact" + tail, 1, inc, 0.0, 90.0, " contact",
       [k = sheet(900.0, 90.0)](double x) { return sources::contact(x, kx0, kh, k); }},
      {"thin sheet, dip 60" + tail, 1, inc, 1.0, 60.0, "   sheet",
       [k = sheet(9000.0, 60.0)](double x) { return sources::dyke(x, kx0, kh, k); }},
      {"horizontal cylinder" + tail, 1, inc, 2.0, nan, "    line",
       [k = cyl](double x) { return sources::cylinder(x, kx0, kh, k); }},
  };
}

std::vector<Source> grvsources() {
  const double nan = std::nan("");
  return {
      {"line mass", 2, 0.0, 1.0, nan, "    line",
       [](double x) { return 12.0f + sources::cylgravity(x, kx0, kh, 20.0); }},
      {"semi-infinite horizontal sheet", 2, 0.0, 0.0, 0.0, "   sheet",
       [](double x) { return 3.0f + sources::halfsheet(x, kx0, kh, 5.0); }},
  };
}

class HgradLocwavSources : public PeakRun {
 protected:
  void load(const Source& s) {
    wsreset();
    if (s.code == 1) {
      magprofile(s.n, kdx, kalt, s.field);
      magxyz.ef(1) = 50000.0f;
      magxyz.ef(2) = static_cast<float>(s.inc);
      magxyz.ef(3) = static_cast<float>(kdec);
    } else {
      grvprofile(s.n, kdx, kalt, s.field);
    }
    magxyz.azmuth = static_cast<float>(kaz);
    view(0.0f, static_cast<float>((s.n - 1) * kdx), -1.0f, 30.0f);
  }

  // The record nearest the source. A solution of two records gives the
  // sheet's dip first and the contact's second: the one of the source's
  // kind is taken.
  static size_t nearest(const std::vector<depth::SolutionRecord>& recs, double x0,
                        bool contact = false) {
    auto miss = [&](size_t i) { return std::hypot(recs[i].s.dist - x0, -recs[i].s.elev - kzs); };
    size_t best = 0;
    for (size_t i = 1; i < recs.size(); ++i)
      if (miss(i) < miss(best)) best = i;
    if (contact && best + 1 < recs.size() && recs[best + 1].s.dist == recs[best].s.dist) ++best;
    return best;
  }

  static void report(const char* method, const Source& s, const depth::Solution& r,
                     bool dip) {
    // Dips only for the sources that have one.
    dip = dip && !std::isnan(s.dip);
    accuracy::report({method, s.name, s.x0, kzs, dip ? s.dip : std::nan(""), r.dist, -r.elev,
                      dip ? r.GMSdip : std::nan(""), r.target});
  }
};

TEST_F(HgradLocwavSources, HgradAccuracyOnContactsAndSheetEdges) {
  struct Case {
    Source s;
    int code;  // the profile analysed: the observed one, or its reduction to the pole
    char symbol;
    const char* target;
    const char* colour;
  };
  // Reducing a step to the pole needs a long profile: 400 km, the contact
  // in its middle.
  Source rtp = magsources(45.0)[0];
  rtp.name += ", reduced to the pole";
  rtp.n = 801;
  rtp.x0 = 197.3;
  rtp.field = [k = sources::amplitude(900.0, sources::sheetphase(45.0, kdec, kaz, 90.0))](
                  double x) { return sources::contact(x, 197.3, kh, k); };
  std::vector<Case> cases = {{magsources(90.0)[0], 1, 'C', " contact", "DarkOrange1"},
                             {rtp, 3, 'C', " contact", "DeepPink"},
                             {grvsources()[1], 2, 'S', "   sheet", "DeepSkyBlue"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s.name);
    load(c.s);
    if (c.code == 3) {
      const int n = c.s.n;
      ASSERT_EQ(process::redpol(magxyz.ef(2), magxyz.ef(3), magxyz.azmuth, 0, n,
                                View1<const float>(magdata.a.v, n),
                                View1<float>(rmagdata.ra.v, n), View1<float>(pgrvdata.pg.v, n)),
                process::redpol_ok);
      switch_.irmag = 1;
    }
    choose(c.code);
    hgraddialog(4, 3);
    callhgraddlg();
    EXPECT_TRUE(boxes().empty());
    std::vector<depth::SolutionRecord> recs = records();
    ASSERT_FALSE(recs.empty());
    const depth::Solution& r = recs[nearest(recs, c.s.x0)].s;
    report("Hgrad", c.s, r, false);
    EXPECT_NEAR(r.dist, c.s.x0, 0.5 * kh);
    EXPECT_NEAR(-r.elev, kzs, 0.1 * kh);
    EXPECT_NEAR(-r.depth, kh, 0.1 * kh);
    EXPECT_STREQ(r.target, c.target);
    EXPECT_STREQ(r.method, "   hgrad");
    // Its symbol, in the profile's colour, where the record puts it.
    bool shown = false;
    for (const Drawn& d : drawn())
      if (d.type == "text" && d.text == std::string(1, c.symbol) && d.fill == c.colour &&
          at(d, r.dist, -r.elev))
        shown = true;
    EXPECT_TRUE(shown);
  }
}

TEST_F(HgradLocwavSources, LocwavAccuracyOnEverySourceType) {
  std::vector<Source> all = magsources(90.0);
  for (const Source& s : magsources(45.0)) all.push_back(s);
  for (const Source& s : grvsources()) all.push_back(s);
  for (const Source& s : all) {
    SCOPED_TRACE(s.name);
    load(s);
    choose(s.code);
    locwavdialog(4, 4, 3);
    calllocwavdlg();
    std::vector<depth::SolutionRecord> recs = records();
    ASSERT_FALSE(recs.empty());
    const depth::Solution& r = recs[nearest(recs, s.x0, s.si < 0.5 + (s.code == 2 ? -1 : 0))].s;
    report("Locwav", s, r, true);
    EXPECT_NEAR(r.dist, s.x0, 0.5 * kh);
    EXPECT_NEAR(-r.elev, kzs, 0.1 * kh);
    EXPECT_NEAR(-r.depth, kh, 0.1 * kh);
    EXPECT_NEAR(r.si, s.si, 0.3);
    EXPECT_STREQ(r.target, s.target);
    EXPECT_STREQ(r.method, "  locwav");
    // Magnetic contacts and sheets: their dip from the phases at the centre.
    if (s.code == 1 && !std::isnan(s.dip)) {
      EXPECT_NEAR(r.GMSdip, s.dip, 5.0);
    }
    // A vertical contact's anomaly is 2 k F (1 - cos^2 I sin^2 (A - D)) log w
    // for a susceptibility contrast k: its contact record recovers k.
    if (s.code == 1 && s.si == 0.0) {
      const double rad = M_PI / 180.0;
      const double c = 1.0 - std::pow(std::cos(s.inc * rad) * std::sin((kaz - kdec) * rad), 2);
      const double k = 900.0 / (2.0 * 50000.0 * c);
      EXPECT_NEAR(r.physprop, k, 0.05 * k);
    }
    // Its label at the record: the index's units and tenths, truncated.
    std::string label;
    for (const Drawn& d : drawn())
      if (d.type == "text" && at(d, r.dist, -r.elev)) label = d.text;
    ASSERT_EQ(label.size(), 2u);
    // Truncation: the shown value lies between the index and zero, within a
    // tenth (and the record's rounding to hundredths).
    double shown = label[0] == '-' ? -0.1 * (label[1] - '0')
                                   : (label[0] - '0') + 0.1 * (label[1] - '0');
    EXPECT_LE(std::fabs(shown), std::fabs(r.si) + 0.005);
    EXPECT_GT(std::fabs(shown) + 0.1, std::fabs(r.si) - 0.005);
  }
}

}  // namespace
