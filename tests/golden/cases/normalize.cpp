// Golden cases of libnormalize.
#include "golden.hpp"
#include "statsuite/normalize.h"
