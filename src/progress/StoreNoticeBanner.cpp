/*
 * Polls a notice source every update and shows each changed text on a panel for kShowSeconds.
 * Polling means the source needs no knowledge of the banner. The panel and label are siblings, so
 * both are switched on and off together.
 */
#include "progress/StoreNoticeBanner.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/DataController.h"

namespace hexpop {
namespace {

constexpr Vec2 kSize{660, 150};

// Without a data controller the text is empty, which the banner treats as nothing to show.
std::string storeNotice() {
    return DataController::Instance ? DataController::Instance->Store().notice() : std::string();
}

}  // namespace

StoreNoticeBanner& StoreNoticeBanner::attach(UiElement& parent, Source source) {
    auto* banner = parent.createChild<StoreNoticeBanner>(source ? std::move(source) : Source(storeNotice));
    banner->setAnchor({0.5f, 1});
    banner->setPivot({0.5f, 1});
    banner->setAnchoredPosition({0, -96});
    return *banner;
}

StoreNoticeBanner::StoreNoticeBanner(Source source)
    : UiElement("StoreNotice", kSize), source_(std::move(source)) {
    setRaycastTarget(false);
    panel_ = createChild<Image>("Panel", "", kSize);
    panel_->setColor(Color::rgb(38, 22, 78, 0.94f));
    panel_->setCornerRadius(24);
    // A sibling of the panel, not its child: children take on their parent's colour.
    text_ = createChild<Label>("Text", "", 30, Vec2{kSize.x - 40, kSize.y - 20});
    text_->setColor(Color::rgb(255, 240, 200));
    text_->setBold(true);
    text_->style().wrapWidth = kSize.x - 40;
    panel_->setActive(false);
    text_->setActive(false);
}

void StoreNoticeBanner::update(float dt) {
    std::string notice = source_ ? source_() : std::string();
    // last_ keeps the text after the banner hides, so an unchanged notice does not reappear; a
    // different one replaces it and restarts the full eight seconds.
    if (notice != last_) {
        last_ = notice;
        shown_ = notice;
        // An empty notice hides the banner at once.
        left_ = notice.empty() ? 0 : kShowSeconds;
        text_->setText(notice);
        panel_->setActive(!notice.empty());
        text_->setActive(!notice.empty());
        return;
    }
    if (left_ <= 0) return;
    left_ -= dt;
    if (left_ <= 0) {
        shown_.clear();
        panel_->setActive(false);
        text_->setActive(false);
    }
}

}  // namespace hexpop
