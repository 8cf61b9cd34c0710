// Autocorrelation depths through the Autocor button: analytic sources
// against an independent double-precision calculation and the truth, the
// window pairs and their edge cases, the records against gfortran, and
// input the run must refuse or survive.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "accuracy.h"
#include "autocor_reference.h"
#include "depth/autocor.h"
#include "depth/operations.h"
#include "depth_fixture.h"
#include "sources.h"

namespace {

// 256 samples 0.5 km apart observed 0.5 km above datum; the source 3 km
// below the observation level, between two samples.
constexpr int kn = 256;
constexpr double kdx = 0.5;
constexpr double kalt = -0.5;
constexpr double kx0 = 64.2;
constexpr double kh = 3.0;
constexpr double kzs = kh + kalt;  // below datum

class Autocor : public DepthRun {
 protected:
  // The dialog answers with these values and OK (1) or Cancel; it keeps the
  // values it opened with in ::opened.
  void dialog(const std::string& n1, const std::string& n2, const std::string& e1,
              const std::string& e2, const std::string& isub, const std::string& plot,
              int iret = 1) {
    std::ostringstream s;
    s << "proc autocordlg {} {set ::opened [list $::gvResult1 $::gvResult2 $::gvResult3 "
         "$::gvResult4 $::gvResult5 $::gvResult6]; "
      << "set ::gvResult1 {" << n1 << "}; set ::gvResult2 {" << n2 << "}; set ::gvResult3 {"
      << e1 << "}; set ::gvResult4 {" << e2 << "}; set ::gvResult5 {" << isub
      << "}; set ::gvResult6 {" << plot << "}; set ::gvResult7 " << iret << "}";
    eval(s.str());
  }
  void dialog(int n1, int n2, double e1, double e2, int isub, int plot, int iret = 1) {
    dialog(std::to_string(n1), std::to_string(n2), num(e1), num(e2), std::to_string(isub),
           std::to_string(plot), iret);
  }
  static std::string num(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.9g", v);
    return b;
  }

  void run(int n1, int n2, double e1, double e2, int isub, int plot) {
    choose(1);
    dialog(n1, n2, e1, e2, isub, plot);
    callautocordlg();
  }

  // The magnetic profile as the reference takes it.
  static autocorref::Profile refprofile() {
    autocorref::Profile p;
    for (int i = 1; i <= magdata.n; ++i) {
      p.x.push_back(magdata.x(i));
      p.z.push_back(magdata.z(i));
      p.a.push_back(magdata.a(i));
    }
    return p;
  }

