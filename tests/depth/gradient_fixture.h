// Runs of the extended Euler and analytic-signal buttons as the user makes
// them, without a display: the dialog stand-ins answer as the test says,
// and the letters and dip lines they drew are matched with their records.
#pragma once
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "depth/operations.h"
#include "depth_fixture.h"

class GradientRun : public DepthRun {
 protected:
  void SetUp() override {
    DepthRun::SetUp();
    eval("set ::dialogs 0");
  }

  // A section from 0 to 100 km and -2 to 20 km deep on a 640 x 480 canvas,
  // so that the redraw after a run is that of a real display.
  void view(float xmin = 0.0f, float xmax = 100.0f) {
    pscale = {xmin, xmax, -2.0f, 20.0f};
    boxcol.iplotr = 10;
    boxcol.nhor = 640;
    boxcol.nvert = 480;
  }

  // The Earth's field of the magnetic profile and its azimuth.
  static void field(float inc, float dec, float az, float strength = 50000.0f) {
    magxyz.ef(1) = strength;
    magxyz.ef(2) = inc;
    magxyz.ef(3) = dec;
    magxyz.azmuth = az;
  }

  // The extended Euler dialog answers (isheet, iwin, errmax, radius,
  // minclus, ipltall) and OK, or Cancel with iret 0; ::opened keeps what it
  // opened with.
  void exteuldialog(int isheet, int iwin, double errmax, double radius, int minclus,
                    int ipltall, int iret = 1) {
    std::ostringstream s;
    s << "proc exteuldlg {} {incr ::dialogs; set ::opened [list $::gvResult1 $::gvResult2 "
         "$::gvResult3 $::gvResult4 $::gvResult5 $::gvResult6]; "
      << "set ::gvResult1 {" << isheet << "}; set ::gvResult2 {" << iwin
      << "}; set ::gvResult3 {" << errmax << "}; set ::gvResult4 {" << radius
      << "}; set ::gvResult5 {" << minclus << "}; set ::gvResult6 {" << ipltall
      << "}; set ::gvResult7 " << iret << "}";
    eval(s.str());
  }
  // The same with the answers as texts (what a user may type).
  void exteultexts(const std::vector<std::string>& v, int iret = 1) {
    std::string s = "proc exteuldlg {} {incr ::dialogs; ";
    for (size_t i = 0; i < v.size(); ++i)
      s += "set ::gvResult" + std::to_string(i + 1) + " {" + v[i] + "}; ";
    s += "set ::gvResult7 " + std::to_string(iret) + "}";
    eval(s);
  }

  // The analytic-signal dialog answers (mdim, isheet, window text, thresh).
  void ansigdialog(int mdim, int isheet, const std::string& iwin, const std::string& thresh,
                   int iret = 1) {
    std::ostringstream s;
    s << "proc ansigdlg {} {incr ::dialogs; set ::opened [list $::gvResult1 $::gvResult2 "
         "$::gvResult3 $::gvResult4]; "
      << "set ::gvResult1 {" << mdim << "}; set ::gvResult3 {" << isheet
      << "}; set ::gvResult2 {" << iwin << "}; set ::gvResult4 {" << thresh
      << "}; set ::gvResult5 " << iret << "}";
    eval(s.str());
  }

  // Line items drawn so far in the colour fill, dashed (a curve's segments)
  // or solid (dip lines, frames).
  int linecount(const std::string& fill, bool dashed) {
    return std::stoi(eval("set k 0; foreach it $::items { if {[lrange $it 0 1] ne {create line}} "
                          "continue; set i [lsearch -glob $it -*]; set o [lrange $it $i end]; "
                          "if {[dict get $o -fill] eq {" + fill + "} && [dict exists $o -dash] == " +
                          (dashed ? "1" : "0") + "} {incr k} }; set k"));
  }

  // A solution: its record and the letter drawn for it.
  struct Found {
    depth::SolutionRecord r;
    Drawn letter;
    double miss = 0;  // distance from the true source in the section
  };

  // The run's letters (one-character texts in the order drawn), matched
  // with the records in file order; the other items go to `others`.
  std::vector<Found> found(double x0, double zs, std::vector<Drawn>* others = nullptr) {
    std::vector<depth::SolutionRecord> recs = records();
    std::vector<Drawn> items = drawn();
    std::vector<Drawn> letters;
    for (const Drawn& d : items) {
      if (d.type == "text" && d.text.size() == 1 && std::string("PSC").find(d.text) != std::string::npos)
        letters.push_back(d);
      else if (others)
        others->push_back(d);
    }
    EXPECT_EQ(recs.size(), letters.size());
    std::vector<Found> out;
    for (size_t i = 0; i < recs.size() && i < letters.size(); ++i) {
      const depth::Solution& s = recs[i].s;
      out.push_back({recs[i], letters[i], std::hypot(s.dist - x0, -s.elev - zs)});
    }
    return out;
  }

  static const Found* nearest(const std::vector<Found>& f) {
    const Found* best = nullptr;
    for (const Found& x : f)
      if (!best || x.miss < best->miss) best = &x;
    return best;
  }
};
