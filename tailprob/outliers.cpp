/*
 * Turns Student t quantiles on n - 2 degrees of freedom into critical values for outlier tests, so
 * n must exceed 2.
 */
#include <cmath>

#include "numcore/gamma_beta.hpp"
#include "tailprob/statistic_distributions.hpp"

namespace tailprob {

double GrubbsCriticalValue(short n, double alpha) {
  // One-sided level 1 - alpha/n on n - 2 degrees of freedom.
  const double t = numcore::TQuantile(n - 2, 1 - alpha / n);
  const double tt = t * t;
  // Approaches (n - 1)/sqrt(n) as t grows.
  return (n - 1) * std::sqrt(tt / (n + tt - 2) / n);
}

double ThompsonCriticalValue(short n, double alpha) {
  // Alpha is split over both tails: 0.05 takes the 0.975 quantile.
  const double t = numcore::TQuantile(n - 2, 1 - alpha * 0.5);
  const double tt = t * t;
  return std::sqrt((n - 1) * tt / (tt + n - 2));
}

}  // namespace tailprob
