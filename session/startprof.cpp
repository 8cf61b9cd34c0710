// Profiles of the start-up.
#include "session/startprof.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "workspace/field.h"
#include "session/rdprof.h"
#include "session/startmsg.h"
#include "workspace/workspace.h"

namespace {

// Shows why the file cannot be used; false.
bool refuse(int status, const char* kind, const char* name) {
  char message[200];
  switch (status) {
    case kprofopen:
      std::snprintf(message, sizeof message, "Cannot open the %s profile file %%s.", kind);
      break;
    case kprofread:
      std::snprintf(message, sizeof message, "Cannot read the %s profile file %%s.", kind);
      break;
    case kproffew:
      std::snprintf(message, sizeof message,
                    "The %s profile file %%s holds fewer than two readable samples.", kind);
      break;
    default:
      std::snprintf(message, sizeof message,
                    "The distances of the %s profile file %%s do not change from the first "
                    "sample to the last.",
                    kind);
      break;
  }
  startmsg(message, name);
  return false;
}

// Reads one profile file; the view and interval of the profile go to pscale
// and model as each file is read.
bool readone(const char (&field)[56], const char* kind, const proftarget& to, profinfo& info) {
  char name[57];
  fieldtext(name, field, 56);
  int status = rdprof(name, to, info);
  if (status != kprofok) return refuse(status, kind, name);
  if (info.reversed) {
    std::fputs("Warning: sign of x-coordinates has been changed\n", stdout);
    std::fflush(stdout);
  }
  pscale.xmin = info.xmin;
  pscale.xmax = info.xmax;
  model.delx = info.delx;
  return true;
}

}  // namespace

bool readmagfile(const char (&name)[56]) {
  profinfo info;
  proftarget to{magdata.x, magdata.z, magdata.a, coords.dm, coords.xm, coords.ym};
  if (!readone(name, "magnetic", to, info)) return false;
  magdata.n = info.count;
  magdata.amin = info.amin;
  magdata.amax = info.amax;
  pscale.zmin = info.zmin;
  pscale.zmax = info.zmax;
  switch_.imag = info.flag;
  return true;
}

bool readgrvfile(const char (&name)[56], gzrange& gz) {
  profinfo info;
  proftarget to{grvdata.gx, grvdata.gz, grvdata.g, coords.dg, coords.xg, coords.yg};
  if (!readone(name, "gravity", to, info)) return false;
  grvdata.ng = info.count;
  grvdata.gmin = info.amin;
  grvdata.gmax = info.amax;
  gz.gzmin = info.zmin;
  gz.gzmax = info.zmax;
  switch_.igrv = info.flag;
  return true;
}

bool dummyprofiles(float startx, float delx, int nobs, float magalt, float grvalt, char mode,
                   gzrange& gz) {
  char m = static_cast<char>(std::tolower(static_cast<unsigned char>(mode)));
  bool mag = m == 'm' || m == 'b';
  bool grv = m == 'g' || m == 'b';
  if (!mag && !grv) {
    startmsg("Choose the mode mag, grav or both.");
    return false;
  }
  if (nobs < 2 || nobs > maxpts) {
    startmsg("Nobs must lie between 2 and 4096.");
    return false;
  }
  if (!(delx > 0.0f)) {
    startmsg("Delx must be greater than 0.");
    return false;
  }
  float last = static_cast<float>(nobs - 1) * delx + startx;
  if (!std::isfinite(last) || !std::isfinite(magalt) || !std::isfinite(grvalt)) {
    startmsg("The dummy profiles would reach beyond the range of real numbers.");
    return false;
  }

  pscale.xmin = startx;
  model.delx = delx;
  pscale.zmin = magalt;
  gz.gzmin = grvalt;
  if (mag) {
    switch_.imag = 1;
    magdata.n = nobs;
    for (int i = 1; i <= nobs; ++i) {
      float x = static_cast<float>(i - 1) * delx + startx;
      magdata.x(i) = x;
      magdata.a(i) = 0.0f;
      magdata.z(i) = magalt;
      coords.xm(i) = x;
      coords.ym(i) = 0.0f;
      coords.dm(i) = x;
    }
    magdata.amin = -10.0f;
    magdata.amax = 10.0f;
    pscale.zmax = pscale.zmin;
  }
  if (grv) {
    switch_.igrv = 1;
    grvdata.ng = nobs;
    for (int i = 1; i <= nobs; ++i) {
      float x = static_cast<float>(i - 1) * delx + startx;
      grvdata.gx(i) = x;
      grvdata.g(i) = 0.0f;
      grvdata.gz(i) = grvalt;
      coords.xg(i) = x;
      coords.yg(i) = 0.0f;
      coords.dg(i) = x;
    }
    grvdata.gmin = -10.0f;
    grvdata.gmax = 10.0f;
    gz.gzmax = gz.gzmin;
  }
  return true;
}
