// Dialog values of a depth method, kept for the whole run of the program.
// On first use, recognised by the method's key value still being 0, the
// method's defaults are filled in; every later dialog opens with the values
// the previous run left.
//
//   struct eulerparms { int mdim; ...
//     static bool unused(const eulerparms& p) { return p.mdim == 0; }
//     static void defaults(eulerparms& p) { p.mdim = 3; ... } };
//   eulerparms& v = persistent<eulerparms>();
#pragma once

namespace depth {

template <class P>
P& persistent() {
  static P values{};
  if (P::unused(values)) P::defaults(values);
  return values;
}

}  // namespace depth
