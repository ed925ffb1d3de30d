// Golden cases of libenumtest.
#include "golden.hpp"
#include "statsuite/enumtest.h"
