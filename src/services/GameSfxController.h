/*
 * Holds the clip ids for the sounds of play as public strings, set when the controller is
 * constructed, and publishes the controller through a static pointer. Code that needs a sound
 * reads a field and hands the id on; nothing here plays audio. Where a field is a list, PickClip
 * chooses one entry at the moment of the call, so repeated events can sound different.
 */
#pragma once
// The named clips of play. Fields hold clip ids as the audio backend knows them; arrays hold
// variants of which the caller plays one (Pick).
#include <string>
#include <vector>

#include "platform/Node.h"

namespace hexpop {

/// Clip ids "<name>0" … "<name><count-1>".
std::vector<std::string> ClipVariants(const std::string& name, int count);
/// One clip of the variants, drawn from the game's random source; empty for no variants.
std::string PickClip(const std::vector<std::string>& clips);

class GameSfxController : public Node {
public:
    // Null until a controller is constructed and again once the current one is destroyed, so check
    // it before use. The last one constructed wins.
    static inline GameSfxController* Instance = nullptr;

    GameSfxController();
    ~GameSfxController() override;

    // The default id equals the field's name; the members are plain strings, so an id can be
    // replaced without touching the code that reads the field.
    std::string SfxCompleteBallFireworkFly = "SfxCompleteBallFireworkFly";
    std::string SfxBallShot = "SfxBallShot";
    std::string SfxBubbleBall = "SfxBubbleBall";
    std::string SfxBallPlaced = "SfxBallPlaced";
    // Gives SfxBallPops0 to SfxBallPops3: the count is the number of clips, not the last index.
    std::vector<std::string> SfxBallPops = ClipVariants("SfxBallPops", 4);
    std::string SfxTargetBall = "SfxTargetBall";
    std::string SfxPowerupShot = "SfxPowerupShot";
    std::string SfxDynamite = "SfxDynamite";
    std::string SfxHammer = "SfxHammer";
    std::string SfxBomb = "SfxBomb";
    std::string SfxTriBomb = "SfxTriBomb";
    std::string SfxRainbow = "SfxRainbow";
    std::string SfxShuriken = "SfxShuriken";
    std::string SfxLevelComplete = "SfxLevelComplete";
    // The count must match the clips that exist under this name, or PickClip can return an id with
    // no sound behind it.
    std::vector<std::string> SfxCompleteBallShots = ClipVariants("SfxCompleteBallShots", 3);
    std::vector<std::string> SfxCompleteBallXs = ClipVariants("SfxCompleteBallXs", 4);
    std::string SfxMetal = "SfxMetal";
    std::string SfxMetalVanish = "SfxMetalVanish";
    std::string SfxBrickCracks = "SfxBrickCracks";
    std::vector<std::string> SfxIceCracks = ClipVariants("SfxIceCracks", 3);
    std::string SfxLightning = "SfxLightning";
    std::string SfxRainbowFlower = "SfxRainbowFlower";
    std::string SfxMagicBrick = "SfxMagicBrick";
    std::string SfxBubbleBush = "SfxBubbleBush";
    std::string SfxBlackHole = "SfxBlackHole";
    std::string SfxBreakStone = "SfxBreakStone";
    // Two separate ids, not a list of variants: the caller names the one it wants.
    std::string SfxExplosion1 = "SfxExplosion1";
    std::string SfxExplosion2 = "SfxExplosion2";
    std::string SfxSwitchBubble = "SfxSwitchBubble";
    std::string SfxPowerUpAdd = "SfxPowerUpAdd";
    std::string SfxPowerUpFull = "SfxPowerUpFull";
    std::string SfxPowerUpFill = "SfxPowerUpFill";
    std::string SfxBubbleBounce = "SfxBubbleBounce";
    std::string SfxEggFallingAndExplode = "SfxEggFallingAndExplode";
    std::string SfxFairy = "SfxFairy";
    std::string SfxVine = "SfxVine";
    std::string SfxPlus = "SfxPlus";
    std::string SfxMinus = "SfxMinus";
    std::string SfxSkull = "SfxSkull";
    std::string SfxGlass = "SfxGlass";
    std::string SfxPlastic = "SfxPlastic";
    std::string SfxMirror = "SfxMirror";
    std::string SfxChangeMagic = "SfxChangeMagic";
    std::string SfxJellyDino = "SfxJellyDino";
};

}  // namespace hexpop
