#include "platform/audio/AlsaCards.h"

#include <dlfcn.h>

namespace hexpop {

bool alsaHasSoundCard() {
    // Opened at run time, as for the library's messages: the game needs neither its headers nor
    // the library itself.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return false;
    using NextCard = int (*)(int*);
    auto next = reinterpret_cast<NextCard>(dlsym(library, "snd_card_next"));
    int card = -1;
    return next && next(&card) == 0 && card >= 0;
}

}  // namespace hexpop
