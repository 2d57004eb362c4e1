/*
 * Stores the layer names and one collision mask per layer. A change is written to both layers'
 * masks, so the order of a pair does not matter to collides(). Out-of-range layers are tolerated:
 * they have an empty name, collide with nothing and cannot be changed.
 */
#include "platform/physics/PhysicsLayers.h"

namespace hexpop {
namespace {

bool valid(int layer) {
    return layer >= 0 && layer < PhysicsLayers::kCount;
}

}  // namespace

PhysicsLayers::PhysicsLayers() {
    matrix_.fill(kAllLayers);
    names_[kDefault] = "Default";
    names_[kCannonBase] = "CannonBase";
    names_[kHanging] = "Hanging";
    names_[kHangingChild] = "HangingChild";
}

void PhysicsLayers::setName(int layer, std::string name) {
    if (valid(layer)) names_[layer] = std::move(name);
}

const std::string& PhysicsLayers::name(int layer) const {
    static const std::string none;
    return valid(layer) ? names_[layer] : none;
}

int PhysicsLayers::layerOf(std::string_view name) const {
    // Unnamed layers hold an empty string, so an empty search would find the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[i] == name) return i;
    return -1;
}

LayerMask PhysicsLayers::mask(std::initializer_list<std::string_view> names) const {
    LayerMask m = 0;
    // An unknown name gives -1, for which layerBit returns 0. "Default" and "Hanging" give 1 + 512
    // = 513.
    for (std::string_view n : names)
        m |= layerBit(layerOf(n));
    return m;
}

// Turning off 8 and 10 clears bit 10 in mask 8 and bit 8 in mask 10.
void PhysicsLayers::setLayerCollision(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) return;
    if (collide) {
        matrix_[a] |= layerBit(b);
        matrix_[b] |= layerBit(a);
    } else {
        matrix_[a] &= ~layerBit(b);
        matrix_[b] &= ~layerBit(a);
    }
    ++revision_;
}

bool PhysicsLayers::collides(int a, int b) const {
    return valid(a) && valid(b) && (matrix_[a] & layerBit(b)) != 0;
}

}  // namespace hexpop
