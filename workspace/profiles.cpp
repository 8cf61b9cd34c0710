// The profile-kind table over the workspace areas.
#include "workspace/profiles.h"

#include "workspace/workspace.h"

namespace {

// Constant columns of the table, per code.
struct Kind {
  int sheetpen;
  // Padded on the left to exactly 8 characters, the width of the record field.
  const char* tag;
  const char* name;
  // Addresses of the live ranges, so a write through a Profile's lo or hi changes the workspace
  // itself.
  float *lo, *hi, *losav, *hisav;
};
// The rows must stay in the order of the selection codes, because code c is looked up as kinds[c -
// 1]: code 3 takes the third row, RTP magnetics.
const Kind kinds[6] = {
    {400, "     mag", "observed magnetics", &magdata.amin, &magdata.amax, &save.aminsav,
     &save.amaxsav},
    {300, "    grav", "observed gravity", &grvdata.gmin, &grvdata.gmax, &save.gminsav,
     &save.gmaxsav},
    {500, "  rtpmag", "RTP magnetics", &rmagdata.rmin, &rmagdata.rmax, &rmagdata.rminsav,
     &rmagdata.rmaxsav},
    {600, " psdomag", "pseudomagnetics", &pmagdata.pmmin, &pmagdata.pmmax, &pmagdata.pmminsav,
     &pmagdata.pmmaxsav},
    {100, " psdogrv", "pseudogravity", &pgrvdata.pgmin, &pgrvdata.pgmax, &pgrvdata.pgminsav,
     &pgrvdata.pgmaxsav},
    {200, "  upcont", "continued field", &contdata.comin, &contdata.comax, &contdata.cominsav,
     &contdata.comaxsav},
};

View1<float> all(FArray<float, maxpts>& v) { return View1<float>(v); }

// The sample count is copied at the call, so a Profile kept while the workspace gets a new count
// goes on using the old one.
void magpositions(Profile& p) {
  p.n = magdata.n;
  p.x = all(magdata.x);
  p.z = all(magdata.z);
  p.dm = all(coords.dm);
  p.xm = all(coords.xm);
  p.ym = all(coords.ym);
  p.magpositions = true;
}

void grvpositions(Profile& p) {
  p.n = grvdata.ng;
  p.x = all(grvdata.gx);
  p.z = all(grvdata.gz);
  p.dm = all(coords.dg);
  p.xm = all(coords.xg);
  p.ym = all(coords.yg);
  p.magpositions = false;
}

}  // namespace

// The table supplies the pens, names and range addresses; the switch then adds the positions,
// values, flag and field direction. A code out of range returns before p is changed.
bool profileof(int code, Profile& p) {
  if (code < 1 || code > 6) return false;
  const Kind& k = kinds[code - 1];
  p.code = code;
  p.sheetpen = k.sheetpen;
  // For example, sheet pen 400 of the observed magnetics gives contact pen 1200.
  p.contactpen = k.sheetpen + 800;
  p.tag = k.tag;
  p.name = k.name;
  p.lo = k.lo;
  p.hi = k.hi;
  p.losav = k.losav;
  p.hisav = k.hisav;
  // Set for every code because p may still hold another profile from an earlier call; only some of
  // the cases below change them.
  p.zup = 0.0f;
  p.gravitytype = false;
  switch (code) {
    case kmag:
      magpositions(p);
      p.a = all(magdata.a);
      p.flag = switch_.imag;
      p.inc = magxyz.ef(2);
      p.dec = magxyz.ef(3);
      break;
    case kgrav:
      grvpositions(p);
      p.a = all(grvdata.g);
      p.flag = switch_.igrv;
      p.inc = gravity_marker;
      p.dec = 0.0f;
      p.gravitytype = true;
      break;
    case krtp:
      magpositions(p);
      p.a = all(rmagdata.ra);
      p.flag = switch_.irmag;
      p.inc = 90.0f;
      p.dec = 0.0f;
      break;
    case kpsdomag:
      grvpositions(p);
      p.a = all(pmagdata.pm);
      p.flag = switch_.ipmag;
      p.inc = angles.pmaginc;
      p.dec = angles.pmagdec;
      break;
    case kpsdogrv:
      magpositions(p);
      p.a = all(pgrvdata.pg);
      p.flag = switch_.ipgrv;
      p.inc = gravity_marker;
      p.dec = 0.0f;
      p.gravitytype = true;
      break;
    // Code 6, the one code left after the range check. Its positions are those of the profile it
    // was continued from, so they depend on icont: 1, 3 and 5 take the magnetic samples, and every
    // other value, 0 included, the gravity ones.
    default: {
      int ic = switch_.icont;
      if (ic == kmag || ic == krtp || ic == kpsdogrv)
        magpositions(p);
      else
        grvpositions(p);
      // Replaces the count set with the positions: the continued profile has its own number of
      // samples, which can differ once another observed profile is read.
      p.n = contdata.nco;
      p.a = all(contdata.co);
      p.flag = ic;
      p.inc = angles.continc;
      p.dec = angles.contdec;
      // An inclination of 1.0e38 marks a continued gravity-type field; real inclinations, at most
      // 90 degrees, stay far below it.
      p.gravitytype = angles.continc >= gravity_marker;
      p.zup = contdata.zup;
      break;
    }
  }
  return true;
}

Profile profileof(int code) {
  Profile p;
  // The first call leaves p untouched when it fails, so the second fills it completely as code 1,
  // and p.code then reads 1 and not the code asked for.
  if (!profileof(code, p)) profileof(kmag, p);
  return p;
}
