// The depth methods' accuracy table: each accuracy test reports, beside its
// assertions, the true and found source of every analytic case it checks.
// With QUARNE_ACCURACY_OUT set to a folder, report() appends one
// tab-separated row to <folder>/<method>.tsv; scripts/depth-accuracy.sh runs
// the accuracy tests that way and turns the rows into docs/depth-accuracy.md.
// Without the variable nothing is written, so the tests are unchanged.
#pragma once
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace accuracy {

struct Row {
  std::string method;  // as the depth menu names it: "Euler", "MSW" ...
  std::string source;  // the analytic case: "thin sheet, dip 45, inc 60, az 30"
  double x_true, z_true, dip_true;  // position, depth below datum, dip (NaN: none)
  double x_found, z_found, dip_found;
  std::string tag;                  // the record's model tag ("   sheet")
};

inline std::string cell(double v) {
  if (std::isnan(v)) return "-";
  char b[32];
  std::snprintf(b, sizeof b, "%.3f", v);
  return b;
}

inline void report(const Row& r) {
  const char* dir = std::getenv("QUARNE_ACCURACY_OUT");
  if (!dir || !*dir) return;
  std::string path = std::string(dir) + "/" + r.method + ".tsv";
  FILE* f = std::fopen(path.c_str(), "a");
  if (!f) return;
  std::fprintf(f, "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", r.method.c_str(),
               r.source.c_str(), cell(r.x_true).c_str(), cell(r.x_found).c_str(),
               cell(r.z_true).c_str(), cell(r.z_found).c_str(),
               cell(r.dip_true).c_str(), cell(r.dip_found).c_str(), r.tag.c_str());
  std::fclose(f);
}

}  // namespace accuracy
