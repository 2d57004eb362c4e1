#pragma once
// A banner near the top of the screen that tells the player what the store had to do: progress
// that cannot be saved, a damaged save file set aside. Any scene with a canvas can host one; it
// watches the store itself and shows each new notice for a few seconds.
#include <functional>
#include <string>

#include "platform/ui/UiElement.h"

namespace hexpop {

class Image;
class Label;

class StoreNoticeBanner : public UiElement {
public:
    static constexpr float kShowSeconds = 8;

    /// Where the notice text comes from; by default the player's store.
    using Source = std::function<std::string()>;

    /// A banner under the top bar of `parent` (a canvas or any full-screen element).
    static StoreNoticeBanner& attach(UiElement& parent, Source source = {});

    explicit StoreNoticeBanner(Source source);

    void update(float dt) override;
    void draw(DrawContext&, const Affine&, Color) const override {}

    /// The notice on screen now; empty while the banner is hidden.
    const std::string& shown() const { return shown_; }

private:
    Source source_;
    Image* panel_ = nullptr;
    Label* text_ = nullptr;
    std::string last_;
    std::string shown_;
    float left_ = 0;
};

}  // namespace hexpop
