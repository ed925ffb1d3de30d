// STATSUITE_SLOW_BUILD is defined in an AddressSanitizer build, where the
// long generated comparisons run on fewer trials.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define STATSUITE_SLOW_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STATSUITE_SLOW_BUILD 1
#endif
#endif
