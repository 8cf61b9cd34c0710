// The calculated-profile files of the exit.
#include "session/calcout.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "fortran/format.h"
#include "dialog/dialog.h"
#include "workspace/keptfile.h"
#include "workspace/workspace.h"

namespace {

// One file: its name, its overwrite question and its console line.
struct CalcFile {
  const char* name;
  const char* question;
  const char* line;
};

const CalcFile kfiles[ncalcout] = {
    {"hcalc.out", "hcalc.out exists, OK to overwrite?",
     "calculated magnetic profile written to hcalc.out"},
    {"gcalc.out", "gcalc.out exists, OK to overwrite?",
     "calculated gravity  profile written to gcalc.out"},
    {"rcalc.out", "rcalc.out exists, OK to overwrite?",
     "reduced-to-pole magnetic profile written to rcalc.out"},
    {"pmcalc.out", "pmcalc.out exists, OK to overwrite?",
     "pseudomagnetic profile written to pmcalc.out"},
    {"pgcalc.out", "pgcalc.out exists, OK to overwrite?",
     "pseudogravity profile written to pgcalc.out"},
};

using Column = FArray<float, maxpts>;

// The profile of one file; present is false when its condition fails.
struct Columns {
  bool present;
  int count;
  const Column* x;
  const Column* z;
  const Column* v;
};

int clampcount(int n) { return n < 0 ? 0 : (n > maxpts ? maxpts : n); }

Columns columns(int k) {
  const bool calc = calc1.icalc > 0;
  const bool swapped = calc1.icalc != 1;  // the calculated profile is the observed one
  const int n = clampcount(magdata.n);
  const int ng = clampcount(grvdata.ng);
  switch (k) {
    case 0:
      if (calc && switch_.imag > 0)
        return {true, n, &magdata.x, &magdata.z, swapped ? &magdata.a : &calc1.hc};
      break;
    case 1:
      if (calc && switch_.igrv > 0)
        return {true, ng, &grvdata.gx, &grvdata.gz, swapped ? &grvdata.g : &calc1.gc};
      break;
    case 2:
      if (switch_.irmag > 0) return {true, n, &magdata.x, &magdata.z, &rmagdata.ra};
      break;
    case 3:
      if (switch_.ipmag > 0) return {true, ng, &grvdata.gx, &grvdata.gz, &pmagdata.pm};
      break;
    case 4:
      if (switch_.ipgrv > 0) return {true, n, &magdata.x, &magdata.z, &pgrvdata.pg};
      break;
  }
  return {false, 0, nullptr, nullptr, nullptr};
}

void cannotwrite(const CalcFile& file) {
  char text[80];
  std::snprintf(text, sizeof text, "%s cannot be written.", file.name);
  infobox(text);
}

// Whether the file may be written: a new name at once, an existing plain
// file only after the user agreed to overwrite it (declined is set when the
// user said No). A pipe or device bearing the name is never replaced.
bool maywrite(const CalcFile& file, bool& declined) {
  declined = false;
  struct stat st;
  if (::stat(file.name, &st) != 0) return errno == ENOENT;
  if (gvmessagebox("Quarne", file.question, 5, 3, 1) != 7) {
    declined = true;
    return false;
  }
  return S_ISREG(st.st_mode);
}

bool writelines(std::FILE* f, const Columns& c) {
  static const fortran::Format kline("(3G16.6)");
  for (int i = 1; i <= c.count; ++i) {
    const fortran::FortranArg items[] = {(*c.x)(i), (*c.z)(i), (*c.v)(i)};
    if (fortran::fortran_fwrite(f, kline, items, 3) < 0) return false;
  }
  return true;
}

}  // namespace

bool calcoutany() {
  return calc1.icalc > 0 || switch_.irmag > 0 || switch_.ipmag > 0 || switch_.ipgrv > 0;
}

void writecalcout(bool (&written)[ncalcout]) {
  for (int k = 0; k < ncalcout; ++k) {
    written[k] = false;
    const Columns c = columns(k);
    if (!c.present) continue;
    bool declined = false;
    KeptFile out;
    if (!maywrite(kfiles[k], declined) || !keptopen(out, kfiles[k].name)) {
      if (!declined) cannotwrite(kfiles[k]);
      continue;
    }
    bool ok = writelines(out.f, c);
    if (ok) {
      ok = keptclose(out);
    } else {
      keptdrop(out);
    }
    if (ok) {
      written[k] = true;
    } else {
      cannotwrite(kfiles[k]);
    }
  }
}

const char* calcoutline(int k) {
  return k >= 0 && k < ncalcout ? kfiles[k].line : "";
}
