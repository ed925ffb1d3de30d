// Golden cases of libtrendfit.
#include "golden.hpp"
#include "statsuite/trendfit.h"
