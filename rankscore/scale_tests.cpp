#include "rankscore/scale_tests.hpp"

#include <cmath>
#include <vector>

#include "numcore/gamma_beta.hpp"
#include "numcore/ranking.hpp"
#include "rankscore/normal_scores.hpp"

namespace rankscore {

namespace {

// Calls f(first, last) for each maximal run [first, last] of exactly equal
// values of the ascending s (zero-based, inclusive).
template <class F>
void ForEachRun(const double* s, short n, F f) {
  int first = 0;
  while (first < n) {
    int last = first;
    while (last < n - 1 && s[last + 1] == s[last]) ++last;
    f(first, last);
    first = last + 1;
  }
}

// Gives every run of tied values the mean of its scores.
void AverageOverTies(const double* s, double* scores, short n) {
  ForEachRun(s, n, [&](int first, int last) {
    if (first == last) return;
    double sum = 0;
    for (int i = first; i <= last; ++i) sum += scores[i];
    const double mean = sum / (last - first + 1);
    for (int i = first; i <= last; ++i) scores[i] = mean;
  });
}

// x then y pooled; score(sorted, scoresBySortedPosition, n) is run on the
// sorted pool and the scores returned to data order in `out`.  Returns what
// score returns.
template <class Score>
double ScorePool(const double* x, short nx, const double* y, short ny, std::vector<double>& out,
                 Score score) {
  const short n = static_cast<short>(nx + ny);
  std::vector<double> pool(static_cast<std::size_t>(n));
  numcore::PoolSamples(x, nx, y, ny, pool.data());
  std::vector<short> perm(static_cast<std::size_t>(n));
  numcore::SortAscending(pool.data(), n, perm.data(), 1);
  std::vector<double> sortedScores(static_cast<std::size_t>(n));
  const double result = score(pool.data(), sortedScores.data(), n);
  out.assign(static_cast<std::size_t>(n), 0.0);
  numcore::ScatterByIndex(sortedScores.data(), out.data(), n, perm.data());
  return result;
}

double Upper(double z, double v) {
  return v > 0 ? 1 - numcore::NormalDistributionFunction(z) : kUndefined;
}
double Lower(double z, double v) {
  return v > 0 ? numcore::NormalDistributionFunction(z) : kUndefined;
}

}  // namespace

double AnsariBradleyScores(const double* s, double* scores, short n) {
  for (int i = 1; i <= n; ++i) scores[i - 1] = i < n + 1 - i ? i : n + 1 - i;
  double q = 0;
  bool tied = false;
  ForEachRun(s, n, [&](int first, int last) {
    const int t = last - first + 1;
    if (t == 1) {
      q += scores[first] * scores[first];
      return;
    }
    double sum = 0;
    for (int i = first; i <= last; ++i) sum += scores[i];
    const double mean = sum / t;
    for (int i = first; i <= last; ++i) scores[i] = mean;
    q += t * (mean * mean);
    tied = true;
  });
  return tied ? q : 0;
}

void SiegelTukeyScores(const double* s, double* scores, short n) {
  if (n < 1) return;
  scores[0] = 1;
  int low = 1;       // next unscored position from below
  int high = n - 1;  // next unscored position from above
  bool fromHigh = true;
  for (int score = 2; score <= n;) {
    for (int k = 0; k < 2 && score <= n; ++k) scores[fromHigh ? high-- : low++] = score++;
    fromHigh = !fromHigh;
  }
  AverageOverTies(s, scores, n);
}

// A, the Ansari–Bradley score sum of x; p = Φ(z), signed.  The variance
// uses the tie sum Q of squared scores when a tie exists and the tie
// correction is on.
TwoSampleResult AnsariBradley(const double* x, short nx, const double* y, short ny,
                              short tieCorrection) {
  std::vector<double> scores;
  double q = ScorePool(x, nx, y, ny, scores, AnsariBradleyScores);
  if (tieCorrection == 0) q = 0;
  const double a = SumRange(scores, 0, nx);

  const double n = nx + ny;
  double e, v;
  if (numcore::IsEven(static_cast<short>(nx + ny))) {
    e = nx * 0.25 * (n + 2);
    v = q == 0 ? (n + 2) * (nx * 0.020833333333 * ny) * (n - 2) / (n - 1)
               : ny * (nx * 0.0625) * (16 * q - n * ((n + 2) * (n + 2))) / n / (n - 1);
  } else {
    e = nx * 0.25 * (n + 1) * (n + 1) / n;
    v = q == 0 ? nx * 0.020833333333 * ny * (n + 1) * (n * n + 3) / n / n
               : nx * 0.0625 * ny * (16 * n * q - (n + 1) * (n + 1) * (n + 1) * (n + 1)) / n / n /
                     (n - 1);
  }
  return {a, Lower((a - e) / std::sqrt(v), v)};
}

// K, the sum of the squared normal scores of the midranks of x; upper tail.
TwoSampleResult Klotz(const double* x, short nx, const double* y, short ny) {
  const short n = static_cast<short>(nx + ny);
  const std::vector<double> r = numcore::JointMidranks(x, nx, y, ny);
  // The scores once per distinct rank; the sums in the order of the
  // plain loops.
  const NormalScores score(r.data(), nx, n);
  double k = 0;
  for (short i = 0; i < nx; ++i) {
    const double q = score(r[i]);
    k += q * q;
  }
  double s2 = 0, s4 = 0;
  for (int j = 1; j <= n; ++j) {
    const double q = score(j);
    s2 += q * q;
    s4 += q * q * q * q;
  }
  const double e = nx * s2 / n;
  const double v = nx * s4 * ny / n / (n - 1) - ny * (e * e) / nx / (n - 1);
  return {k, Upper((k - e) / std::sqrt(v), v)};
}

// T, the sum of the squared midranks of |x − x̄| among all absolute
// deviations from the sample means; upper tail.
TwoSampleResult Conover(const double* x, short nx, const double* y, short ny) {
  const short n = static_cast<short>(nx + ny);
  const double xMean = numcore::VectorSum(x, nx) / nx;
  const double yMean = numcore::VectorSum(y, ny) / ny;
  std::vector<double> dx(static_cast<std::size_t>(nx)), dy(static_cast<std::size_t>(ny));
  for (short i = 0; i < nx; ++i) dx[i] = std::fabs(x[i] - xMean);
  for (short j = 0; j < ny; ++j) dy[j] = std::fabs(y[j] - yMean);
  const std::vector<double> r = numcore::JointMidranks(dx.data(), nx, dy.data(), ny);

  double t = 0;
  for (short i = 0; i < nx; ++i) t += r[i] * r[i];
  double s2 = 0, s4 = 0;
  for (short i = 0; i < n; ++i) {
    const double r2 = r[i] * r[i];
    s2 += r2;
    s4 += r2 * r2;
  }
  const double m = s2 / n;
  const double v = nx * s4 / n * ny / (n - 1) - static_cast<double>(nx) * ny * (m * m) / (n - 1);
  return {t, Upper((t - nx * m) / std::sqrt(v), v)};
}

// R, the Siegel–Tukey score sum of x; p = Φ(z), signed.
TwoSampleResult SiegelTukey(const double* x, short nx, const double* y, short ny) {
  const short n = static_cast<short>(nx + ny);
  std::vector<double> scores;
  ScorePool(x, nx, y, ny, scores, [](const double* s, double* out, short count) {
    SiegelTukeyScores(s, out, count);
    return 0.0;
  });
  const double r = SumRange(scores, 0, nx);
  const double v = nx * 0.083333333333 * ny * (n + 1);
  return {r, Lower((r - (n + 1) * (nx * 0.5)) / std::sqrt(v), v)};
}

// M, the number of midranks of the smaller sample above (N + 1)/2; p = Φ(z),
// signed.
TwoSampleResult MoodBrown(const double* x, short nx, const double* y, short ny) {
  const short n = static_cast<short>(nx + ny);
  const double h = (n + 1) * 0.5;
  const bool yFirst = nx > ny;
  const short m = yFirst ? ny : nx;
  const short k = yFirst ? nx : ny;
  const std::vector<double> r =
      yFirst ? numcore::JointMidranks(y, ny, x, nx) : numcore::JointMidranks(x, nx, y, ny);

  double count = 0;
  for (short i = 0; i < m; ++i) {
    if (r[i] > h) count += 1;
  }
  const double v = m * 0.25 * k / (n - 1);
  return {count, Lower((count - m * 0.5) / std::sqrt(v), v)};
}

}  // namespace rankscore
