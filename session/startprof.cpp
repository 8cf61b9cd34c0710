// Profiles of the start-up.
#include "session/startprof.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "dialog/dialog.h"
#include "session/rdprof.h"
#include "workspace/field.h"
#include "workspace/profiles.h"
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

namespace {

// The count and the flag of an observed profile, which the profile table
// hands out as values.
int& samplecount(int code) { return code == kmag ? magdata.n : grvdata.ng; }
int& readflag(int code) { return code == kmag ? switch_.imag : switch_.igrv; }

// Reads the observed profile of code from the file; its altitude range goes
// to zmin ... zmax.
bool readprofile(int code, const char (&name)[56], float& zmin, float& zmax) {
  Profile p = profileof(code);
  profinfo info;
  proftarget to{p.x, p.z, p.a, p.dm, p.xm, p.ym};
  if (!readone(name, code == kmag ? "magnetic" : "gravity", to, info)) return false;
  samplecount(code) = info.count;
  *p.lo = info.amin;
  *p.hi = info.amax;
  zmin = info.zmin;
  zmax = info.zmax;
  readflag(code) = info.flag;
  return true;
}

// A flat dummy profile of nobs samples at altitude alt.
void dummy(int code, float startx, float delx, int nobs, float alt) {
  Profile p = profileof(code);
  readflag(code) = 1;
  samplecount(code) = nobs;
  for (int i = 1; i <= nobs; ++i) {
    float x = static_cast<float>(i - 1) * delx + startx;
    p.x(i) = x;
    p.a(i) = 0.0f;
    p.z(i) = alt;
    p.xm(i) = x;
    p.ym(i) = 0.0f;
    p.dm(i) = x;
  }
  *p.lo = -10.0f;
  *p.hi = 10.0f;
}

}  // namespace

bool readmagfile(const char (&name)[56]) {
  return readprofile(kmag, name, pscale.zmin, pscale.zmax);
}

bool readgrvfile(const char (&name)[56], gzrange& gz) {
  return readprofile(kgrav, name, gz.gzmin, gz.gzmax);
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
    dummy(kmag, startx, delx, nobs, magalt);
    pscale.zmax = pscale.zmin;
  }
  if (grv) {
    dummy(kgrav, startx, delx, nobs, grvalt);
    gz.gzmax = gz.gzmin;
  }
  return true;
}

void startmsg(const char* message, const char* name) {
  char text[512];
  std::snprintf(text, sizeof text, message, name);
  // An information box (box type 2, icon 2) with OK as its default.
  infobox(text);
}
