// Swap button: the observed and calculated profiles change places, after a
// second press of the button confirms it.
#include <cstring>

#include "dialog/dialog.h"
#include "process/operations.h"
#include "process/viewrange.h"
#include "view/view.h"
#include "workspace/workspace.h"

namespace {

constexpr int ktitle = 79;

// Exchanges observed and calculated values and gives the observed profile
// its new ranges.
void exchange(int n, const float* x, FArray<float, maxpts>& obs, FArray<float, maxpts>& calc,
              float& vmin, float& vmax, float& vminsav, float& vmaxsav) {
  for (int i = 1; i <= n; ++i) {
    const float v = calc(i);
    calc(i) = obs(i);
    obs(i) = v;
  }
  viewrange(x, obs.data(), n, vmin, vmax, vminsav, vmaxsav);
}

}  // namespace

void callswapdlg() {
  if (calc1.icalc < 1) {
    infobox("no calculated profiles to swap with observed profiles");
    return;
  }
  char title[ktitle];
  const char* ask = "Quarne - click on swap again to swap observed and calculated profiles";
  std::memset(title, ' ', ktitle);
  std::memcpy(title, ask, std::strlen(ask));
  gvretitledlg(title, ktitle);

  int ix = 0, iy = 0;
  gvswapdlg(ix, iy);
  // A click on the canvas instead; or the calculated profiles went meanwhile.
  if (iy != -1 || calc1.icalc < 1) return;

  if (switch_.igrv > 0)
    exchange(grvdata.ng, grvdata.gx.data(), grvdata.g, calc1.gc, grvdata.gmin, grvdata.gmax,
             save.gminsav, save.gmaxsav);
  if (switch_.imag > 0)
    exchange(magdata.n, magdata.x.data(), magdata.a, calc1.hc, magdata.amin, magdata.amax,
             save.aminsav, save.amaxsav);
  // The derived profiles belonged to the profiles that left.
  switch_.irmag = 0;
  switch_.ipmag = 0;
  switch_.ipgrv = 0;
  switch_.icont = 0;
  calc1.icalc = 3 - calc1.icalc;
  clear();
  gvretitledlg("Quarne");
}
