// Golden cases of libgroupcomp.
#include "golden.hpp"
#include "statsuite/groupcomp.h"
