/*
 * Builds validators for the command-line parser, which takes an empty string as acceptance and any
 * other text as the error to show. Both numeric checks share one range test.
 */
#include "app/OptionChecks.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace hexpop::app::checks {
namespace {

// to_string writes six decimals; trimming turns 0.500000 into 0.5. The point shields whole
// numbers, so 100.000000 becomes 100, not 1.
std::string number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

CLI::Validator Between(double least, bool leastAllowed, double most) {
    const std::string range = leastAllowed ? number(least) + " to " + number(most)
                                           : "more than " + number(least) + ", at most " + number(most);
    // Captures by value, because the validator is used after this function has returned.
    return CLI::Validator(
        [=](std::string& input) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(input.c_str(), &end);
            if (input.empty() || *end != '\0') return "\"" + input + "\" is not a number";
            // strtod accepts "nan" and "inf", and NaN would slip through the range test below
            // since its comparisons are all false.
            if (!std::isfinite(value)) return "\"" + input + "\" is not a finite number";
            if (value < least || (!leastAllowed && value == least) || value > most)
                return input + " is out of range (" + range + ")";
            return "";
        },
        "NUMBER " + range);
}

}  // namespace

CLI::Validator PositiveUpTo(double most) {
    return Between(0, false, most);
}

CLI::Validator NonNegativeUpTo(double most) {
    return Between(0, true, most);
}

CLI::Validator NonEmpty() {
    return CLI::Validator(
        [](std::string& input) { return input.empty() ? std::string("may not be empty") : ""; }, "TEXT");
}

}  // namespace hexpop::app::checks
