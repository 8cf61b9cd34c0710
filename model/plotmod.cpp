// plotmod: corners, bodies and the body being entered.
#include "model/plotmod.h"

#include <cstdio>

#include "plot/page.h"
#include "plot/text.h"
#include "workspace/workspace.h"

namespace {

constexpr int kdiamond = 2;
constexpr float ksize = 0.05f;

// Symbol numbers for every corner (vchar takes one per point in some modes).
struct Diamonds {
  int ich[maxcor];
  Diamonds() {
    for (int& i : ich) i = kdiamond;
  }
};
const Diamonds diamonds;

// The pen through the corners of list icrn(start ...), n of them, and back to
// the first when closed; one point per call of line, the first starting it.
// Numbers that are not corners of the model are passed over.
void chain(int start, int n, bool closed) {
  if (start < 1 || start > maxicrn) return;
  if (n > maxicrn - start + 1) n = maxicrn - start + 1;
  int first = 0;
  for (int k = start; k < start + n; ++k) {
    const int c = vertx.icrn(k);
    if (c < 1 || c > model.ncor) continue;
    line(&model1.xb(c), &model1.zb(c), 1, first != 0 ? 1 : 0, boxcol.icolor);
    if (first == 0) first = c;
  }
  if (closed && first != 0) line(&model1.xb(first), &model1.zb(first), 1, 1, boxcol.icolor);
}

}  // namespace

void plotmod() {
  const int ncor = model.ncor < 0 ? 0 : (model.ncor > maxcor ? maxcor : model.ncor);
  if (ncor > 0)
    vchar(&model1.xb(1), &model1.zb(1), " ", diamonds.ich, ncor, boxcol.icolor + 1, ksize,
          0.0f, 0.0f, 0.0f);
  const int nbod = model.nbod < 0 ? 0 : (model.nbod > maxbod ? maxbod : model.nbod);
  for (int i = 1; i <= nbod; ++i) chain(vertx.loca(i) + 1, vertx.ncrn(i), true);
  if (model.ibod == 1) {
    const int is = vertx.loca(nbod + 1) + 1;
    if (is < 1 || is > maxicrn) {
      std::printf(" is = %12d\n", is);
    } else if (vertx.icrn(is) > maxcor) {
      std::printf(" icrn(is) = %12d\n", vertx.icrn(is));
    } else {
      chain(is, vertx.ncrn(nbod + 1), false);
    }
    std::fflush(stdout);
  }
}
