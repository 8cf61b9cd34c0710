// The profiles of the selection menu: for each profile selection code the
// workspace arrays it means, its positions and map-coordinate table, its
// availability flag, the field direction handed to the depth methods, its
// pens and its tags. The depth methods and the processing handlers that work
// on a chosen profile take its arrays from here.
#pragma once
#include "numeric/fixed_array.h"

// Impossible inclinations that tell a method what kind of field it is given.
constexpr float gravity_marker = 1.0e38f;     // a gravity-type field
constexpr float derivative_marker = 100.0f;   // the horizontal derivative of one

// The notices of an operation that needs an evenly sampled profile.
namespace resample {
constexpr const char* profile = "Resample the profile first using spline.";
constexpr const char* magnetic = "Resample the magnetic profile first using spline.";
constexpr const char* gravity = "Resample the gravity profile first using spline.";
}  // namespace resample

// Profile selection codes.
enum ProfileCode { kmag = 1, kgrav = 2, krtp = 3, kpsdomag = 4, kpsdogrv = 5, kupcont = 6 };

struct Profile {
  int code = 0;             // 1 ... 6
  int flag = 0;             // value of the availability flag, 0: not available
  int n = 0;                // samples
  View1<float> a{nullptr, 0};   // values
  View1<float> x{nullptr, 0};   // distances of the position set
  View1<float> z{nullptr, 0};   // altitudes of the position set (negative up)
  View1<float> dm{nullptr, 0};  // coordinate table: distance as read,
  View1<float> xm{nullptr, 0};  // easting
  View1<float> ym{nullptr, 0};  // and northing
  float inc = 0, dec = 0;   // field direction passed by sheet-type runs
  int sheetpen = 0;         // 100 ... 600
  int contactpen = 0;       // sheet pen + 800
  const char* tag = "";     // profile tag, record field 14 (8 characters)
  const char* name = "";    // profile name of the first header string
  bool magpositions = false;  // on the magnetic (else the gravity) positions
  bool gravitytype = false;   // a gravity-type field (codes 2, 5; 6 by its marker)
  float zup = 0;            // code 6: how far above the observation level it lies
  // The value range the profile window shows, and the one Reset returns to.
  float* lo = nullptr;
  float* hi = nullptr;
  float* losav = nullptr;
  float* hisav = nullptr;
  // Shown: observed profiles when read (flag > 0), derived ones once
  // computed (flag 1), the continued one while its flag names its source.
  bool shown() const { return code <= kgrav || code == kupcont ? flag > 0 : flag == 1; }
};

// The profile of selection code `code` as the workspace holds it now; false
// for a code outside 1 ... 6. Field directions and counts are read at the
// call, so a method that runs a dialog first asks again afterwards.
bool profileof(int code, Profile& p);

// The same, for code 1 ... 6 only (an impossible code is fatal to no one:
// it gives the magnetic profile's row).
Profile profileof(int code);

