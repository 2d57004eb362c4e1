#pragma once
// Checks of option values beyond what the option parser's own checks catch: its range checks let
// NaN and infinities through, and it takes an empty text as a value.
#include <CLI/CLI.hpp>

namespace hexpop::app::checks {

/// A finite number above 0 and at most `most`.
CLI::Validator PositiveUpTo(double most);
/// A finite number from 0 to `most`.
CLI::Validator NonNegativeUpTo(double most);
/// Any text but the empty one.
CLI::Validator NonEmpty();

}  // namespace hexpop::app::checks
