// planar (self-intersection of a body's polygon) and ckmodl.
#include <algorithm>
#include <cmath>

#include "model/bodylist.h"
#include "model/calc.h"
#include "dialog/dialog.h"
#include "workspace/workspace.h"

namespace {

// One edge: its start, slope and tolerance box.
struct Edge {
  float x, z, m;
  float xlo, xhi, zlo, zhi;
  Edge(float xa, float za, float xb, float zb) : x(xa), z(za) {
    const float dx = xb - xa, dz = zb - za;
    // The tolerance grows with the edge: dx 3 and dz 4 give about 7e-6. The constant keeps it
    // above zero for an edge of no length.
    const float t = (std::fabs(dx) + std::fabs(dz)) * 1.0e-6f + 1.0e-10f;
    // A vertical edge gets a steep finite slope instead of a division by zero: dx 0 and dz 5 give
    // about 1e6.
    m = dz / (std::fabs(dx) < t ? t : dx);
    xlo = std::min(xa, xb) - t;
    xhi = std::max(xa, xb) + t;
    zlo = std::min(za, zb) - t;
    zhi = std::max(za, zb) + t;
  }
  bool holds(float px, float pz) const {
    return px >= xlo && px <= xhi && pz >= zlo && pz <= zhi;
  }
};

}  // namespace

// Tests each pair of edges that share no corner. On false, lint holds the numbers of the first two
// found crossing; on true it is unchanged.
bool planar(int n, View1<const float> x, View1<const float> z, View1<const int> lookup,
            FArray<int, 2>& lint) {
  if (n == 3) return true;
  auto edge = [&](int i) {
    const int a = lookup(i), b = lookup(i == n ? 1 : i + 1);
    return Edge(x(a), z(a), x(b), z(b));
  };
  for (int i = 1; i <= n - 2; ++i) {
    const Edge e1 = edge(i);
    // Edge n ends at the corner where edge 1 starts, so that pair is left out. With n 4 the pairs
    // are 1-3 and 2-4.
    const int last = i == 1 ? n - 1 : n;
    for (int j = i + 2; j <= last; ++j) {
      const Edge e2 = edge(j);
      // Near-equal slopes are passed over, which also keeps the divisor below away from zero.
      if (std::fabs(e1.m - e2.m) < 1.0e-6f) continue;
      // Equates the two lines: (0,0)-(2,2) and (0,2)-(2,0) have slopes 1 and -1, giving px = 2/2 =
      // 1 and pz = 1, inside both boxes.
      const float px = (e1.x * e1.m - e2.x * e2.m + e2.z - e1.z) / (e1.m - e2.m);
      const float pz = e1.z + e1.m * (px - e1.x);
      if (e1.holds(px, pz) && e2.holds(px, pz)) {
        lint(1) = i;
        lint(2) = j;
        return false;
      }
    }
  }
  return true;
}

// ierr is set on a bad body but not cleared here, so the caller must zero it first. The loop runs
// on, giving one message per invalid body.
void ckmodl(int ifun, int, View1<const float>, View1<const float>, int& ierr) {
  if (ifun != 2) return;
  const View1<const float> x(model1.xb.v, maxcor), z(model1.zb.v, maxcor);
  for (int j = 1; j <= model.nbod; ++j) {
    const View1<const int> list = bodylist(j);
    FArray<int, 2> lint{};
    if (!planar(list.n, x, z, list, lint)) {
      ierr = 1;
      infobox("error: invalid body");
    }
  }
}
