// Golden cases of librankscore.
#include "golden.hpp"
#include "statsuite/rankscore.h"
