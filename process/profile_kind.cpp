/*
 * Resolves a selection code to a view of the workspace: the pointers lead into the workspace's own
 * arrays, so writing through them changes the profile itself. Count, flags and range are taken at
 * the call, so a caller must ask again after these change.
 */
#include "process/profile_kind.h"

#include "workspace/workspace.h"

namespace {

ProfileKind onmagnetic(float* values, int flag, int pen, float vmin, float vmax) {
  return {values, magdata.x.data(), magdata.z.data(), magdata.n, flag, switch_.imag, pen,
          vmin, vmax};
}

ProfileKind ongravity(float* values, int flag, int pen, float vmin, float vmax) {
  return {values, grvdata.gx.data(), grvdata.gz.data(), grvdata.ng, flag, switch_.igrv, pen,
          vmin, vmax};
}

}  // namespace

bool profilekind(int code, ProfileKind& k) {
  switch (code) {
    case 1:
      k = onmagnetic(magdata.a.data(), switch_.imag, 400, magdata.amin, magdata.amax);
      return true;
    case 2:
      k = ongravity(grvdata.g.data(), switch_.igrv, 300, grvdata.gmin, grvdata.gmax);
      return true;
    case 3:
      k = onmagnetic(rmagdata.ra.data(), switch_.irmag, 500, rmagdata.rmin, rmagdata.rmax);
      return true;
    case 4:
      k = ongravity(pmagdata.pm.data(), switch_.ipmag, 600, pmagdata.pmmin, pmagdata.pmmax);
      return true;
    case 5:
      k = onmagnetic(pgrvdata.pg.data(), switch_.ipgrv, 100, pgrvdata.pgmin, pgrvdata.pgmax);
      return true;
    case 6: {
      // icont holds the code the continuation was made from, so it serves both as flag and as
      // choice of positions: 4 gives the gravity ones, as does 0.
      const int c = switch_.icont;
      const bool mag = c == 1 || c == 3 || c == 5;
      k = mag ? onmagnetic(contdata.co.data(), c, 200, contdata.comin, contdata.comax)
              : ongravity(contdata.co.data(), c, 200, contdata.comin, contdata.comax);
      // Replaces the observed profile's count with the number of samples stored in co.
      k.count = contdata.nco;
      return true;
    }
    default:
      return false;
  }
}
