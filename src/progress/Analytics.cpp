/*
 * Keeps one unowned, process-wide reporter pointer that Get looks up afresh, so Install takes
 * effect from the next Get.
 */
#include "progress/Analytics.h"

namespace hexpop {
namespace {

NullAnalytics nullAnalytics;
Analytics* installed = nullptr;

}  // namespace

Analytics& Analytics::Get() {
    return installed ? *installed : nullAnalytics;
}

void Analytics::Install(Analytics* analytics) {
    installed = analytics;
}

}  // namespace hexpop
