// Bounds on time in the tests, and the sanitized build (scripts/sanitize), where AddressSanitizer and
// UndefinedBehaviorSanitizer make our own code several times slower and a busy machine slower still.
#pragma once

namespace mingshu::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// A bound of `ms` milliseconds measured on the normal build, widened for the sanitized one; what such a bound
// catches (a window held for seconds) stays caught.
constexpr long long TimeBoundMs(long long ms) {
    return kSanitized ? ms * 8 : ms;
}

} // namespace mingshu::test
