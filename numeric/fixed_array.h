// Fixed-capacity arrays with 1-based accessors, so that ported formulas such as
// a(lc - i + 2) read as written. Nothing here allocates.
#pragma once
#include <cassert>
#include <cstddef>

#if defined(QUARNE_CHECK_BOUNDS) || !defined(NDEBUG)
#define QUARNE_BOUNDS(cond) assert(cond)
#else
#define QUARNE_BOUNDS(cond) ((void)0)
#endif

// Array of N elements, indexed 1 ... N.
template <class T, int N>
struct FArray {
  T v[N];
  static constexpr int capacity = N;
  T& operator()(int i) { QUARNE_BOUNDS(i >= 1 && i <= N); return v[i - 1]; }
  const T& operator()(int i) const { QUARNE_BOUNDS(i >= 1 && i <= N); return v[i - 1]; }
  T* data() { return v; }
  const T* data() const { return v; }
};

// Column-major R x C array, indexed (1 ... R, 1 ... C).
template <class T, int R, int C>
struct FArray2 {
  T v[R * C];
  static constexpr int rows = R;
  static constexpr int cols = C;
  T& operator()(int i, int j) {
    QUARNE_BOUNDS(i >= 1 && i <= R && j >= 1 && j <= C);
    return v[(i - 1) + (j - 1) * R];
  }
  const T& operator()(int i, int j) const {
    QUARNE_BOUNDS(i >= 1 && i <= R && j >= 1 && j <= C);
    return v[(i - 1) + (j - 1) * R];
  }
  T* data() { return v; }
};

// 1-based view of n elements owned by someone else (a caller's array).
template <class T>
struct View1 {
  T* p;
  int n;
  View1(T* p_, int n_) : p(p_), n(n_) {}
  template <int N>
  View1(FArray<T, N>& a) : p(a.v), n(N) {}
  T& operator()(int i) const { QUARNE_BOUNDS(i >= 1 && i <= n); return p[i - 1]; }
};

// 1-based column-major view with leading dimension ld and ncol columns.
template <class T>
struct View2 {
  T* p;
  int ld;
  int ncol;
  View2(T* p_, int ld_, int ncol_) : p(p_), ld(ld_), ncol(ncol_) {}
  T& operator()(int i, int j) const {
    QUARNE_BOUNDS(i >= 1 && i <= ld && j >= 1 && j <= ncol);
    return p[(i - 1) + static_cast<std::ptrdiff_t>(j - 1) * ld];
  }
};
