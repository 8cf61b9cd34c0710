// Clear: the picture drawn again at the current ranges, which drops the
// temporary linework; ClrProf forgets the derived profiles first.
#include "plot/pen.h"
#include "view/operations.h"
#include "view/redraw.h"
#include "view/view.h"
#include "workspace/workspace.h"

namespace {
}

void clear() {
  calc1.icalcd = 0;  // calculated fields are temporary
  if (model.iopn > 0) boxcol.icolor = kmodelpen;
  redraw();
}

void callcleardlg() { clear(); }

void callclearprofdlg() {
  switch_.irmag = 0;
  switch_.ipmag = 0;
  switch_.ipgrv = 0;
  switch_.icont = 0;
  clear();
}
