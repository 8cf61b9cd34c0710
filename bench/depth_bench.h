// What the depth benchmarks share: a canvas command that does nothing (so a
// figure is the method's cost plus one Tcl call per item drawn), a scratch
// working directory for quarne.tmp and the method's own scratch files, and
// a 4095-sample magnetic profile at 50 m sampling, 0.1 km above datum, from
// a field given as a function of the distance, and one such profile.
#pragma once
#include <tcl.h>
#include <unistd.h>

#include <complex>
#include <string>

#include "depth/solfile.h"
#include "workspace/workspace.h"

namespace benchdepth {

inline Tcl_Interp* nullcanvas() {
  static Tcl_Interp* ip = [] {
    Tcl_FindExecutable(nullptr);
    Tcl_Interp* i = Tcl_CreateInterp();
    Tcl_Eval(i, "proc .f.c {args} {}");
    return i;
  }();
  return ip;
}

// A scratch working directory, removed afterwards with quarne.tmp.
class Workdir {
 public:
  Workdir() {
    char tmpl[] = "/tmp/quarne-bench-depth-XXXXXX";
    char old[4096];
    ok_ = ::getcwd(old, sizeof old) != nullptr && ::mkdtemp(tmpl) != nullptr;
    if (ok_) {
      old_ = old;
      dir_ = tmpl;
      ok_ = ::chdir(tmpl) == 0;
    }
  }
  ~Workdir() {
    if (dir_.empty()) return;
    ::unlink((dir_ + "/" + depth::solname).c_str());
    if (::chdir(old_.c_str()) == 0) ::rmdir(dir_.c_str());
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
  std::string old_, dir_;
};

// The magnetic profile of field(x) at x = 0, 0.05, ... km.
template <class Field>
void magprofile(Field field) {
  magdata.n = maxfile;
  for (int i = 1; i <= maxfile; ++i) {
    const double x = 0.05 * (i - 1);
    magdata.x(i) = static_cast<float>(x);
    magdata.z(i) = -0.1f;
    magdata.a(i) = static_cast<float>(field(x));
    coords.dm(i) = magdata.x(i);
    coords.xm(i) = magdata.x(i);
    coords.ym(i) = 0.0f;
  }
}

// Dykes and cylinders every 20 km at 2 to 6 km depth.
inline void dykescylinders() {
  magprofile([](double x) {
    std::complex<double> t = 0.0;
    for (int s = 0; s < 10; ++s) {
      std::complex<double> w(x - (10.0 + 20.0 * s), 2.0 + 0.4 * s);
      t += s % 2 ? std::polar(800.0, 0.5) / w : std::polar(3000.0, 1.1) / (w * w);
    }
    return t.real();
  });
}

}  // namespace benchdepth
