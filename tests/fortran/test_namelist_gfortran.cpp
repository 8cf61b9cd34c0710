// Every file of namelist_cases/ read by our NAMELIST reader into the 49-name
// group parms and compared with gfortran's reading of the same file
// (namelist_oracle.f90, run at build time): same outcome, same values. On an
// error our reader assigns nothing, where gfortran keeps what it read before.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/fortran/parms_table.h"

namespace {

// Each case file is read into a fresh Parms and checked against a map from label to gfortran's
// outcome and value listing. references() builds that map from one text file; the test lists the
// directory, picks the matching label and derives the expected outcome from the reference and the
// table of deviations. Values are compared as whole dump() texts, so the reference must list them
// in exactly the same layout.
struct Reference {
  bool ok;
  std::string dump;
};

std::map<std::string, Reference> references() {
  std::ifstream in(std::string(QUARNE_FORTRAN_REFS) + "/namelist_ref.txt");
  std::map<std::string, Reference> out;
  std::string line, label;
  while (std::getline(in, line)) {
    if (line.rfind("@@ ", 0) == 0) {
      // The outcome is the word after the last blank, so "@@ a.nml#dollar ok" gives the label
      // a.nml#dollar and ok as true.
      size_t sp = line.rfind(' ');
      label = line.substr(3, sp - 3);
      out[label] = Reference{line.substr(sp + 1) == "ok", ""};
    } else {
      out[label].dump += line + "\n";
    }
  }
  return out;
}

// Where we differ from gfortran's runtime on purpose.
enum class Differs { No, DollarEnd, WeAccept, WeRefuse };
struct Deviation {
  const char* file;
  Differs how;
  const char* why;
};
const Deviation kDeviations[] = {
    {"command_file_example.nml", Differs::DollarEnd, "a line '$' ends the group (gfortran wants '/')"},
    {"crlf_dollar.nml", Differs::DollarEnd, "a line '$' ends the group (gfortran wants '/')"},
    {"dollar_alone_same_line.nml", Differs::WeAccept, "'$' ends the group on the line of the values too"},
    {"no_final_newline.nml", Differs::WeAccept, "gfortran reports end of file when '/' is the last byte"},
    {"lone_sign.nml", Differs::WeRefuse, "a sign without digits is no value (gfortran skips it)"},
};

TEST(NamelistGfortran, EveryCaseReadsAsGfortranReadsIt) {
  const std::map<std::string, Reference> refs = references();
  const std::string dir = std::string(QUARNE_FORTRAN_CASES) + "/namelist_cases";
  std::vector<std::string> files;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() > 4 && n.substr(n.size() - 4) == ".nml") files.push_back(n);
    }
    closedir(d);
  }
  // readdir() returns names in no set order; sorting keeps the reports alike between machines.
  std::sort(files.begin(), files.end());
  // Also catches a directory that could not be opened, which leaves the list empty.
  ASSERT_GT(files.size(), 40u);
  Parms fresh;
  const std::string defaults = fresh.dump();
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    Differs how = Differs::No;
    for (const Deviation& d : kDeviations)
      if (f == d.file) how = d.how;
    // Such a file is looked up under a second label with #dollar appended, not under its plain
    // name.
    auto it = refs.find(how == Differs::DollarEnd ? f + "#dollar" : f);
    ASSERT_NE(it, refs.end()) << "no gfortran reference for " << f;
    const Reference& ref = it->second;
    Parms p;
    fortran::NamelistError err;
    int st = p.read((dir + "/" + f).c_str(), &err);
    // A listed deviation overrides gfortran's outcome in its own direction; otherwise the two must
    // agree.
    bool expect_ok = (ref.ok || how == Differs::WeAccept) && how != Differs::WeRefuse;
    if (how == Differs::WeAccept) {
      EXPECT_FALSE(ref.ok) << "gfortran now accepts it: drop the deviation";
    }
    if (how == Differs::WeRefuse) {
      EXPECT_TRUE(ref.ok) << "gfortran now refuses it: drop the deviation";
    }
    if (expect_ok) {
      EXPECT_EQ(st, fortran::kNmlOk) << err.message;
      // This holds for WeAccept too: gfortran reported an error there, but the values it listed
      // must still equal ours.
      EXPECT_EQ(p.dump(), ref.dump);
    } else {
      EXPECT_LT(st, 0) << "accepted what gfortran refuses";
      EXPECT_NE(err.message[0], 0);
      EXPECT_EQ(p.dump(), defaults) << "a refused group must leave every variable unchanged";
    }
  }
}

}  // namespace
