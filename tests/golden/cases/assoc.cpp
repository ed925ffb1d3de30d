// Golden cases of libassoc.
#include "golden.hpp"
#include "statsuite/assoc.h"
