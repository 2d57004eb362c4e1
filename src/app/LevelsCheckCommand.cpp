#include "app/Commands.h"

namespace hexpop::app {

int runLevelsCheck(const std::vector<std::string>&) { return 0; }

}  // namespace hexpop::app
