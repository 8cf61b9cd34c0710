// Terracing: an iterative filter that turns a profile into level steps
// separated by sharp jumps, so that gravity-type profiles read as blocks of
// constant physical property. Each pass gives a sample on a crest the value of
// its higher neighbour and one in a trough that of its lower neighbour.
//
// Cordell, L. & McCafferty, A. E. (1989). A terracing operator for physical
// property mapping with potential field data. Geophysics 54, 621-634.
#pragma once
#include "numeric/fixed_array.h"

namespace process {

// Passes of the two terraced curves that are drawn.
constexpr int terrace_passes_first = 200;
constexpr int terrace_passes_second = 201;

// t(1..nobs) = g(1..nobs) terraced by the given number of passes. After each
// pass the end samples copy their neighbours (a single sample is left as is).
void terrace1(int iterations, int nobs, View1<const float> g, View1<float> t);

// Both drawn curves at once: t200 after 200 passes and t201 after 201, for the
// cost of 201 passes.
void terrace(int nobs, View1<const float> g, View1<float> t200, View1<float> t201);

}  // namespace process
