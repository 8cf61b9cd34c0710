// Numerical library at the sizes the depth methods use: the complex SVD solve
// of multiple-source Werner windows, the companion-matrix eigenvalues, the
// Euler least squares and the analytic-signal peak fit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "numeric/csvd.h"
#include "numeric/lsq.h"
#include "numeric/roots.h"

namespace {

// csvd + vsb on rows x unknowns with one right-hand side.
void BM_csvd_vsb(benchmark::State& state) {
  const int m = static_cast<int>(state.range(0)), nn = static_cast<int>(state.range(1));
  std::mt19937 gen(1);
  std::uniform_real_distribution<float> r(-1, 1);
  std::vector<cfloat> a0(static_cast<size_t>(m) * (nn + 1));
  for (cfloat& x : a0) x = cfloat(r(gen), r(gen));
  std::vector<cfloat> a(a0.size()), u(static_cast<size_t>(m) * m), v(nn * nn);
  std::vector<float> s(nn), wrk(3 * nn);
  for (auto _ : state) {
    a = a0;
    int st = csvd(a.data(), m, nn + 1, s.data(), u.data(), v.data(), wrk.data());
    st += vsb(a.data(), m, nn + 1, s.data(), v.data());
    benchmark::DoNotOptimize(st);
    benchmark::DoNotOptimize(a.data());
  }
}
BENCHMARK(BM_csvd_vsb)
    ->Args({351, 21})
    ->Args({22, 11})
    ->Args({22, 21})
    ->Unit(benchmark::kMicrosecond);

// cg on the 21 x 21 companion matrix of a polynomial with roots in the unit disc.
void BM_cg_companion21(benchmark::State& state) {
  constexpr int n = 21;
  std::mt19937 gen(2);
  std::uniform_real_distribution<double> r(0, 1);
  std::vector<std::complex<double>> p{1};
  for (int k = 0; k < n; ++k) {
    const auto root = std::polar(0.3 + 0.7 * r(gen), 2 * M_PI * r(gen));
    std::vector<std::complex<double>> q(p.size() + 1, 0.0);
    for (size_t i = 0; i < p.size(); ++i) {
      q[i] += p[i];
      q[i + 1] -= root * p[i];
    }
    p = q;
  }
  float ar0[n * n] = {}, ai0[n * n] = {};
  for (int i = 1; i < n; ++i) ar0[(i - 1) + i * n] = 1;
  for (int j = 1; j <= n; ++j) {
    ar0[(n - 1) + (j - 1) * n] = static_cast<float>(-p[n - j + 1].real());
    ai0[(n - 1) + (j - 1) * n] = static_cast<float>(-p[n - j + 1].imag());
  }
  float ar[n * n], ai[n * n], wr[n], wi[n], fv[3 * n];
  for (auto _ : state) {
    std::copy(ar0, ar0 + n * n, ar);
    std::copy(ai0, ai0 + n * n, ai);
    int ierr = 0;
    cg(n, n, ar, ai, wr, wi, 0, nullptr, nullptr, fv, fv + n, fv + 2 * n, ierr);
    benchmark::DoNotOptimize(ierr);
    benchmark::DoNotOptimize(wr);
  }
}
BENCHMARK(BM_cg_companion21)->Unit(benchmark::kMicrosecond);

// golub on 102 x 4 (the extended Euler stage's two rows per sample).
void BM_golub_102x4(benchmark::State& state) {
  constexpr int m = 102, n = 4;
  std::mt19937 gen(3);
  std::normal_distribution<float> r(0, 1);
  std::vector<float> a0(m * n), b0(m), a(m * n), b(m), x(n);
  for (float& v : a0) v = r(gen);
  for (float& v : b0) v = r(gen);
  for (auto _ : state) {
    a = a0;
    b = b0;
    int ierr = 0;
    golub(a.data(), x.data(), b.data(), m, m, n, ierr);
    benchmark::DoNotOptimize(ierr);
    benchmark::DoNotOptimize(x.data());
  }
}
BENCHMARK(BM_golub_102x4)->Unit(benchmark::kMicrosecond);

// misac on a 51-sample window of a bell peak.
void BM_misac_51(benchmark::State& state) {
  float y[51];
  for (int i = 1; i <= 51; ++i) {
    const float u = static_cast<float>(i - 26) * 0.5f;
    y[i - 1] = 10 / ((u - 0.2f) * (u - 0.2f) + 2.25f);
  }
  for (auto _ : state) {
    float x0, z0, alpha;
    int ierr;
    misac(y, 51, 0.5f, x0, z0, alpha, ierr);
    benchmark::DoNotOptimize(ierr);
    benchmark::DoNotOptimize(z0);
  }
}
BENCHMARK(BM_misac_51)->Unit(benchmark::kMicrosecond);

}  // namespace
