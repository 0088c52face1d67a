#pragma once

// What the game takes from the standard library that an older library lacks: the coroutine types, the range
// algorithms it uses, and reading a float from text; and whether there are threads at all. Where the library has them,
// these are its own; elsewhere they are written here to behave the same, so that the game's code is one for every
// build.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// The compiler finds the traits where this library keeps them; the game names the rest as the standard does.
namespace std {
using experimental::coroutine_handle;
using experimental::noop_coroutine;
using experimental::suspend_always;
using experimental::suspend_never;
}  // namespace std
#endif

#if defined(__cpp_lib_ranges) && __cpp_lib_ranges >= 201911L
#define WATTMOOR_HAS_RANGE_ALGORITHMS 1
#else
#define WATTMOOR_HAS_RANGE_ALGORITHMS 0
#endif

namespace wm {

/// A browser's page without cross-origin isolation cannot start threads, and the build for it has none.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool hasThreads = false;
#else
constexpr bool hasThreads = true;
#endif

// The range algorithms as written here, for the libraries that lack them; compiled everywhere, so that the tests
// compare them with the library's own.
namespace writtenRanges {
namespace detail {
struct Identity {
    template <class T>
    constexpr T&& operator()(T&& value) const noexcept {
        return std::forward<T>(value);
    }
};
struct Less {
    template <class A, class B>
    constexpr bool operator()(const A& a, const B& b) const {
        return a < b;
    }
};
template <class Range>
using Iterator = decltype(std::begin(std::declval<Range&>()));
template <class Range>
using Value = std::remove_cvref_t<decltype(*std::begin(std::declval<Range&>()))>;
}  // namespace detail

template <class Range, class Predicate, class Projection = detail::Identity>
constexpr detail::Iterator<Range> find_if(Range&& range, Predicate predicate, Projection projection = {}) {
    auto it = std::begin(range);
    for (const auto end = std::end(range); it != end; ++it) {
        if (std::invoke(predicate, std::invoke(projection, *it))) break;
    }
    return it;
}

template <class Range, class T, class Projection = detail::Identity>
constexpr detail::Iterator<Range> find(Range&& range, const T& value, Projection projection = {}) {
    return writtenRanges::find_if(
        range, [&value](const auto& one) { return one == value; }, projection);
}

template <class Range, class Predicate, class Projection = detail::Identity>
constexpr bool any_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return writtenRanges::find_if(range, predicate, projection) != std::end(range);
}

template <class Range, class Predicate, class Projection = detail::Identity>
constexpr bool none_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return !writtenRanges::any_of(range, predicate, projection);
}

template <class Range, class Predicate, class Projection = detail::Identity>
constexpr bool all_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return writtenRanges::none_of(range, std::not_fn(std::ref(predicate)), projection);
}

template <class Range, class Predicate, class Projection = detail::Identity>
constexpr std::ptrdiff_t count_if(Range&& range, Predicate predicate, Projection projection = {}) {
    std::ptrdiff_t count = 0;
    for (auto&& one : range) count += std::invoke(predicate, std::invoke(projection, one)) ? 1 : 0;
    return count;
}

template <class Range, class T, class Projection = detail::Identity>
constexpr std::ptrdiff_t count(Range&& range, const T& value, Projection projection = {}) {
    return writtenRanges::count_if(
        range, [&value](const auto& one) { return one == value; }, projection);
}

template <class Range, class Compare = detail::Less, class Projection = detail::Identity>
constexpr detail::Iterator<Range> min_element(Range&& range, Compare compare = {}, Projection projection = {}) {
    auto best = std::begin(range);
    const auto end = std::end(range);
    if (best == end) return best;
    for (auto it = std::next(best); it != end; ++it) {
        if (std::invoke(compare, std::invoke(projection, *it), std::invoke(projection, *best))) best = it;
    }
    return best;
}

template <class Range, class Compare = detail::Less, class Projection = detail::Identity>
constexpr detail::Value<Range> min(Range&& range, Compare compare = {}, Projection projection = {}) {
    return *writtenRanges::min_element(range, compare, projection);
}

template <class T>
struct min_max_result {
    T min;
    T max;
};

/// Of several least, the first; of several greatest, the last.
template <class Range, class Compare = detail::Less, class Projection = detail::Identity>
constexpr min_max_result<detail::Value<Range>> minmax(Range&& range, Compare compare = {}, Projection projection = {}) {
    auto it = std::begin(range);
    min_max_result<detail::Value<Range>> result{*it, *it};
    for (++it; it != std::end(range); ++it) {
        if (std::invoke(compare, std::invoke(projection, *it), std::invoke(projection, result.min))) result.min = *it;
        if (!std::invoke(compare, std::invoke(projection, *it), std::invoke(projection, result.max))) result.max = *it;
    }
    return result;
}

