// Included first in every file of the browser build: what the C++ library of emscripten's
// toolchain lacks of C++20, in the standard's names, so that the game's code is the same as on
// the desktop. Nothing here is defined where the library has it.
#pragma once

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>

namespace std {

#ifndef __cpp_lib_bit_cast
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

// Decimal text only, as from_chars reads it: no leading space or plus sign, no hexadecimal.
// The C library does the conversion on a copy that ends in a nul.
template <class Number>
requires is_floating_point_v<Number> from_chars_result from_chars(const char* first, const char* last,
                                                                  Number& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || !(*digits == '.' || (*digits >= '0' && *digits <= '9') || *digits == 'i' ||
                            *digits == 'I' || *digits == 'n' || *digits == 'N'))
        return {first, errc::invalid_argument};
    char buffer[128];
    size_t length = static_cast<size_t>(last - first);
    if (length >= sizeof(buffer)) length = sizeof(buffer) - 1;
    memcpy(buffer, first, length);
    buffer[length] = '\0';
    // "0x1p3" reads as 0 followed by "x1p3", as from_chars would leave it.
    if (char* x = buffer + (digits - first) + 1; *digits == '0' && (*x == 'x' || *x == 'X')) *x = '\0';
    char* end = nullptr;
    const long double read = strtold(buffer, &end);
    if (end == buffer) return {first, errc::invalid_argument};
    const char* stop = first + (end - buffer);
    if (isfinite(read) && (fabsl(read) > static_cast<long double>(numeric_limits<Number>::max())))
        return {stop, errc::result_out_of_range};
    value = static_cast<Number>(read);
    return {stop, errc{}};
}

// The shortest decimal text that reads back as the same number, as to_chars without a format
// writes it; where that would be a long whole number (1e21 and up) this one may use the exponent
// form instead of the plain one.
template <class Number>
requires is_floating_point_v<Number> to_chars_result to_chars(char* first, char* last, Number value) {
    char buffer[64];
    int length = 0;
    for (int precision = 1; precision <= numeric_limits<Number>::max_digits10; ++precision) {
        length = snprintf(buffer, sizeof(buffer), "%.*g", precision, static_cast<double>(value));
        if (!isfinite(value) || static_cast<Number>(strtod(buffer, nullptr)) == value) break;
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    memcpy(first, buffer, static_cast<size_t>(length));
    return {first + length, errc{}};
}

}  // namespace std
