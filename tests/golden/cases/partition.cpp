// Golden cases of libpartition.
#include "golden.hpp"
#include "statsuite/partition.h"
