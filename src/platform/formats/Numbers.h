#pragma once

#include <string>

// Numbers as the game shows them, whatever the locale. Texts round a half away from zero, never read "-0", and
// show a value that is not finite as 0.
namespace wm {

/// "1,234,568": whole, with thousands separators.
std::string Grouped(double value);

/// "$1,500", "+$1,500" and "-$1,500": the prefix, then the grouped value with its own sign.
std::string Dollars(double value);
std::string PlusDollars(double value);
std::string MinusDollars(double value);

/// "1.25B", "300M", "45K", "999". Billions and millions have up to two decimals, thousands up to `thousandsDecimals`.
std::string Compact(double value, int thousandsDecimals = 0);

/// "3.50": exactly that many decimals.
std::string FixedDecimals(double value, int decimals);

/// "3.5": at most that many decimals, trailing zeros dropped.
std::string OptionalDecimals(double value, int decimals);

/// "0.1", "25": the fewest digits that read back as the same float, with no exponent.
std::string Shortest(float value);

/// "07": padded with zeros to at least `digits`.
std::string Padded(int value, int digits = 2);

// These stop at the ends of int's range, and give 0 for what is not a number.

/// Half to even: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);
int SaturatingAdd(int a, int b);
int SaturatingSubtract(int a, int b);

}  // namespace wm
