// Runs of the horizontal-gradient and local-wavenumber buttons without a
// display: their dialogs answer as the test says (and keep what they opened
// with), the view spans the profile, and drawn items are compared with the
// transform the run left.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "depth_fixture.h"
#include "plot/pixel.h"
#include "workspace/workspace.h"

class PeakRun : public DepthRun {
 protected:
  // The Hgrad dialog: "Plot curves?" (3 yes, 4 no), the window field as
  // typed (a blank keeps the last length) and OK (1) or Cancel (0).
  void hgraddialog(const std::string& mdim, const std::string& iwin, int ok = 1) {
    eval("proc hgraddlg {} {set ::opened [list $::gvResult1 $::gvResult2]; set ::gvResult1 " +
         quote(mdim) + "; set ::gvResult2 " + quote(iwin) + "; set ::gvResult5 " +
         std::to_string(ok) + "}");
  }
  void hgraddialog(int mdim, int iwin, int ok = 1) {
    hgraddialog(std::to_string(mdim), std::to_string(iwin), ok);
  }

  // The Locwav dialog: wavenumber curve, depth curve (3 yes, 4 no), window.
  void locwavdialog(const std::string& mdim, const std::string& ndim, const std::string& iwin,
                    int ok = 1) {
    eval("proc locwavdlg {} {set ::opened [list $::gvResult1 $::gvResult2 $::gvResult3]; "
         "set ::gvResult1 " + quote(mdim) + "; set ::gvResult2 " + quote(ndim) +
         "; set ::gvResult3 " + quote(iwin) + "; set ::gvResult5 " + std::to_string(ok) + "}");
  }
  void locwavdialog(int mdim, int ndim, int iwin, int ok = 1) {
    locwavdialog(std::to_string(mdim), std::to_string(ndim), std::to_string(iwin), ok);
  }

  // The field-parameters dialog answers with these values and OK or Cancel,
  // counting how often it was shown.
  void magparms(double f, double inc, double dec, double az, int ok = 1) {
    std::ostringstream s;
    s << "proc magparmsdlg {} {incr ::magparms; set ::gvResult1 " << f << "; set ::gvResult2 "
      << inc << "; set ::gvResult3 " << dec << "; set ::gvResult4 " << az
      << "; set ::gvResult5 " << ok << "}";
    eval(s.str());
    eval("set ::magparms 0");
  }

  // The view: the distances x0 ... x1 and the section from zmin down to
  // zmax. The run leaves the bottom the section's shape gives.
  void view(float x0, float x1, float zmin, float zmax) {
    pscale.xmin = x0;
    pscale.xmax = x1;
    pscale.zmin = zmin;
    pscale.zmax = zmax;
    depthrange = zmax - zmin;
    plot.vex = 1.0f;
  }
  float depthrange = 0;  // of the section when the run started

  // Dashed segments of a curve drawn in colour.
  static int dashed(const std::vector<Drawn>& items, const std::string& colour) {
    int k = 0;
    for (const Drawn& d : items)
      if (d.type == "line" && d.fill == colour && !d.dash.empty()) ++k;
    return k;
  }

  // Whether a drawn item's first point is at user point (x, y) in the
  // section transform the run left in force, to a pixel.
  static bool at(const Drawn& d, float x, float y) {
    return d.xy.size() >= 2 && std::abs(d.xy[0] - pixelx(x)) <= 1.0 &&
           std::abs(d.xy[1] - pixely(y)) <= 1.0;
  }

  static std::string quote(const std::string& s) { return "{" + s + "}"; }

  // The records gfortran writes for these solutions with the record format
  // (the oracle reads them list-directed, every real to its last bit).
  std::vector<std::string> gfortran(const std::vector<depth::Solution>& sols) {
    {
      std::ofstream f("oracle_cases.txt");
      char buf[512];
      for (const depth::Solution& s : sols) {
        std::snprintf(buf, sizeof buf,
                      "%.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g %d '%s' '%s' '%s'\n",
                      s.X, s.Y, s.dist, s.elev, s.depth, s.function, s.OMstrike, s.OMdip,
                      s.GMSdip, s.physprop, s.si, s.index, s.method, s.source, s.target);
        f << buf;
      }
    }
    std::string cmd = std::string(QUARNE_DEPTH_REFS) + "/record_oracle oracle_cases.txt oracle_ref.txt";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return lines("oracle_ref.txt");
  }
};
