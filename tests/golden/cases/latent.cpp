// Golden cases of liblatent.
#include "golden.hpp"
#include "statsuite/latent.h"
