// Golden cases of libmeantest.
#include "golden.hpp"
#include "statsuite/meantest.h"
