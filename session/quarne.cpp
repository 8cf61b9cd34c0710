// The start-up routine. The inputs are all read and checked before anything
// is written, so that a refused input leaves no file behind and the user can
// answer the start-up dialog again.
#include "session/quarne.h"

#include <tcl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "dialog/dialog.h"
#include "plot/display.h"
#include "plot/pen.h"
#include "session/depfiles.h"
#include "session/namepd.h"
#include "session/startprof.h"
#include "view/view.h"
#include "workspace/field.h"
#include "workspace/workspace.h"

namespace {

// The first display: pen 400 is the magnetic colour, 300 the gravity colour;
// every sample carries symbol 2.
constexpr int ksymbol = 2;

// The profile window over the view, scaled to the range lo ... hi.
void window(int iview, float lo, float hi) {
  float top = hi;
  dplot(iview, pscale.xmin, pscale.xmax, lo, top);
}

// Draws the profiles present (imag, igrv) and sets pscale and the mean
// interval delx of model from them; gz is the gravity altitude range. Then
// the full view is saved for Reset and the section window drawn with the
// observation altitudes.
void firstplot(const gzrange& gz) {
  const int n = magdata.n;
  const int ng = grvdata.ng;
  const bool mag = switch_.imag > 0;
  const bool grv = switch_.igrv > 0;
  if (mag && !grv) {
    pscale.xmin = magdata.x(1);
    pscale.xmax = magdata.x(n);
    model.delx = (pscale.xmax - pscale.xmin) / static_cast<float>(n - 1);
    window(kviewprofile, magdata.amin, magdata.amax);
    curv(magdata.x.data(), magdata.a.data(), n, kmagpen, ksymbol);
  } else if (mag && grv) {
    pscale.zmin = std::min(gz.gzmin, pscale.zmin);
    pscale.zmax = std::max(gz.gzmax, pscale.zmax);
    pscale.xmin = std::min(grvdata.gx(1), magdata.x(1));
    pscale.xmax = std::max(grvdata.gx(ng), magdata.x(n));
    model.delx = (pscale.xmax - pscale.xmin) / static_cast<float>(ng - 1);
    window(kviewprofile, grvdata.gmin, grvdata.gmax);
    curv(grvdata.gx.data(), grvdata.g.data(), ng, kgrvpen, ksymbol);
    // The magnetic profile scaled into the same window.
    window(kviewcurve, magdata.amin, magdata.amax);
    curv(magdata.x.data(), magdata.a.data(), n, kmagpen, ksymbol);
  } else if (grv) {
    pscale.zmin = gz.gzmin;
    pscale.zmax = gz.gzmax;
    pscale.xmin = grvdata.gx(1);
    pscale.xmax = grvdata.gx(ng);
    model.delx = (pscale.xmax - pscale.xmin) / static_cast<float>(ng - 1);
    window(kviewprofile, grvdata.gmin, grvdata.gmax);
    curv(grvdata.gx.data(), grvdata.g.data(), ng, kgrvpen, ksymbol);
  }

  saveview();  // the full view, for Reset

  // The section window; its set-up computes the section bottom zmax.
  dplot(kviewmodel, pscale.xmin, pscale.xmax, pscale.zmin, pscale.zmax);
  if (mag) curv(magdata.x.data(), magdata.z.data(), n, kmagpen, ksymbol);
  if (grv) curv(grvdata.gx.data(), grvdata.gz.data(), ng, kgrvpen, ksymbol);
  rescale();
}

}  // namespace

namespace {

// Canvas width and height for the codes 10 ... 15.
struct canvassize {
  int nhor, nvert;
};
constexpr canvassize sizes[6] = {{640, 480},  {800, 600},  {1024, 768},
                                 {1152, 864}, {1280, 960}, {1600, 1200}};

// Leaves the workspace as at program start and asks for the dialog again.
int retry() {
  wsreset();
  return kquarneretry;
}

}  // namespace

void filetitle() {
  static const char head[] = "Quarne - ";
  constexpr int lhead = sizeof head - 1;
  char title[79];
  std::memcpy(title, head, lhead);
  fieldcopy(title + lhead, 79 - lhead, prmfile.file0, 80);
  gvretitledlg(title, lhead + fieldlen(title + lhead, 79 - lhead));
}

int quarne(const char (&file1)[80], int iplotr, const char (&file2)[80],
           const char (&file3)[80], float startx, float delx, int nobs, float magalt,
           float grvalt, char ans) {
  print.isoln = 0;

  int status = namepd(file1);
  if (status == knamepdopen) {
    char name[81];
    fieldtext(name, file1, 80);
    startmsg("Cannot open the command file %s.", name);
    return retry();
  }
  if (status == knamepderror) {
    startmsg("There is an error in the command file.");
    Tcl_Exit(0);
  }
  plot.vex = parms1.vex;
  fieldcopy(model.ifile, 80, parms1.mfile, 56);

  int code = iplotr < 0 ? -iplotr : iplotr;
  if (iplotr < -15 || iplotr > 15 || code < 10) {
    std::fputs("invalid iplotr\n", stderr);
    Tcl_Exit(0);
  }
  boxcol.iplotr = iplotr;
  boxcol.nhor = sizes[code - 10].nhor;
  boxcol.nvert = sizes[code - 10].nvert;

  model.iopn = 0;
  boxcol.icolor = 500;
  boxcol.icsw = 1;

  // The mode selects the files read as well as the dummy profiles.
  char mode = static_cast<char>(std::tolower(static_cast<unsigned char>(ans)));
  gzrange gz{0.0f, 0.0f};
  if (fieldblank(parms1.hfile, 56)) fieldcopy(parms1.hfile, 56, file2, 80);
  if (!fieldblank(parms1.hfile, 56) && mode != 'g' && !readmagfile(parms1.hfile)) return retry();
  if (fieldblank(parms1.grfile, 56)) fieldcopy(parms1.grfile, 56, file3, 80);
  if (!fieldblank(parms1.grfile, 56) && mode != 'm' && !readgrvfile(parms1.grfile, gz))
    return retry();
  if (switch_.imag == 0 && switch_.igrv == 0 &&
      !dummyprofiles(startx, delx, nobs, magalt, grvalt, ans, gz))
    return retry();

  if (!opendepfiles())
    startmsg("Cannot create quarne.dep and quarne.log in the working directory; depth "
             "solutions cannot be saved in this run.");

  firstplot(gz);

  fieldclear(switch_.gfile, 80);
  fieldclear(switch_.sfile, 80);
  model.ibod = 0;

  if (!fieldblank(file1, 80))
    fieldcopy(prmfile.file0, 80, file1, 80);
  else if (!fieldblank(file2, 80))
    fieldcopy(prmfile.file0, 80, file2, 80);
  else if (!fieldblank(file3, 80))
    fieldcopy(prmfile.file0, 80, file3, 80);
  else
    fieldclear(prmfile.file0, 80);
  filetitle();
  return kquarnedone;
}
