#include <cmath>

#include "numcore/bisection.hpp"
#include "numcore/gamma_beta.hpp"
#include "tailprob/statistic_distributions.hpp"

namespace tailprob {

double DunnFamilywiseLevel(double z, short k) {
  // |z-quantile| of the level split over the k (k - 1) ordered pairs; it
  // falls as the family-wise level a grows.
  const auto critical = [k](double a) {
    return std::fabs(numcore::NormalQuantile(a / k / (k - 1)));
  };
  // A z at or beyond the critical value of the smallest level has its root
  // below the bracket: the plain search would climb to the top end and
  // report a level near 1 for a highly significant z.  Its level is at most
  // the lower end, which is returned.
  if (z >= critical(1e-6)) return 1e-6;
  return numcore::Bisect(critical, z, 1e-6, 0.999999, 1e-9);
}

}  // namespace tailprob
