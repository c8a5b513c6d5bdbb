#pragma once
// Whether the tests are built with AddressSanitizer, whose shadow takes the
// address space a limit would bound: gcc says so by a macro, clang by a
// feature.

#if defined(__SANITIZE_ADDRESS__)
#define TW_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_ADDRESS_SANITIZER 1
#endif
#endif
