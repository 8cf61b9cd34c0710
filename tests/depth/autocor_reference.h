// The autocorrelation depths of a profile computed again, in double
// precision (but for the extension of the record) and in the most direct form: a plain discrete Fourier transform,
// the lattice written position by position, the crossings by brute force
// over the two lists. The tests compare the method's records with it.
#pragma once
#include <cmath>
#include <complex>
#include <vector>

namespace autocorref {

using cd = std::complex<double>;

struct Sol {
  int p;          // position (subsampled index, from 1)
  double xo;      // distance
  double D;       // depth below datum
  double v;       // convergence value
};

struct Window {
  std::vector<Sol> prim, sec;
};

struct Cross {
  double x, depth;  // depth below datum
};

struct Profile {
  std::vector<double> x, z, a;  // distances, altitudes, values (index 0 = sample 1)
};

inline int padlength(int m) {
  if (m >= 2048) return 4096;
  int len = 2;
  while (len <= m + m / 2 && len < 2048) len *= 2;
  return len;
}

// Surface altitude at xo, linear between the subsampled samples around it.
inline double surface(const Profile& pr, int isub, double xo) {
  int n = static_cast<int>(pr.x.size());
  int k = 1 + isub;
  int last = 1 + ((n - 1) / isub) * isub;
  while (k < last && !(pr.x[k - 1] >= xo)) k += isub;
  int h = k - isub;
  double dx = pr.x[k - 1] - pr.x[h - 1];
  return dx == 0 ? pr.z[k - 1] : pr.z[h - 1] + (xo - pr.x[h - 1]) * (pr.z[k - 1] - pr.z[h - 1]) / dx;
}

inline Window window(const Profile& pr, int isub, int iwin, double eps1, double eps2) {
  const int n = static_cast<int>(pr.a.size());
  const int m = n / isub;
  Window out;
  const int s = iwin / 2, iw = 2 * s + 1;
  if (m < iw) return out;
  // Line removed by least squares over t = 0 ... n-1.
  double st = 0, sx = 0, stt = 0, stx = 0;
  for (int t = 0; t < n; ++t) {
    st += t;
    sx += pr.a[t];
    stt += double(t) * t;
    stx += t * pr.a[t];
  }
  double slope = (n * stx - st * sx) / (n * stt - st * st);
  double icpt = (sx - slope * st) / n;
  std::vector<double> y(m + 1);
  for (int i = 1; i <= m; ++i) {
    int t = (i - 1) * isub;
    y[i] = pr.a[t] - (icpt + slope * t);
  }
  // Burg, order 15.
  std::vector<double> fe(y), be(y), w(17, 0.0);
  w[1] = 1;
  for (int j = 2; j <= 16; ++j) {
    double num = 0, den = 0;
    for (int i = j; i <= m; ++i) {
      num += fe[i] * be[i - j + 1];
      den += fe[i] * fe[i] + be[i - j + 1] * be[i - j + 1];
    }
    double rc = den != 0 ? -2 * num / den : 0;
    rc = static_cast<float>(rc);  // a real, as the method keeps it
    for (int i = j; i <= m; ++i) {
      double f0 = fe[i], b0 = be[i - j + 1];
      fe[i] = f0 + rc * b0;
      be[i - j + 1] = b0 + rc * f0;
    }
    std::vector<double> old(w);
    for (int i = 1; i <= (j + 1) / 2; ++i) {
      int k = j - i + 1;
      w[i] = old[i] + rc * old[k];
      w[k] = old[k] + rc * old[i];
    }
  }
  // Extension from both ends, then the analytic signal.
  const int L = padlength(m);
  std::vector<cd> xc(L + 1, 0.0);
  for (int i = 1; i <= m; ++i) xc[i] = y[i];
  // The extension in single precision, as the method states it: the
  // prediction over the gap is so ill-conditioned for a field that does not
  // die away (a contact's) that double precision here alone moves its
  // depths by a few percent.
  {
    std::vector<std::complex<float>> fx(L + 1, 0.0f);
    for (int i = 1; i <= m; ++i) fx[i] = static_cast<float>(y[i]);
    for (int i = m + 1; i <= (m + 1 + L) / 2; ++i) {
      std::complex<float> sum = 0;
      for (int j = 2; j <= 16 && j <= m; ++j) sum += static_cast<float>(w[j]) * fx[i - j + 1];
      fx[i] = -sum;
      sum = 0;
      for (int j = 2; j <= 16 && j <= m; ++j)
        sum += static_cast<float>(w[j]) * fx[((L - i + m + j - 1) % L) + 1];
      fx[L - i + m + 1] = -sum;
    }
    for (int i = m + 1; i <= L; ++i) xc[i] = cd(fx[i]);
  }
  std::vector<cd> X(L + 1), turn(L);
  for (int j = 0; j < L; ++j) turn[j] = std::polar(1.0, 2 * M_PI * j / L);
  for (int k = 1; k <= L; ++k) {
    cd sum = 0;
    for (int j = 1; j <= L; ++j) sum += xc[j] * std::conj(turn[(long(j - 1) * (k - 1)) % L]);
    X[k] = sum / std::sqrt(double(L));
  }
  for (int j = 2; j <= L / 2 - 1; ++j) {
    X[j] *= 2.0;
    X[L - j + 2] = 0.0;
  }
  for (int k = 1; k <= L; ++k) {
    cd sum = 0;
    for (int j = 1; j <= L; ++j) sum += X[j] * turn[(long(j - 1) * (k - 1)) % L];
    xc[k] = sum / std::sqrt(double(L));
  }
  // The lattice.
  std::vector<cd> f(xc.begin(), xc.begin() + m + 1), b(f), fb(m + 1);
  std::vector<double> aa(m + 1), v(m + 1, 1.0);
  std::vector<std::vector<cd>> a(m + 1, std::vector<cd>(6, 0.0)), r(a);
  std::vector<std::vector<double>> d(m + 1, std::vector<double>(5, 0.0));
  std::vector<int> nd(m + 1, 0);
  for (int i = 1; i <= m; ++i) a[i][1] = r[i][1] = 1.0;
  std::vector<double> wo(2 * s), we(2 * s + 1);
  double ze = 4;
  for (int j = 1; j <= s; ++j) {
    wo[j] = wo[2 * s - j] = (j - s) * (j - s) + ze;
    we[j] = we[2 * s + 1 - j] = (j - s - 0.5) * (j - s - 0.5) + ze;
  }
  auto est = [&](int k, const std::vector<double>& wt, int nw) {
    cd num = 0;
    double den = 0;
    for (int j = 1; j <= nw; ++j) {
      num += fb[k + j - 1] / wt[j];
      den += aa[k + j - 1] / wt[j];
    }
    return 2.0 * num / den;
  };
  auto lag = [&](int i, int ik, cd c) {
    a[ik][i + 1] = 0;
    r[ik][i + 1] = v[ik] * c;
    v[ik] *= 1 - std::norm(c);
    for (int j = 2; j <= i; ++j) r[ik][i + 1] -= a[ik][j] * r[ik][i - j + 2];
    std::vector<cd> old(a[ik]);
    for (int j = 1; j <= (i + 2) / 2; ++j) {
      int k = i - j + 2;
      a[ik][k] = old[k] - c * std::conj(old[j]);
      a[ik][j] = old[j] - c * std::conj(old[k]);
    }
    double rho = r[ik][i + 1].real();
    double g = rho != 0 && rho != 1 ? std::max(0.0, i * i / (1 / rho - 1)) : rho;
    d[ik][i] = 0.5 * std::sqrt(g);
    nd[ik] = i;
  };
  auto shift = [&](std::vector<double>& wt, int nw, double zp) {
    for (int j = 1; j <= nw; ++j) wt[j] += zp - ze;
  };
  for (int i = 1; i <= 3; i += 2) {
    int ip = i + 1, ib = (i - 1) * s + 2, ie = m - ib + i + 1;
    for (int j = ib; j <= ie; ++j) {
      fb[j] = f[j] * std::conj(b[j - i]);
      aa[j] = std::norm(f[j]) + std::norm(b[j - i]);
    }
    ie -= iw - 2;
    for (int k = ib; k <= ie; ++k) {
      cd cm = est(k, wo, iw - 2), c = est(k, we, iw - 1);
      int ik = k + s - ip / 2;
      lag(i, ik, c);
      double zp = std::max(4.0, d[ik][i] * d[ik][i]);
      shift(we, iw - 1, zp);
      shift(wo, iw - 2, zp);
      ze = zp;
      ik += i / 2;
      cd fo = f[ik];
      f[ik] = fo - cm * b[ik - i];
      b[ik - i] -= std::conj(cm) * fo;
      ik += ip / 2;
      f[ik] -= c * b[ik - i];
    }
    ib += s;
    ie += s;
    for (int j = ib; j <= ie; ++j) {
      fb[j] = f[j] * std::conj(b[j - ip]);
      aa[j] = std::norm(f[j]) + std::norm(b[j - ip]);
    }
    ie -= iw - 3;
    for (int k = ib; k <= ie; ++k) {
      cd c = est(k, wo, iw - 2);
      int ik = k + s - ip / 2 - 1;
      lag(ip, ik, c);
      double zp = std::max(4.0, d[ik][ip] * d[ik][ip]);
      shift(wo, iw - 2, zp);
      ze = zp;
      ik += ip / 2;
      cd fo = f[ik];
      f[ik] = fo - c * b[ik - ip];
      b[ik - ip] -= std::conj(c) * fo;
    }
  }
  // Primary and secondary passes.
  const double delx = isub * (pr.x[n - 1] - pr.x[0]) / (n - 1);
  for (int p = s + 1; p <= m - s; ++p) {
    int J = nd[p];
    if (J <= 1) continue;
    for (int k = 1; k <= J; ++k) d[p][k] *= delx;
    double vp = 3 * (d[p][1] - d[p][J]) / (J - 1);
    double xo = pr.x[0] + (p - 1) * delx;
    if (std::fabs(vp) <= eps1) out.prim.push_back({p, xo, d[p][1] + surface(pr, isub, xo), vp});
  }
  for (int p = 2 * s; p <= m - 2 * s + 1; ++p) {
    int N = nd[p];
    if (N <= 1) continue;
    double wd[5];
    for (int i = 1; i <= N; ++i) wd[i] = d[p][i] * d[p][i];
    --N;
    for (int i = 1; i <= N; ++i) {
      int j = i + 1;
      double g = (j * j - i * i) + 4 * (wd[j] - wd[i]) / (delx * delx);
      if (g != 0) g = (j * j * wd[i] - i * i * wd[j]) / g;
      d[p][i] = std::sqrt(std::max(0.0, g));
    }
    int chosen = 1;
    double vp = d[p][1] - d[p][N <= 2 ? N : 2];
    if (N > 2)
      for (int i = 1; i < N; ++i)
        for (int j = i + 1; j <= N; ++j)
          if (std::fabs(d[p][i] - d[p][j]) <= std::fabs(vp)) {
            vp = d[p][i] - d[p][j];
            chosen = i;
          }
    double xo = pr.x[0] + (p - 1) * delx;
    if (std::fabs(vp) < eps2) out.sec.push_back({p, xo, d[p][chosen] + surface(pr, isub, xo), vp});
  }
  return out;
}

// Where the depth curves of two windows cross, between neighbouring
// solutions of both at the same two positions.
inline std::vector<Cross> crossings(const std::vector<Sol>& A, const std::vector<Sol>& B) {
  std::vector<Cross> out;
  for (size_t q = 0; q + 1 < A.size(); ++q)
    for (size_t w = 0; w + 1 < B.size(); ++w) {
      if (A[q].p != B[w].p || A[q + 1].p != B[w + 1].p) continue;
      double a1 = -A[q].D, a2 = -A[q + 1].D, b1 = -B[w].D, b2 = -B[w + 1].D;
      if (!((a1 >= b1 && a2 <= b2) || (a1 <= b1 && a2 >= b2))) continue;
      double x1 = A[q].xo, x2 = A[q + 1].xo;
      double den = (a2 - a1) - (b2 - b1);
      double x = den != 0 ? x1 + (x2 - x1) * (b1 - a1) / den : x1;
      double e = b1 + (b2 - b1) * (x - x1) / (x2 - x1);
      out.push_back({x, -e});
    }
  return out;
}

// Every crossing of the run with windows 7 ... 29 (odd lengths).
struct Run {
  std::vector<Cross> prim, sec;
};
inline Run run(const Profile& pr, int isub, int ndeg1, int ndeg2, double eps1, double eps2) {
  std::vector<Window> w(31);
  for (int iw = ndeg1; iw <= ndeg2; iw += 2) w[iw] = window(pr, isub, iw, eps1, eps2);
  Run out;
  for (int l = ndeg1; l <= ndeg2 - 2; l += 2)
    for (int o = l + 2; o <= ndeg2; o += 2) {
      for (const Cross& c : crossings(w[l].prim, w[o].prim)) out.prim.push_back(c);
      for (const Cross& c : crossings(w[l].sec, w[o].sec)) out.sec.push_back(c);
    }
  return out;
}

}  // namespace autocorref
