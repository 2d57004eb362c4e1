#pragma once
#include "board/BubbleColor.h"
#include "board/ListExtension.h"

namespace hexpop::OrbeltUtils {

/// In order: colour-kind bubbles of `color`, and every Rainbow whatever its colour.
BubbleList FilterByColor(const BubbleList& bubbles, BubbleColor color);

}  // namespace hexpop::OrbeltUtils
