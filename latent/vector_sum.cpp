// VectorSum: the numerical core's vector sum, exported.
#include "numcore/ranking.hpp"
#include "statsuite/latent.h"

extern "C" double VectorSum(const double* x, short n) { return numcore::VectorSum(x, n); }
