/*
 * Fills parallel arrays with the names, texts and icon keys of the special bullets, and makes the
 * table reachable through Instance.
 */
#include "shooter/SpecialBulletInfoHelper.h"

namespace hexpop {

// All three lists share one order, so index 3 gives BombX3, its text and bullet_bomb3; reorder
// them together.
SpecialBulletInfoHelper::SpecialBulletInfoHelper()
    : bulletName{"Dynamite", "Hammer", "Bomb", "BombX3", "Rainbow Ball", "Wind Spinner"},
      packsDesc{"Use dynamite to explode a bigger area of bubbles",
                "Hammer can drop a big cluster of bubbles around hit target",
                "Use bomb to blow a small cluster of bubbles",
                "Acts like bomb but with a gang of 3. More power!",
                "Rainbow ball can stick and explode with any color cluster",
                "Wind spinner will strike through a zigzag line of 5 bubbles"},
      specialBulletAvatars{"bullet_dynamite", "bullet_hammer",  "bullet_bomb",
                           "bullet_bomb3",    "bullet_rainbow", "bullet_shuriken"} {
    Instance = this;
}

SpecialBulletInfoHelper::~SpecialBulletInfoHelper() {
    // A later table may have replaced this one.
    if (Instance == this) Instance = nullptr;
}

}  // namespace hexpop
