#pragma once
// One clip library per test process: synthesizing it is the slow part of the audio tests.
#include "platform/audio/ClipLibrary.h"

namespace hexpop::testing {

inline const ClipLibrary& sharedClipLibrary() {
    static const ClipLibrary library;
    return library;
}

}  // namespace hexpop::testing
