// Golden cases of libtailprob.
#include "golden.hpp"
#include "statsuite/tailprob.h"
