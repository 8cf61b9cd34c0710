// The one definition of every workspace area. Static storage: all zero at
// program start.
#include "workspace/workspace.h"

#include <cstring>
#include <type_traits>

magdata_t magdata;
grvdata_t grvdata;
coords_t coords;
calc1_t calc1;
rmagdata_t rmagdata;
pmagdata_t pmagdata;
pgrvdata_t pgrvdata;
contdata_t contdata;
angles_t angles;
switch_t switch_;
magxyz_t magxyz;
parms1_t parms1;
model_t model;
model1_t model1;
vertx_t vertx;
pscale_t pscale;
save_t save;
plot_t plot;
boxcol_t boxcol;
print_t print;
prmfile_t prmfile;
work1_t work1;
scratch_t work2;
scratch_t work3;
scratch_t work4;
scratch_t swork;
autocor_work_t autocor_work;

namespace {
// Clears in place: some areas are too large for a temporary on the stack.
template <class T>
void zero(T& area) {
  static_assert(std::is_trivially_copyable_v<T>, "areas are plain records");
  std::memset(static_cast<void*>(&area), 0, sizeof area);
}
}  // namespace

void wsreset() {
  zero(magdata);
  zero(grvdata);
  zero(coords);
  zero(calc1);
  zero(rmagdata);
  zero(pmagdata);
  zero(pgrvdata);
  zero(contdata);
  zero(angles);
  zero(switch_);
  zero(magxyz);
  zero(parms1);
  zero(model);
  zero(model1);
  zero(vertx);
  zero(pscale);
  zero(save);
  zero(plot);
  zero(boxcol);
  zero(print);
  zero(prmfile);
  zero(work1);
  zero(work2);
  zero(work3);
  zero(work4);
  zero(swork);
  zero(autocor_work);
}
