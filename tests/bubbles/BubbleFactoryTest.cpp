/*
 * Checks that the pool's templates are complete: the kinds meant to be spawned come out with the
 * right type, picture and collider, effects return by themselves, and the art keys lead to real
 * files. Templates are looked up by name, and for bubbles that name is the one BubbleTypeName
 * gives, so the enum drives the loops and a new kind is covered automatically. BulletStart and
 * Magic are the exceptions and have no template. Play comes first in every test, because the pool
 * and spawn field are used only after a level has started.
 */
#include "bubbles/BubbleFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "bubbles/BubbleNormalColor.h"
#include "bubbles/BubbleSceneFixture.h"
#include "bubbles/EffectCallback.h"
#include "bubbles/FallingBall.h"

namespace hexpop::testing {
namespace {

class BubbleFactoryTest : public BubbleSceneFixture {};

/// The picture shows art: its own, or a body drawn by an active child (the multi-cell creatures). The
/// creatures' support cells have a picture but keep it invisible: the creature's body covers them.
bool ShowsArt(const BaseBubble& bubble) {
    // The support kinds are settled before the general rule, which would accept them for having an
    // art key even if they were wrongly visible.
    const BubbleType type = bubble.GetDataType();
    if (type == BubbleType::JellyDinoSupport || type == BubbleType::PlasticSupport)
        return !bubble.Avatar->artKey().empty() && bubble.Avatar->alpha() == 0;
    if (!bubble.Avatar->artKey().empty()) return true;
    // Reached only when the avatar has no art of its own. An inactive child does not count, as it
    // would not be drawn.
    for (const auto& child : bubble.Avatar->children())
        if (auto* body = dynamic_cast<const SpriteNode*>(child.get()); body && body->activeSelf())
            if (!body->artKey().empty()) return true;
    return false;
}

TEST_F(BubbleFactoryTest, EveryKindSpawnsUnderItsNameAndReportsItsKind) {
    Play({{0, 0}});
    for (int value = 0; value < kBubbleTypeCount; ++value) {
        const auto type = static_cast<BubbleType>(value);
        SCOPED_TRACE(std::string(BubbleTypeName(type)));
        // A newly added template for either kind fails here, which is the signal to bring it into
        // the checks below.
        if (type == BubbleType::BulletStart || type == BubbleType::Magic) {
            EXPECT_FALSE(pools->pool().hasTemplate(BubbleTypeName(type)));
            continue;
        }
        // Each kind is spawned both ways: for the cannon it must not hang, for the board it must.
        // Everything else, the collider radius included, is expected to be the same.
        for (bool onCannon : {true, false}) {
            BaseBubble* bubble = board->SpawnBubbleOfType(type, onCannon);
            ASSERT_NE(bubble, nullptr);
            EXPECT_EQ(bubble->GetDataType(), type);
            EXPECT_EQ(bubble->IsHanging, !onCannon);
            EXPECT_FALSE(bubble->isKilled);
            ASSERT_NE(bubble->Avatar, nullptr);
            EXPECT_EQ(bubble->Avatar->name(), "Avatar");
            EXPECT_TRUE(ShowsArt(*bubble));
            ASSERT_NE(bubble->Collider, nullptr);
            // The fragile bubble's touch area is smaller than the cell and lets balls through.
            const bool fragile = type == BubbleType::Bubble;
            // The radius is the resting one even for a bubble on the cannon, so it must not depend
            // on onCannon.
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
        // The preset is the effect's single child; the tint test below relies on finding the
        // particle emitter at index 0.
        ASSERT_EQ(effect->childCount(), 1u);
        engine.runFrames(2);
        EXPECT_TRUE(effect->isAlive());
        // An exact count of 1 works because each effect in the loop has its own name and has to be
        // gone again a second later.
        EXPECT_EQ(pools->pool().spawnedCount(name), 1u);
        engine.runFor(1.0);
        EXPECT_EQ(pools->pool().spawnedCount(name), 0u);
    }
    // The falling ball is only checked for spawning as the right type; it is not expected back
    // within a second as the effects are.
    EXPECT_NE(pools->pool().spawn<FallingBall>(FallingBall::kTemplate, spawnField), nullptr);
}

TEST_F(BubbleFactoryTest, APoppedColourBubbleTintsItsExplosionSparks) {
    Play({{0, 0}, {0, 1, BubbleType::Color, BubbleColor::Green}});
    BaseBubble* green = At(0, 1);
    Destroy(green);
    // The effect is found under the spawn field by its template name, which the spawned node
    // keeps.
    auto* effect = dynamic_cast<EffectCallback*>(spawnField->findChild("SparkExplosion2D"));
    ASSERT_NE(effect, nullptr);
    auto* sparks = dynamic_cast<ParticleEmitterNode*>(effect->child(0));
    ASSERT_NE(sparks, nullptr);
    const Color tint = BubbleNormalColor::TintColor(BubbleColor::Green);
    // The spark must take the bubble's tint but stay fully opaque, so alpha is compared with 1 and
    // not with the tint.
    EXPECT_FLOAT_EQ(sparks->settings().startColor.g, tint.g);
    EXPECT_FLOAT_EQ(sparks->settings().startColor.r, tint.r);
    EXPECT_FLOAT_EQ(sparks->settings().startColor.a, 1);
    EXPECT_EQ(effect->localPosition(), green->localPosition());
}

/// The art keys of every sprite in the subtree, the node's own first.
void CollectArtKeys(const Node& node, std::vector<std::string>& keys) {
    // Nodes that are not sprites add no key, but their children are still visited, so art nested
    // below a plain node is found.
    if (const auto* sprite = dynamic_cast<const SpriteNode*>(&node))
        if (!sprite->artKey().empty()) keys.push_back(sprite->artKey());
    for (const auto& child : node.children())
        CollectArtKeys(*child, keys);
}

TEST_F(BubbleFactoryTest, EveryPictureOfEveryTemplateIsAShippedFile) {
    Play({{0, 0}});
    // Keys are checked against the source assets folder, where a key maps to a file of the same
    // name with the .svg ending.
    const std::filesystem::path art = std::filesystem::path(HEXPOP_SOURCE_ASSETS) / "art";
    std::vector<std::string> names;
    for (int value = 0; value < kBubbleTypeCount; ++value) {
        const auto type = static_cast<BubbleType>(value);
        // Neither kind has a template, so spawning it would stop the test at the null check.
        if (type != BubbleType::BulletStart && type != BubbleType::Magic)
            names.emplace_back(BubbleTypeName(type));
    }
    // These effects are not bubble kinds, so the enum loop cannot supply their names.
    for (const char* effect : {"LightningEffect", "BlastHexagon", "FireBlade", "effect_metal"})
        names.emplace_back(effect);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Node* entity = pools->pool().spawn(name, spawnField);
        ASSERT_NE(entity, nullptr);
        std::vector<std::string> keys;
        CollectArtKeys(*entity, keys);
        // Without this an entity with no art would pass, since the loop over its keys would have
        // nothing to check.
        EXPECT_FALSE(keys.empty());
        for (const std::string& key : keys)
            EXPECT_TRUE(std::filesystem::exists(art / (key + ".svg"))) << key;
    }
}

}  // namespace
}  // namespace hexpop::testing
