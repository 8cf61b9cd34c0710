// Building models in the workspace for the tests, and the open model as it
// was read.
#pragma once
#include <string>
#include <vector>

#include "model/workfiles.h"
#include "workspace/workspace.h"

struct BodySpec {
  std::vector<int> corners;
  float rho = 0, sus = 0, pl1 = 0, pl2 = 0, rem1 = 0, rem2 = 0, rem3 = 0;
};

struct ModelSpec {
  std::vector<float> x, z;
  std::vector<BodySpec> bodies;
};

// Puts the model into the workspace areas (packed lists), without files.
inline void setmodel(const ModelSpec& m) {
  model.ncor = static_cast<int>(m.x.size());
  model.nbod = static_cast<int>(m.bodies.size());
  for (int k = 1; k <= model.ncor; ++k) {
    model1.xb(k) = m.x[k - 1];
    model1.zb(k) = m.z[k - 1];
  }
  int start = 0;
  for (int i = 1; i <= model.nbod; ++i) {
    const BodySpec& b = m.bodies[i - 1];
    vertx.loca(i) = start;
    vertx.ncrn(i) = static_cast<int>(b.corners.size());
    for (int c : b.corners) vertx.icrn(++start) = c;
    model1.rho(i) = b.rho;
    model1.sus(i) = b.sus;
    model1.pl(i, 1) = b.pl1;
    model1.pl(i, 2) = b.pl2;
    model1.rem(i, 1) = b.rem1;
    model1.rem(i, 2) = b.rem2;
    model1.rem(i, 3) = b.rem3;
  }
}

// The same, with the work files written as an open new model of file name
// ifile (the caller sets it): what editing leaves before writemod.
inline void openmodel(const ModelSpec& m) {
  setmodel(m);
  coropen();
  for (int k = 1; k <= model.ncor; ++k) corput(k, model1.xb(k), model1.zb(k));
  writebod();
  model.iopn = 1;
}

// The workspace model read back.
inline ModelSpec getmodel() {
  ModelSpec m;
  for (int k = 1; k <= model.ncor; ++k) {
    m.x.push_back(model1.xb(k));
    m.z.push_back(model1.zb(k));
  }
  for (int i = 1; i <= model.nbod; ++i) {
    BodySpec b;
    for (int k = 1; k <= vertx.ncrn(i); ++k) b.corners.push_back(vertx.icrn(vertx.loca(i) + k));
    b.rho = model1.rho(i);
    b.sus = model1.sus(i);
    b.pl1 = model1.pl(i, 1);
    b.pl2 = model1.pl(i, 2);
    b.rem1 = model1.rem(i, 1);
    b.rem2 = model1.rem(i, 2);
    b.rem3 = model1.rem(i, 3);
    m.bodies.push_back(b);
  }
  return m;
}

inline bool operator==(const BodySpec& a, const BodySpec& b) {
  return a.corners == b.corners && a.rho == b.rho && a.sus == b.sus && a.pl1 == b.pl1 &&
         a.pl2 == b.pl2 && a.rem1 == b.rem1 && a.rem2 == b.rem2 && a.rem3 == b.rem3;
}
inline bool operator==(const ModelSpec& a, const ModelSpec& b) {
  return a.x == b.x && a.z == b.z && a.bodies == b.bodies;
}