template <class Range, class Compare = detail::Less, class Projection = detail::Identity>
constexpr detail::Iterator<Range> sort(Range&& range, Compare compare = {}, Projection projection = {}) {
    std::sort(std::begin(range), std::end(range), [&](const auto& a, const auto& b) {
        return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    });
    return std::end(range);
}

template <class Range, class Output, class Operation>
constexpr Output transform(Range&& range, Output output, Operation operation) {
    return std::transform(std::begin(range), std::end(range), output, operation);
}
}  // namespace writtenRanges

namespace ranges {
#if WATTMOOR_HAS_RANGE_ALGORITHMS
using std::ranges::all_of;
using std::ranges::any_of;
using std::ranges::count;
using std::ranges::count_if;
using std::ranges::find;
using std::ranges::find_if;
using std::ranges::min;
using std::ranges::min_element;
using std::ranges::minmax;
using std::ranges::none_of;
using std::ranges::sort;
using std::ranges::transform;
#else
using writtenRanges::all_of;
using writtenRanges::any_of;
using writtenRanges::count;
using writtenRanges::count_if;
using writtenRanges::find;
using writtenRanges::find_if;
using writtenRanges::min;
using writtenRanges::min_element;
using writtenRanges::minmax;
using writtenRanges::none_of;
using writtenRanges::sort;
using writtenRanges::transform;
#endif
}  // namespace ranges

// Written here for the libraries that lack them, and compiled everywhere so that the tests compare them with the
// library's own.
namespace detail {
template <class Number>
std::from_chars_result FloatFromChars(const char* first, const char* last, Number& value) {
    if (first == last || *first == '+' || *first == ' ' || (*first >= '\t' && *first <= '\r'))
        return {first, std::errc::invalid_argument};
    // strtod would read "0x1p3" as hexadecimal, which the general format reads as the 0 before the x.
    const char* digits = first + (*first == '-' ? 1 : 0);
    const bool isHex = digits + 1 < last && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    const std::string text(first, isHex ? digits + 1 : last);
    errno = 0;
    char* stop = nullptr;
    Number read;
    if constexpr (std::is_same_v<Number, float>)
        read = std::strtof(text.c_str(), &stop);
    else
        read = std::strtod(text.c_str(), &stop);
    if (stop == text.c_str()) return {first, std::errc::invalid_argument};
    const char* const end = first + (stop - text.c_str());
    if (errno == ERANGE) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
}

/// The fewest significant digits that read back as `value`, as "d.ddde±x", then laid out without an exponent.
inline std::to_chars_result ShortestFixed(char* first, char* last, float value) {
    char scientific[64];
    std::string digits, text;
    if (!std::isfinite(value)) {
        std::snprintf(scientific, sizeof scientific, "%g", static_cast<double>(value));
        text = scientific;
    } else {
        for (int precision = 0; precision < 9; ++precision) {
            std::snprintf(scientific, sizeof scientific, "%.*e", precision, static_cast<double>(value));
            if (std::strtof(scientific, nullptr) == value) break;
        }
        const char* letter = std::strchr(scientific, 'e');
        for (const char* at = scientific; at != letter; ++at) {
            if (*at >= '0' && *at <= '9') digits += *at;
        }
        const int exponent = std::atoi(letter + 1);
        if (std::signbit(value)) text += '-';
        if (exponent < 0) {
            text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
            // A whole number is written out in full, as the library does, not padded with zeros.
            std::snprintf(scientific, sizeof scientific, "%.0f", static_cast<double>(std::fabs(value)));
            text += scientific;
        } else {
            text += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." + digits.substr(exponent + 1);
        }
    }
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    return {std::copy(text.begin(), text.end(), first), std::errc()};
}
}  // namespace detail

/// std::to_chars of a float in the shortest fixed form that reads back the same.
inline std::to_chars_result ShortestFixed(char* first, char* last, float value) {
#ifdef __cpp_lib_to_chars
    return std::to_chars(first, last, value, std::chars_format::fixed);
#else
    return detail::ShortestFixed(first, last, value);
#endif
}

/// std::from_chars; for a float or double in the general format, where the library cannot, one that reads the same:
/// a decimal point whatever the locale, no leading blanks or plus sign, and the value left as it was when the text
/// is not a number or is out of range.
template <class Number, class... Base>
std::from_chars_result FromChars(const char* first, const char* last, Number& value, Base... base) {
#ifndef __cpp_lib_to_chars
    if constexpr (std::is_floating_point_v<Number>)
        return detail::FloatFromChars(first, last, value);
    else
#endif
        return std::from_chars(first, last, value, base...);
}

}  // namespace wm
