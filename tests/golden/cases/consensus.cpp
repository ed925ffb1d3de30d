// Golden cases of libconsensus.
#include "golden.hpp"
#include "statsuite/consensus.h"
