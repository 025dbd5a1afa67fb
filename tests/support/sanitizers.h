#pragma once
// Whether the tests run in a build with AddressSanitizer (scripts/sanitize.sh),
// which slows the program several times over and reserves terabytes of
// address space at start: wall-clock limits and address-space limits mean
// nothing there.
namespace qz::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace qz::test
