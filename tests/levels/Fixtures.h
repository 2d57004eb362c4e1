#pragma once
// Level files shipped with the tests.
#include <string>

#include "platform/TempFolder.h"

namespace hexpop::testing {

inline std::string fixture(const std::string& relative) {
    return std::string(HEXPOP_TEST_FIXTURES) + "/levels/fixtures/" + relative;
}

}  // namespace hexpop::testing
