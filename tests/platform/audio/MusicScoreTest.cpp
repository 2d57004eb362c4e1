/*
 * Checks the written music: that each score fills its bars, how parseMelody() reads the notation,
 * and that a rendered track can repeat without a click. The scores come from musicScores(), and
 * their rendered clips are looked up by name in the shared library, so both must use the same
 * names.
 */
#include "platform/audio/MusicScore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/audio/SharedClipLibrary.h"

namespace hexpop {
namespace {

TEST(MusicScore, EveryTrackFillsItsBarsInItsOwnKeyAndTempo) {
    std::set<int> keys;
    std::set<double> tempos;
    for (const MusicScore& score : musicScores()) {
        SCOPED_TRACE(score.name);
        EXPECT_GE(score.bars, 16);
        EXPECT_LE(score.bars, 32);
        const Melody melody = parseMelody(score);
        EXPECT_GE(melody.notes.size(), 32u);
        // Eight eighths to a bar, so the melody must neither fall short of the last bar nor run
        // past it.
        EXPECT_EQ(melody.eighths, score.bars * 8);
        EXPECT_EQ(score.bass.size(), 8u);
        EXPECT_EQ(score.comp.size(), 8u);
        for (const std::string* drums : {&score.kick, &score.snare, &score.hat})
            EXPECT_EQ(drums->size(), 16u);
        // Taken modulo 12, so two tracks in the same key an octave apart count as one and fail the
        // size check below.
        keys.insert(score.tonic % 12);
        tempos.insert(score.bpm);
        // Four beats to a bar: 16 bars at 120 beats per minute last 32 seconds. The clip may
        // differ by one frame at most.
        const double seconds = score.bars * 4 * 60.0 / score.bpm;
        EXPECT_NEAR(testing::sharedClipLibrary().duration(score.name), seconds, 1.0 / 44100);
        EXPECT_TRUE(testing::sharedClipLibrary().isMusic(score.name));
    }
    EXPECT_EQ(keys.size(), musicScores().size());
    EXPECT_EQ(tempos.size(), musicScores().size());
}

TEST(MusicScore, MelodyNotation) {
    MusicScore score;
    score.tonic = 60;
    // Nine eighths: "-" lengthens the note before it, "." is a rest and "|" takes no time. With
    // the tonic at 60, 3' is 60 + 4 + 12 = 76, 5, is 60 + 7 - 12 = 55, #4 is 66 and b7 is 70.
    score.melody = "1 - 3' | . 5, #4 - - b7";
    const Melody melody = parseMelody(score);
    EXPECT_EQ(melody.eighths, 9);
    const std::vector<ScoreNote>& notes = melody.notes;
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[0].pitch, 60);
    EXPECT_EQ(notes[0].length, 2);
    EXPECT_EQ(notes[1].pitch, 76);
    EXPECT_EQ(notes[2].pitch, 55);
    EXPECT_EQ(notes[2].start, 4);
    EXPECT_EQ(notes[3].pitch, 66);
    EXPECT_EQ(notes[3].length, 3);
    EXPECT_EQ(notes[4].pitch, 70);
    score.melody = "1 x";
    EXPECT_THROW(parseMelody(score), std::invalid_argument);
}

TEST(MusicScore, RenderedLoopHasItsLengthAndJoinsWithoutAClick) {
    const std::string name = "bgm_game_1";
    const auto score = std::find_if(musicScores().begin(), musicScores().end(),
                                    [&](const MusicScore& s) { return s.name == name; });
    ASSERT_NE(score, musicScores().end());
    const Clip& loop = testing::sharedClipLibrary().clip(name);
    ASSERT_EQ(loop.channels, 2);
    EXPECT_EQ(loop.samples.size(), 2 * loopFrames(*score));
    int peak = 0;
    std::vector<int> steps;
    for (std::size_t i = 0; i < loop.samples.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(loop.samples[i])));
        // The samples of the two channels alternate, so the previous sample of the same channel
        // lies two places back.
        if (i >= 2) steps.push_back(std::abs(loop.samples[i] - loop.samples[i - 2]));
    }
    EXPECT_GE(peak / 32767.0, 0.2);
    EXPECT_LT(peak / 32767.0, 0.999);
    // Across the seam the wave moves no more than it does almost everywhere else in the loop.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 995 / 1000, steps.end());
    // 99.5 percent of the steps are no larger than this one, so a few sharp attacks do not raise
    // the limit.
    const int usualStep = steps[steps.size() * 995 / 1000];
    for (std::size_t side = 0; side < 2; ++side) {
        // Compares the first sample of each channel with its last one, the step heard when the
        // loop starts again.
        const int seam = std::abs(loop.samples[side] - loop.samples[loop.samples.size() - 2 + side]);
        EXPECT_LE(seam, usualStep) << "the loop's end jumps to its start";
    }
}

}  // namespace
}  // namespace hexpop
