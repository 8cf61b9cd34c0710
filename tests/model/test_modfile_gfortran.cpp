// The model file and the corner work file written for the model of
// morvel_cases.txt, compared byte for byte with what gfortran wrote for it
// (morvel_oracle.f90, run at build time).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "model/modfile.h"
#include "tests/model/model_build.h"
#include "tests/model/model_fixture.h"


namespace {

// Loads a model from a text file, has openmodel and writemod write it out, and compares the two
// output files with stored references. cases() reads the corner count and coordinates, then for
// each body seven values, a corner count and that many corner numbers. The test names the model
// file before it opens the model, checks the corner file, and calls writemod before reading
// case.mod.
ModelSpec cases() {
  std::ifstream in(QUARNE_MODEL_CASES);
  ModelSpec m;
  int ncor = 0, nbod = 0;
  in >> ncor;
  for (int k = 0; k < ncor; ++k) {
    std::string x, z;
    in >> x >> z;
    m.x.push_back(std::strtof(x.c_str(), nullptr));
    m.z.push_back(std::strtof(z.c_str(), nullptr));
  }
  in >> nbod;
  for (int i = 0; i < nbod; ++i) {
    std::string p[7];
    int n = 0;
    BodySpec b;
    for (std::string& s : p) in >> s;
    float v[7];
    for (int j = 0; j < 7; ++j) v[j] = std::strtof(p[j].c_str(), nullptr);
    b.rho = v[0];
    b.sus = v[1];
    b.pl1 = v[2];
    b.pl2 = v[3];
    b.rem1 = v[4];
    b.rem2 = v[5];
    b.rem3 = v[6];
    in >> n;
    b.corners.resize(n);
    for (int& c : b.corners) in >> c;
    m.bodies.push_back(b);
  }
  // good() is also false once end of file is hit, so the last number needs a newline or other
  // character after it.
  EXPECT_TRUE(in.good()) << "case file";
  return m;
}

class ModelFileGfortran : public ModelTest {};

TEST_F(ModelFileGfortran, ModelAndCornerFilesAsGfortranWritesThem) {
  const ModelSpec m = cases();
  ASSERT_EQ(m.x.size(), 24u);
  ASSERT_EQ(m.bodies.size(), 6u);
  setifile("case.mod");
  openmodel(m);
  EXPECT_EQ(read("quarne.cor"), read(std::string(QUARNE_MODEL_REFS) + "/morvel_ref.cor"));
  writemod();
  const std::string ref = read(std::string(QUARNE_MODEL_REFS) + "/morvel_ref.mod");
  // With an empty reference the loop below would compare nothing.
  ASSERT_FALSE(ref.empty());
  std::istringstream a(read("case.mod")), b(ref);
  std::string la, lb;
  int line = 0;
  while (std::getline(b, lb)) {
    ++line;
    ASSERT_TRUE(std::getline(a, la)) << "line " << line;
    EXPECT_EQ(la, lb) << "line " << line;
  }
  EXPECT_FALSE(std::getline(a, la)) << "extra lines";
}

}  // namespace

