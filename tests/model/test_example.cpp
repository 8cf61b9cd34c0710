// The example model file: read and written back unchanged, and its fields
// against the bundled example profiles computed from the same bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "model/calc.h"
#include "model/modfile.h"
#include "tests/model/model_fixture.h"


namespace {

std::string example(const char* name) { return std::string(QUARNE_EXAMPLES) + "/" + name; }

// Distance, altitude and value columns of a profile file.
int profile(const char* name, float* x, float* z, float* v) {
  std::ifstream in(example(name));
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    s >> x[n] >> z[n] >> v[n];
    ++n;
  }
  return n;
}

class Example : public ModelTest {};

TEST_F(Example, ReadAndWrittenBackUnchanged) {
  const std::string text = read(example("example.mod"));
  ASSERT_FALSE(text.empty());
  write("example.mod", text);
  setifile("example.mod");
  editmod();
  EXPECT_TRUE(messages().empty());
  ASSERT_EQ(model.iopn, 2);
  EXPECT_EQ(model.nbod, 3);
  writemod();
  EXPECT_EQ(read("example.mod"), text);
}

TEST_F(Example, FieldsFitTheExampleProfiles) {
  write("example.mod", read(example("example.mod")));
  setifile("example.mod");
  editmod();
  ASSERT_EQ(model.iopn, 2);
  grvdata.ng = profile("gravity.grv", grvdata.gx.v, grvdata.gz.v, grvdata.g.v);
  magdata.n = profile("magnetic.mag", magdata.x.v, magdata.z.v, magdata.a.v);
  ASSERT_EQ(grvdata.ng, 201);
  ASSERT_EQ(magdata.n, 301);
  switch_.igrv = switch_.imag = 1;
  // The field of the example's command file; no floating datum.
  magxyz.ef(1) = 50000;
  magxyz.ef(2) = 65;
  magxyz.ef(3) = 5;
  magxyz.azmuth = 30;
  parms1.iave = parms1.jave = 0;
  fielddir();
  float rmsg = 0, rmsm = 0, aveg = 0, avem = 0;
  int ierr = -1;
  taldvr(rmsg, rmsm, aveg, avem, calc1.gc, calc1.hc, ierr);
  ASSERT_EQ(ierr, 0);
  float gpeak = 0, mpeak = 0;
  for (int j = 1; j <= grvdata.ng; ++j) gpeak = std::max(gpeak, std::fabs(grvdata.g(j)));
  for (int j = 1; j <= magdata.n; ++j) mpeak = std::max(mpeak, std::fabs(magdata.a(j)));
  std::printf("example: gravity rms %.4f of peak %.3f mGal, magnetic rms %.3f of peak %.1f nT\n",
              rmsg, gpeak, rmsm, mpeak);
  // Down to the profiles' noise (0.01 mGal, 0.3 nT) on anomalies of some
  // mGal and tens of nT.
  EXPECT_GT(gpeak, 1.0f);
  EXPECT_GT(mpeak, 30.0f);
  EXPECT_LT(rmsg, 0.02f);
  EXPECT_LT(rmsm, 0.6f);
}

}  // namespace

