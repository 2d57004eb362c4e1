/*
 * Writes whole numbers with a dot between groups of three digits; both overloads reduce the value
 * to a magnitude and hand its sign separately to one helper.
 */
#include "platform/render/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace hexpop {
namespace {

std::string grouped(const std::string& digits, bool negative) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes where the digits left are a multiple of three: in "12345" before index 2,
        // giving "12.345".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string formatN0(std::int64_t value) {
    // Through unsigned so that the most negative value has a magnitude.
    std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    return grouped(std::to_string(magnitude), value < 0);
}

std::string formatN0(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
    double rounded = std::round(std::fabs(value));
    // The largest finite double has 309 digits before the point, so the buffer holds any value.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", rounded);
    return grouped(digits, value < 0 && rounded != 0);
}

}  // namespace hexpop
