// Itgrav button: the density interface under a gravity, pseudogravity or
// continued gravity profile, drawn as temporary symbols in the section and
// written to quarne.tmp.
#include <cmath>
#include <cstdio>

#include "dialog/dialog.h"
#include "fortran/format.h"
#include "plot/text.h"
#include "process/itgrav.h"
#include "process/operations.h"
#include "workspace/profiles.h"
#include "workspace/workspace.h"

namespace {

// The dialog's values, kept for the run. Iterations, epsilon, mode and
// colour are set by the dialog itself each time it opens.
struct Itgravparms {
  int maxit = 5;
  float eps = 0.01f;
  float rho = 0.0f;
  float dz1 = 0.0f;
  char type = 'b';
  float cnst = 0.0f;
  int kk = 9;
};
Itgravparms parms;

constexpr float symbolsize = 0.08f;
constexpr int textmode = 2;

const char* const signerror = "fatal error, rho and g must have same algebraic sign.";

FArray<float, maxpts> zlevel;  // altitudes of the stations during the inversion
FArray<float, maxpts> depth;
FArray<char, maxpts> mark;

// The dialog refuses numbers outside their ranges itself; the mode is a
// choice of two.
bool acceptable(const Itgravparms& p) {
  if (p.type == 'r' || p.type == 'b') return true;
  infobox("Mode must be r (ridge) or b (basin).");
  return false;
}

// A line on the console, one blank first as every console line.
void consoleline(const char* text) {
  static const fortran::Format kline("(1X,A)");
  const fortran::FortranArg items[] = {fortran::ftext(text)};
  fortran::fortran_fwrite(stdout, kline, items, 1);
  std::fflush(stdout);
}

// A choice the inversion takes, whose profile is there: gravity,
// pseudogravity, or either of them continued.
bool available(int code) {
  switch (code) {
    case kgrav: return switch_.igrv > 0 && grvdata.ng > 0;
    case kpsdogrv: return switch_.ipgrv > 0 && magdata.n > 0;
    case kupcont:
      return (switch_.icont == kgrav || switch_.icont == kpsdogrv) && contdata.nco > 0;
    default: return false;
  }
}

// The chosen profile with its milligal scale; false when it is not there.
bool chosen(int code, Profile& p, float& sfact, float& soff) {
  sfact = 1.0f;
  soff = 0.0f;
  if (!available(code) || !profileof(code, p)) return false;
  if (code == kgrav) return true;
  const float lo = code == kpsdogrv ? pgrvdata.pgmin : contdata.comin;
  const float hi = code == kpsdogrv ? pgrvdata.pgmax : contdata.comax;
  const bool grav = switch_.igrv >= 1;
  const float glo = grav ? grvdata.gmin : magdata.amin;
  const float ghi = grav ? grvdata.gmax : magdata.amax;
  sfact = (hi - lo) / (ghi - glo);
  soff = lo - glo * sfact;
  if (!(std::isfinite(sfact) && sfact > 0.0f && std::isfinite(soff))) {
    infobox("The profile cannot be scaled to milligals: its range or that of the "
            "observed profile is zero.");
    return false;
  }
  return true;
}

// Every distance and depth fits the 12-character fields of quarne.tmp.
bool fits(const Profile& p) {
  for (int k = 1; k <= p.n; ++k)
    if (!(std::fabs(p.x(k)) < 1.0e7f && std::fabs(depth(k)) < 1.0e7f)) return false;
  return true;
}

void drawandwrite(const Profile& p, int kk) {
  std::FILE* f = std::fopen("quarne.tmp", "w");
  if (f == nullptr) {
    gvmessagebox("Quarne", "Cannot open the solution file quarne.tmp.", 2, 4, 1);
    return;
  }
  static const fortran::Format kpoint("(2F12.3)");
  const int code = kk * 100 + textmode;
  const int centre = 0;
  for (int k = 1; k <= p.n; ++k) {
    float xk = p.x(k), dk = depth(k);
    if (mark(k) != ' ') vchar(&xk, &dk, &mark(k), &centre, 1, code, symbolsize, 0.0f, 0.0f, 0.0f);
    const fortran::FortranArg items[] = {xk, dk};
    fortran::fortran_fwrite(f, kpoint, items, 2);
  }
  std::fclose(f);
}

}  // namespace

void callitgravdlg() {
  if (switch_.igrv == 0 && switch_.ipgrv == 0) return;
  int code = 0, ok = 0;
  gvselectdlg1(code, ok);
  if (ok != 1 || !available(code)) return;

  Itgravparms d = parms;
  ok = 0;
  gvitgravdlg(d.maxit, d.eps, d.rho, d.dz1, d.type, d.cnst, d.kk, ok);
  if (ok != 1 || !acceptable(d)) return;
  parms = d;

  // The workspace again after the waits: the profile may have gone.
  Profile p;
  float sfact = 1.0f, soff = 0.0f;
  if (!chosen(code, p, sfact, soff)) return;
  for (int i = 1; i <= p.n; ++i) zlevel(i) = code == kupcont ? p.z(i) - p.zup : p.z(i);

  process::ItgrvResult r;
  const int status = process::itgrv(
      parms.maxit, parms.eps, soff, sfact, p.n, View1<const float>(p.a.p, p.n),
      View1<const float>(p.x.p, p.n), View1<const float>(zlevel.data(), maxpts), parms.rho,
      parms.dz1, parms.type == 'r', parms.cnst, View1<float>(depth), View1<char>(mark), r);
  switch (status) {
    case process::itgrv_ok:
      break;
    case process::itgrv_sign:
      consoleline(signerror);
      infobox(signerror);
      return;
    case process::itgrv_bad_input:
      infobox("The profile holds values that are not finite numbers: nothing is inverted.");
      return;
    case process::itgrv_not_finite:
      infobox("The inversion gives no finite interface for these values: nothing is drawn.");
      return;
    default:
      return;  // density contrast 0
  }
  if (!fits(p)) {
    infobox("The interface lies too far from the profile for quarne.tmp: nothing is drawn.");
    return;
  }
  drawandwrite(p, parms.kk);
}
