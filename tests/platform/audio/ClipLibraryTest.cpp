/*
 * Checks the library of sound clips: which names it holds, how loud, long and prompt each effect
 * is, that synthesis gives the same samples each time, and how a clip is written as a WAV file.
 * The name tables below are the expected catalogue, and everyEffect() joins them into the full
 * list of effects. Most tests share one library through sharedClipLibrary(); only the determinism
 * test builds a second one to compare with it.
 */
#include "platform/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/audio/SharedClipLibrary.h"

namespace hexpop {
namespace {

using testing::sharedClipLibrary;

// Effects with a single clip, stored under exactly these names. A clip added to the library must
// be added to one of these tables too, or the comparison with names() fails.
const std::vector<std::string> kPlainClips = {
    // Sounds of play.
    "SfxCompleteBallFireworkFly", "SfxBallShot", "SfxBubbleBall", "SfxBallPlaced", "SfxTargetBall",
    "SfxPowerupShot", "SfxDynamite", "SfxHammer", "SfxBomb", "SfxTriBomb", "SfxRainbow", "SfxShuriken",
    "SfxLevelComplete", "SfxMetal", "SfxMetalVanish", "SfxBrickCracks", "SfxLightning", "SfxRainbowFlower",
    "SfxMagicBrick", "SfxBubbleBush", "SfxBlackHole", "SfxBreakStone", "SfxExplosion1", "SfxExplosion2",
    "SfxSwitchBubble", "SfxPowerUpAdd", "SfxPowerUpFull", "SfxPowerUpFill", "SfxBubbleBounce",
    "SfxEggFallingAndExplode", "SfxFairy", "SfxVine", "SfxPlus", "SfxMinus", "SfxSkull", "SfxGlass",
    "SfxPlastic", "SfxMirror", "SfxChangeMagic", "SfxJellyDino",
    // Sounds of screens.
    "SfxTicktok", "SfxPowerupChosen", "SfxFailed", "SfxShopButton", "SfxLoading", "SfxVictory", "SfxButton",
    "SfxNextButton", "SfxBackButton", "SfxPopupClose", "SfxPopupYes", "SfxPopupNo", "SfxLevelSelectButton",
    "SfxQuitGamePopup", "SfxSaveMe", "SfxScreenSwitchingIn", "SfxScreenSwitchingOut", "SfxRatingStars",
    "SfxPopUpShow", "SfxPopUpHide"};
// Stems of effects with several variants. The clips carry an index from 0 after the stem, such as
// "SfxBallPops0" to "SfxBallPops3".
const std::vector<std::string> kArrays = {"SfxBallPops",   "SfxCompleteBallShots", "SfxCompleteBallXs",
                                          "SfxIceCracks",  "SfxVoiceCharacters",   "SfxVoiceVictory",
                                          "SfxVoiceFailed"};
const std::vector<std::string> kMusic = {"bgm_home", "bgm_map", "bgm_game_0", "bgm_game_1", "bgm_game_2"};

// The number of variants comes from the library itself, so a stem it does not know would add no
// names here. The catalogue test therefore checks each stem for at least two variants.
std::vector<std::string> everyEffect() {
    std::vector<std::string> names = kPlainClips;
    for (const std::string& array : kArrays)
        for (int i = 0; i < sharedClipLibrary().variants(array); ++i)
            names.push_back(array + std::to_string(i));
    return names;
}

// Loudest sample as a share of full scale. A sample of -32768 gives slightly more than 1, so it
// also counts as clipped.
double peakOf(const Clip& clip) {
    int peak = 0;
    for (std::int16_t v : clip.samples)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak / 32767.0;
}

/// The strongest frequency (Hz) of the clip's first 80 ms, searched in 10 Hz steps.
double dominantFrequency(const Clip& clip) {
    // 80 ms is 3528 samples at 44100 Hz. A shorter clip is used whole.
    const std::size_t n = std::min<std::size_t>(clip.samples.size(), ClipLibrary::kSampleRate * 8 / 100);
    double best = 0, bestPower = -1;
    for (double f = 100; f <= 4000; f += 10) {
        const double w = 2 * std::numbers::pi * f / ClipLibrary::kSampleRate;
        // Sums the samples against a cosine and a sine of frequency f. The sum of the two squares
        // does not depend on where in its cycle the tone starts.
        double re = 0, im = 0;
        for (std::size_t i = 0; i < n; ++i) {
            re += clip.samples[i] * std::cos(w * static_cast<double>(i));
            im += clip.samples[i] * std::sin(w * static_cast<double>(i));
        }
        if (re * re + im * im > bestPower) {
            bestPower = re * re + im * im;
            best = f;
        }
    }
    return best;
}

TEST(ClipLibrary, EveryCatalogueClipIsAudibleUnclippedAndShort) {
    const ClipLibrary& library = sharedClipLibrary();
    for (const std::string& array : kArrays)
        EXPECT_GE(library.variants(array), 2) << array;
    EXPECT_EQ(library.variants("SfxBallPops"), 4);
    // A plain clip has no variants, although its name is known.
    EXPECT_EQ(library.variants("SfxBallShot"), 0);
    for (const std::string& name : everyEffect()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(library.has(name));
        EXPECT_FALSE(library.isMusic(name));
        const Clip& clip = library.clip(name);
        EXPECT_EQ(clip.channels, 1);
        EXPECT_NEAR(library.duration(name), clip.duration(), 1e-9);
        EXPECT_GE(clip.duration(), 0.03);
        EXPECT_LE(clip.duration(), 4.0);
        EXPECT_GE(peakOf(clip), 0.2);
        EXPECT_LT(peakOf(clip), 0.999);  // never pinned at full scale
        // It starts at once: a late onset would make every event sound out of step.
        const auto firstLoud = std::find_if(clip.samples.begin(), clip.samples.end(),
                                            [](std::int16_t v) { return std::abs(v) > 1000; });
        // The first sample above 1000 must come within a twentieth of a second, 2205 samples at
        // 44100 Hz.
        EXPECT_LT(firstLoud - clip.samples.begin(), ClipLibrary::kSampleRate / 20);
    }
    std::vector<std::string> expected = everyEffect();
    expected.insert(expected.end(), kMusic.begin(), kMusic.end());
    std::sort(expected.begin(), expected.end());
    // Comparing whole sorted lists catches missing, extra and repeated names, and requires names()
    // to be in order.
    EXPECT_EQ(library.names(), expected);
}

TEST(ClipLibrary, UnknownNamesAreAbsentAndHaveNoLength) {
    const ClipLibrary& library = sharedClipLibrary();
    EXPECT_FALSE(library.has("SfxNoSuchThing"));
    EXPECT_EQ(library.duration("SfxNoSuchThing"), 0);
    EXPECT_THROW(library.clip("SfxNoSuchThing"), std::out_of_range);
}

TEST(ClipLibrary, BallPopsRiseInPitchFromVariantToVariant) {
    double previous = 0;
    for (int i = 0; i < 4; ++i) {
        const double f = dominantFrequency(sharedClipLibrary().clip("SfxBallPops" + std::to_string(i)));
        // Each step must rise by more than 5 percent, a little less than a semitone. At 500 Hz the
        // next pop has to lie above 525 Hz.
        EXPECT_GT(f, previous * 1.05) << "SfxBallPops" << i;
        previous = f;
    }
}

TEST(ClipLibrary, SynthesisIsDeterministic) {
    // Built from scratch, so equal samples mean that synthesis does not depend on a changing seed
    // or on state left by the shared library.
    const ClipLibrary again;
    for (const std::string& name : everyEffect())
        EXPECT_EQ(again.samples(name), sharedClipLibrary().samples(name)) << name;
}

TEST(ClipLibrary, WritesAPlayableWaveFile) {
    testing::TempFolder folder;
    const std::string name = "SfxBallShot";
    ASSERT_TRUE(sharedClipLibrary().writeWav(name, folder / "shot.wav"));
    std::ifstream in(folder / "shot.wav", std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 44u);
    // WAV numbers are little-endian. The top byte is made unsigned before the shift, as a promoted
    // int would turn negative from 128 up.
    const auto u32 = [&](std::size_t at) {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
               static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    };
    const auto u16 = [&](std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u16(34), 16);  // bits
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    const std::size_t samples = sharedClipLibrary().samples(name).size();
    // Each mono sample takes two bytes, and they follow a 44-byte header. The RIFF size at offset
    // 4 leaves out the first eight bytes of the file.
    EXPECT_EQ(u32(40), samples * 2);
    EXPECT_EQ(bytes.size(), 44 + samples * 2);
    EXPECT_EQ(u32(4), bytes.size() - 8);

    // The folder "missing" does not exist, so writing must report failure.
    EXPECT_FALSE(sharedClipLibrary().writeWav(name, folder / "missing" / "shot.wav"));
}

}  // namespace
}  // namespace hexpop
