// Spline button: resamples the present observed profiles onto even grids of
// the same number of samples and shows the new intervals in the title.
#include <cstring>

#include "fortran/format.h"
#include "dialog/dialog.h"
#include "view/view.h"
#include "process/operations.h"
#include "process/resample.h"
#include "workspace/field.h"
#include "workspace/workspace.h"

namespace {

constexpr int ltitle = 83;

// Positions that cannot be resampled; nothing has changed yet when this shows.
bool refused(const FArray<float, maxpts>& x, int n, const char* message) {
  if (n < 2 || process::resample_check(View1<const float>(x.v, maxpts), n) ==
                   process::resample_ok)
    return false;
  infobox(message);
  return true;
}

// Resamples one profile with its map coordinates; its interval, 0 when a
// single sample leaves nothing to resample.
float resampled(FArray<float, maxpts>& x, FArray<float, maxpts>& z, FArray<float, maxpts>& f,
                FArray<float, maxpts>& d, FArray<float, maxpts>& e, FArray<float, maxpts>& nn,
                int n) {
  float dx = 0.0f;
  if (n >= 2) process::resample(x, z, f, d, e, nn, n, dx);
  return dx;
}

void title(float mdx, float gdx) {
  static const fortran::Format both(
      "('Quarne - magnetic sample interval =',1P,G11.3,' gravity sample interval =',1P,G11.3)");
  static const fortran::Format gravity("('Quarne - gravity sample interval =',1P,G11.3)");
  static const fortran::Format magnetic("('Quarne - magnetic sample interval =',1P,G11.3)");
  char text[ltitle + 1] = "Quarne - no resampling required";
  if (mdx != 0.0f && gdx != 0.0f)
    fortran::fortran_sprintf(text, sizeof text, both, mdx, gdx);
  else if (gdx != 0.0f)
    fortran::fortran_sprintf(text, sizeof text, gravity, gdx);
  else if (mdx != 0.0f)
    fortran::fortran_sprintf(text, sizeof text, magnetic, mdx);
  gvretitledlg(text, fieldlen(text, ltitle));
}

}  // namespace

void callsplinedlg() {
  const bool grav = switch_.igrv > 0;
  const bool mag = switch_.imag > 0;
  if (grav && refused(grvdata.gx, grvdata.ng,
                      "The gravity profile cannot be resampled: its positions are not "
                      "monotonic."))
    return;
  if (mag && refused(magdata.x, magdata.n,
                     "The magnetic profile cannot be resampled: its positions are not "
                     "monotonic."))
    return;

  float gdx = 0.0f, mdx = 0.0f;
  if (grav) {
    gdx = resampled(grvdata.gx, grvdata.gz, grvdata.g, coords.dg, coords.xg, coords.yg,
                    grvdata.ng);
    clear();
    switch_.igrv = 1;
  }
  if (mag) {
    mdx = resampled(magdata.x, magdata.z, magdata.a, coords.dm, coords.xm, coords.ym,
                    magdata.n);
    clear();
    switch_.imag = 1;
  }
  title(mdx, gdx);
}
