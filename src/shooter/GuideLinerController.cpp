#include "shooter/GuideLinerController.h"

#include <cmath>
#include <memory>
#include <vector>

#include "board/Constants.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Units.h"
#include "platform/render/LineNode.h"

namespace hexpop {
namespace {

constexpr int kMaxBounces = 2;

LayerMask GuideLayers() {
    Engine* engine = Engine::current();
    if (!engine) return layerBit(PhysicsLayers::kHanging);
    return engine->physics().layers().mask({"Hanging", "Border"});
}

enum class ProbeHit { None, Border, Bubble, Other };

/// One body the probe circle overlaps: a wall before a bubble before anything else, so a step that
/// meets a wall and a bubble at once bounces first and ends at the bubble on the next step.
ProbeHit Probe(Vec2 at, float radius, LayerMask mask, std::vector<Node*>& nodes) {
    Engine* engine = Engine::current();
    if (!engine) return ProbeHit::None;
    engine->physics().overlapCircle(at, radius, mask, nodes);
    if (nodes.empty()) return ProbeHit::None;
    ProbeHit hit = ProbeHit::Other;
    for (Node* node : nodes) {
        if (node->compareTag(Constants::Tag::Border)) return ProbeHit::Border;
        if (node->compareTag(Constants::Tag::Bubble)) hit = ProbeHit::Bubble;
    }
    return hit;
}

}  // namespace

GuideLinerController::GuideLinerController() : Node("GuideLiner") {
    auto line = std::make_unique<LineNode>("Liner");
    line->setWidth(startWidth);
    line->setTextureKey(guideLineTextures[0]);
    // Round dots lit from the top-left, as the bubbles are, whichever way the line runs.
    line->setUprightTiles(true);
    line->setPointCount(3);
    liner = addChild(std::move(line));
    layerMask = GuideLayers();
}

void GuideLinerController::SetUp(float offset) {
    layerMask = GuideLayers();
    startPosOffset = offset;
    liner->setWidth(startWidth);
    radiusBall = 20.f / units::kDesignWidth;
    numStep = static_cast<int>(units::kDesignWidth * 180.05f / units::kDesignHeight);
    log::info("num step guideline " + std::to_string(numStep));
}

void GuideLinerController::SetMaterial(BubbleType type, BubbleColor color) {
    int index = type == BubbleType::Color ? static_cast<int>(color) : 0;
    if (index < 0 || index >= static_cast<int>(guideLineTextures.size())) index = 0;
    liner->setTextureKey(guideLineTextures[static_cast<std::size_t>(index)]);
    // One dot per line width along the line.
    liner->setTileLength(0);
}

void GuideLinerController::UpdateDirectionGuide(float angle) {
    Angle = angle;
    Engine* engine = Engine::current();
    if (engine) engine->physics().syncTransforms();

    const Vec2 u{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
    const float r = units::worldToDesign(radiusBall);
    const Vec2 m = (muzzle ? muzzle->position() : position()).xy();
    const Vec2 s = m + u * units::worldToDesign(startPosOffset);
    // The same walk through a world where nothing moved ends at the same points: the aim held still
    // costs a hundred probes a frame otherwise.
    const Walk walk{s, u, r, numStep, layerMask, engine ? engine->physics().revision() : 0};
    if (walked_ && walk == lastWalk_ && !liner->worldTransformChangedSince(walkedAt_)) return;

    std::array<Vec2, 3> points{s, s, s};
    // A hundred probes a frame share one list.
    std::vector<Node*> probed;

    Vec2 d = u * r;
    Vec2 p = s;
    int k = 0;
    bool touched = false;
    bool stopped = false;
    for (int i = 1; i <= numStep && !stopped; ++i) {
        p += d;
        ProbeHit hit = Probe(p, r, layerMask, probed);
        if (hit == ProbeHit::Border) {
            ++k;
            if (k > kMaxBounces) {
                stopped = true;
            } else {
                points[static_cast<std::size_t>(k)] = p;
                d.x = -d.x;
            }
        } else if (hit == ProbeHit::Bubble) {
            if (k + 1 <= kMaxBounces) {
                points[static_cast<std::size_t>(k + 1)] = p;
                if (k == 0) points[2] = p;
            }
            stopped = true;
        }
        if (hit != ProbeHit::None) touched = true;
    }
    if (!stopped) {
        if (k == 1) {
            points[2] = p;
        } else if (k == 0 && touched) {
            points[1] = p;
            points[2] = p;
        } else if (k == 0) {
            points[1] = s + u * (static_cast<float>(numStep - 1) * r);
            points[2] = points[1] + u * r;
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i)
        liner->setPoint(i, liner->worldToLocal(points[i]).xy());
    walked_ = engine != nullptr;
    lastWalk_ = walk;
    walkedAt_ = Node::transformClock();
}

void GuideLinerController::update(float) {
    float offset = liner->textureOffset() + dotMoveSpeed;
    if (std::fabs(offset) >= 1000) offset = 0;
    liner->setTextureOffset(offset);
}

}  // namespace hexpop
