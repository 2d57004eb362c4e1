#include "bubbles/BubbleFactory.h"

#include <gtest/gtest.h>

#include "bubbles/BubbleNormalColor.h"
#include "bubbles/BubbleSceneFixture.h"
#include "bubbles/EffectCallback.h"
#include "bubbles/FallingBall.h"

namespace hexpop::testing {
namespace {

class BubbleFactoryTest : public BubbleSceneFixture {};

TEST_F(BubbleFactoryTest, EveryKindSpawnsUnderItsNameAndReportsItsKind) {
    Play({{0, 0}});
    for (int value = 0; value < kBubbleTypeCount; ++value) {
        const auto type = static_cast<BubbleType>(value);
        SCOPED_TRACE(std::string(BubbleTypeName(type)));
        if (type == BubbleType::BulletStart || type == BubbleType::Magic) {
            EXPECT_FALSE(pools->pool().hasTemplate(BubbleTypeName(type)));
            continue;
        }
        for (bool onCannon : {true, false}) {
            BaseBubble* bubble = board->SpawnBubbleOfType(type, onCannon);
            ASSERT_NE(bubble, nullptr);
            EXPECT_EQ(bubble->GetDataType(), type);
            EXPECT_EQ(bubble->IsHanging, !onCannon);
            EXPECT_FALSE(bubble->isKilled);
            ASSERT_NE(bubble->Avatar, nullptr);
            EXPECT_EQ(bubble->Avatar->name(), "Avatar");
            EXPECT_FALSE(bubble->Avatar->artKey().empty());
            ASSERT_NE(bubble->Collider, nullptr);
            // The fragile bubble's touch area is smaller than the cell and lets balls through.
            const bool fragile = type == BubbleType::Bubble;
            EXPECT_FLOAT_EQ(bubble->Collider->radius(), fragile ? 24.0f : BaseBubble::kRestRadius);
            if (fragile) {
                EXPECT_TRUE(bubble->Collider->isTrigger());
            }
            EXPECT_TRUE(bubble->Collider->reportOnly());
            EXPECT_TRUE(bubble->compareTag("Bubble"));
        }
    }
}

TEST_F(BubbleFactoryTest, EffectsPlayTheirPresetAndReturnToThePoolByThemselves) {
    Play({{0, 0}});
    for (const char* name :
         {"SparkExplosion2D", "effect_flower_blow", "ExplosionFireballFire", "effect_rainbow", "effect_brick",
          "effect_magic_brick", "BubbleBlastUnderwater", "effect_ice", "EggCollideGround"}) {
        SCOPED_TRACE(name);
        auto* effect = pools->pool().spawn<EffectCallback>(name, spawnField);
        ASSERT_NE(effect, nullptr);
        ASSERT_EQ(effect->childCount(), 1u);
        engine.runFrames(2);
        EXPECT_TRUE(effect->isAlive());
        EXPECT_EQ(pools->pool().spawnedCount(name), 1u);
        engine.runFor(1.0);
        EXPECT_EQ(pools->pool().spawnedCount(name), 0u);
    }
    EXPECT_NE(pools->pool().spawn<FallingBall>(FallingBall::kTemplate, spawnField), nullptr);
}

TEST_F(BubbleFactoryTest, APoppedColourBubbleTintsItsExplosionSparks) {
    Play({{0, 0}, {0, 1, BubbleType::Color, BubbleColor::Green}});
    BaseBubble* green = At(0, 1);
    Destroy(green);
    auto* effect = dynamic_cast<EffectCallback*>(spawnField->findChild("SparkExplosion2D"));
    ASSERT_NE(effect, nullptr);
    auto* sparks = dynamic_cast<ParticleEmitterNode*>(effect->child(0));
    ASSERT_NE(sparks, nullptr);
    const Color tint = BubbleNormalColor::TintColor(BubbleColor::Green);
    EXPECT_FLOAT_EQ(sparks->settings().startColor.g, tint.g);
    EXPECT_FLOAT_EQ(sparks->settings().startColor.r, tint.r);
    EXPECT_FLOAT_EQ(sparks->settings().startColor.a, 1);
    EXPECT_EQ(effect->localPosition(), green->localPosition());
}

}  // namespace
}  // namespace hexpop::testing
