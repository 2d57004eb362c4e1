#pragma once
// The 32 named physics layers and which pairs of them collide. A body's layer is its node's layer.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace hexpop {

/// One bit per layer, as used by the queries.
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

class PhysicsLayers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kCannonBase = 8;
    static constexpr int kHanging = 9;
    static constexpr int kHangingChild = 10;

    /// Names the built-in layers; every pair collides.
    PhysicsLayers();

    void setName(int layer, std::string name);
    /// Empty for an unnamed or out-of-range layer.
    const std::string& name(int layer) const;
    /// The layer of that name, or -1.
    int layerOf(std::string_view name) const;
    /// The mask of the named layers; unknown names add nothing.
    LayerMask mask(std::initializer_list<std::string_view> names) const;

    void setLayerCollision(int a, int b, bool collide);
    bool collides(int a, int b) const;
    /// Bumped by every change of the collision matrix, so the world knows to filter its contacts again.
    std::uint32_t revision() const { return revision_; }

private:
    std::array<std::string, kCount> names_;
    std::array<LayerMask, kCount> matrix_;
    std::uint32_t revision_ = 0;
};

}  // namespace hexpop
