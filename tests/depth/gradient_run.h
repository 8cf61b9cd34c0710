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

class GradientRun : public DepthRun {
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

  // The view: the distances x0 ... x1 and the section from zmin down.
  void view(float x0, float x1, float zmin, float zmax) {
    pscale.xmin = x0;
    pscale.xmax = x1;
    pscale.zmin = zmin;
    pscale.zmax = zmax;
    plot.vex = 1.0f;
  }

  // Whether a drawn item's first point is at user point (x, y) in the
  // section transform the run left in force, to a pixel.
  static bool at(const Drawn& d, float x, float y) {
    return d.xy.size() >= 2 && std::abs(d.xy[0] - pixelx(x)) <= 1.0 &&
           std::abs(d.xy[1] - pixely(y)) <= 1.0;
  }

  static std::string quote(const std::string& s) { return "{" + s + "}"; }
};
