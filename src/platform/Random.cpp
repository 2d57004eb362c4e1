/*
 * Builds the shared generator on first use, seeded with 1.
 */
#include "platform/Random.h"

namespace hexpop {

Random& Random::game() {
    static Random random;
    return random;
}

}  // namespace hexpop
