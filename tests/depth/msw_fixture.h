// MSW runs as the user makes them (the button, with a stand-in for its
// dialog) and as the computation alone sees them (a collecting output).
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "depth/msw.h"
#include "depth_fixture.h"

class MswButton : public DepthRun {
 protected:
  // The MSW dialog answers with these values and OK (iret 1) or Cancel; it
  // keeps the values it opened with in ::opened. Values are Tcl words.
  void mswdialog(const std::string& iwcode, const std::string& eps, const std::string& minclus,
                 const std::string& ndeg, const std::string& isheet,
                 const std::string& ipltall, int iret = 1) {
    std::ostringstream s;
    s << "proc mswdlg {} {set ::opened [list $::gvResult1 $::gvResult2 $::gvResult3 "
         "$::gvResult4 $::gvResult6 $::gvResult7]; set ::gvResult1 {"
      << iwcode << "}; set ::gvResult2 {" << eps << "}; set ::gvResult3 {" << minclus
      << "}; set ::gvResult4 {" << ndeg << "}; set ::gvResult6 {" << isheet
      << "}; set ::gvResult7 {" << ipltall << "}; set ::gvResult8 " << iret << "}";
    eval(s.str());
  }
  void mswdialog(int iwcode, double eps, int minclus, int ndeg, int isheet, int ipltall,
                 int iret = 1) {
    std::ostringstream e;
    e << eps;
    mswdialog(std::to_string(iwcode), e.str(), std::to_string(minclus), std::to_string(ndeg),
              std::to_string(isheet), std::to_string(ipltall), iret);
  }

  // The section shows distances lo ... hi and depths -1 ... 5; the window
  // title is kept in ::title.
  void view(float lo, float hi) {
    // The test's plot transform again: a redraw sets its own.
    pltsys1.xyppin = 100.0f;
    pltsys1.iplotr = 10;
    pltsys2.xscain = 1.0f;
    pltsys2.yscain = 1.0f;
    pltsys2.xoffin = 0.0f;
    pltsys2.yoffin = 0.0f;
    pscale.xmin = lo;
    pscale.xmax = hi;
    pscale.zmin = -1.0f;
    pscale.zmax = 5.0f;
    eval("proc wm {args} {if {[lindex $args 0] eq \"title\"} {set ::title [lindex $args 2]}}");
    eval("set ::title {}");
  }
  std::string title() { return eval("string trimright $::title"); }
};

// What a run of the computation found.
struct Collect : depth::MswOutput {
  std::vector<depth::MswCluster> clusters;
  std::vector<std::pair<float, float>> singles;
  void individual(float d, float z) override { singles.push_back({d, z}); }
  void cluster(const depth::MswCluster& c) override { clusters.push_back(c); }
};
