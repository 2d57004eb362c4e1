#pragma once
// The base record of every entity's data; no game rule reads its texts.
#include <string>

namespace hexpop {

struct BaseEntityData {
    std::string Name;
    std::string Desc;
};

}  // namespace hexpop