  std::vector<depth::SolutionRecord> kind(const std::vector<depth::SolutionRecord>& all,
                                          const char* target) {
    std::vector<depth::SolutionRecord> out;
    for (const auto& r : all)
      if (std::string(r.s.target) == target) out.push_back(r);
    return out;
  }
};

double median(std::vector<double> v) {
  if (v.empty()) return std::numeric_limits<double>::quiet_NaN();
  std::sort(v.begin(), v.end());
  size_t k = v.size() / 2;
  return v.size() % 2 ? v[k] : 0.5 * (v[k - 1] + v[k]);
}

// ---- analytic sources ----------------------------------------------------

struct Source {
  const char* name;
  double inc;  // field inclination (vertical source, profile across strike)
  std::function<float(double)> field;
};

// A vertical source seen across its strike has the phase 2 I - 180 degrees
// of its complex amplitude.
sources::cd phase(double inc) { return sources::amplitude(1.0, 2.0 * inc - 180.0); }

std::vector<Source> sourcecases() {
  std::vector<Source> out;
  for (double inc : {60.0, 30.0}) {
    sources::cd c = phase(inc);
    out.push_back({"thin sheet", inc,
                   [c](double x) { return sources::dyke(x, kx0, kh, c * 3000.0); }});
    out.push_back({"vertical contact", inc,
                   [c](double x) { return sources::contact(x, kx0, kh, c * 500.0); }});
  }
  return out;
}


// The crossings of one kind near the source, as (distance, depth below
// datum).
struct Near {
  std::vector<double> x, z;
};
Near near(const std::vector<depth::SolutionRecord>& recs, const char* target) {
  Near n;
  for (const auto& r : recs)
    if (std::string(r.s.target) == target && std::fabs(r.s.dist - kx0) < 2 * kh) {
      n.x.push_back(r.s.dist);
      n.z.push_back(-r.s.elev);
    }
  return n;
}
Near near(const std::vector<autocorref::Cross>& cs) {
  Near n;
  for (const auto& c : cs)
    if (std::fabs(c.x - kx0) < 2 * kh) {
      n.x.push_back(c.x);
      n.z.push_back(c.depth);
    }
  return n;
}
double mean(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return v.empty() ? std::numeric_limits<double>::quiet_NaN() : s / v.size();
}

// Distance in the section from (x, z) to the nearest crossing of the list,
// horizontal and vertical parts of the nearest.
struct Gap {
  double dx = 1e9, dz = 1e9;
};
Gap nearest(double x, double z, const Near& list) {
  Gap g;
  double best = 1e18;
  for (size_t k = 0; k < list.x.size(); ++k) {
    double dx = list.x[k] - x, dz = list.z[k] - z;
    if (dx * dx + dz * dz < best) {
      best = dx * dx + dz * dz;
      g = {std::fabs(dx), std::fabs(dz)};
    }
  }
  return g;
}

// The final estimates near each source against the same run computed in
// double precision, and against the truth.
//
// The contact is ill-conditioned for the method: its field does not die
// away, the record's extension by prediction carries it across the gap, and
// a relative change of 1e-7 in the values moves the double-precision depths
// by a few percent; hence the wider tolerance against the double-precision
// run. Single precision also brings crossings the other run lacks: two
// windows giving the same depth to the record's three decimals cross there.
//
// Against the truth the method is biased as it stands: the contact-like
// (primary) depth of a contact is about 1.6 times the depth below the
// observation level, the sheet-like (secondary) depth of a thin sheet about
// 1.4 times; the secondary crossings sit off the source by up to half its
// depth, on the side its inclination gives, in the double-precision run too.
TEST_F(Autocor, AccuracyAnalyticSources) {
  for (const Source& s : sourcecases()) {
    const bool contact = std::string(s.name) == "vertical contact";
    SCOPED_TRACE(std::string(s.name) + " inc " + std::to_string(s.inc));
    wsreset();
    magprofile(kn, kdx, kalt, s.field);
    run(7, 29, 1.0, 1.0, 1, 0);
    const auto recs = records();
    const autocorref::Run ref = autocorref::run(refprofile(), 1, 7, 29, 1.0, 1.0);
    for (bool primary : {true, false}) {
      const char* tag = primary ? " primary" : " secndry";
      SCOPED_TRACE(tag);
      Near mine = near(recs, tag), theirs = near(primary ? ref.prim : ref.sec);
      ASSERT_FALSE(theirs.x.empty());
      ASSERT_GE(mine.x.size(), theirs.x.size());
      const double xfound = mean(mine.x), zfound = median(mine.z);
      const double zref = median(theirs.z);
      EXPECT_NEAR(zfound, zref, (contact ? 0.10 : 0.01) * (zref - kalt));
      EXPECT_NEAR(xfound, mean(theirs.x), 0.25 * kh);
      EXPECT_NEAR(xfound, kx0, (primary ? 0.1 : 0.6) * kh);
      if (!contact && primary) {
        // Well conditioned: each crossing of the double-precision run is
        // found again.
        for (size_t k = 0; k < theirs.x.size(); ++k) {
          Gap g = nearest(theirs.x[k], theirs.z[k], mine);
          EXPECT_LT(g.dx, 0.3 * kdx) << theirs.x[k];
          EXPECT_LT(g.dz, 0.01 * kh) << theirs.x[k];
        }
      }
      // The solution kind meant for the source, and its bias.
      const double ratio = (zfound - kalt) / kh;
      if (contact && primary) {
        EXPECT_GT(ratio, 1.4);
        EXPECT_LT(ratio, 1.8);
      }
      if (!contact && !primary) {
        EXPECT_GT(ratio, 1.3);
        EXPECT_LT(ratio, 1.5);
      }
      accuracy::report({"Autocor",
                        std::string(s.name) + ", inc " + std::to_string(int(s.inc)) +
                            (primary ? ", primary" : ", secondary"),
                        kx0, kzs, std::nan(""), xfound, zfound, std::nan(""), tag});
    }
  }
}

}  // namespace
