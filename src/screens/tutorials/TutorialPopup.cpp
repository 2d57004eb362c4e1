/*
 * Builds the dialog's nodes once and reuses them: SetUp picks texts and buttons, Show and Hide
 * animate the body and cover, and ShowNext chains a Hide into a SetUp and a Show. Show and Hide
 * share motions_, and each stops what is in it before adding its own. The hand's bob and the
 * hole's growth have separate handles, so starting a Show or Hide does not disturb them.
 */
#include "screens/tutorials/TutorialPopup.h"

#include <utility>

#include "platform/Engine.h"
#include "screens/widgets/UiSound.h"
#include "screens/widgets/WidgetLook.h"

namespace hexpop {
namespace {

constexpr Vec2 kBodySize{600, 560};
constexpr float kButtonWidth = 220;
constexpr float kButtonGap = 26;
/// The sheets around the hole reach past every screen edge even while the hole is at half size.
constexpr float kSheet = 3000;
constexpr Vec2 kHandSize{100, 120};

Image* CoverSheet(UiElement& parent, const char* name) {
    Image* sheet = parent.createChild<Image>(name);
    sheet->setColor(look::kCover);
    return sheet;
}

}  // namespace

TutorialPopup::TutorialPopup(std::string name) : UiElement(std::move(name), {0, 0}) {
    stretch(0, 0, 0, 0);

    cover = createChild<UiElement>("Cover", Vec2{0, 0});
    cover->stretch(0, 0, 0, 0);
    // Index 0 is the whole-screen sheet and must go in first; indices 1 to 4 follow in the order
    // above, below, left, right, which ShowMaskIcon relies on when it sizes them by number.
    coverParts_.push_back(CoverSheet(*cover, "Sheet"));
    coverParts_[0]->stretch(0, 0, 0, 0);
    maskIcon = cover->createChild<UiElement>("MaskIcon", Vec2{100, 100});
    maskEdge_ = maskIcon->createChild<Image>("Edge");
    maskEdge_->stretch(0, 0, 0, 0);
    maskEdge_->setColor(look::kCover);
    maskEdge_->setRaycastTarget(false);  // the hole lets taps through
    for (const char* part : {"Above", "Below", "Left", "Right"})
        coverParts_.push_back(CoverSheet(*maskIcon, part));
    maskIcon->setActive(false);
    cover->setAlpha(0);
    cover->setActive(false);

    content = createChild<UiElement>("Content", kBodySize);
    contentRect = content->createChild<UiElement>("Rect", Vec2{0, 0});
    contentRect->stretch(0, 0, 0, 0);
    contentRect->createChild<Image>("Frame", "popup_frame")->stretch(0, 0, 0, 0);
    txtTitle = contentRect->createChild<Label>("Title", "", 50, Vec2{420, 76});
    txtTitle->setAnchoredPosition({0, 232});
    look::titleText(*txtTitle);
    contentImage = contentRect->createChild<Image>("Picture", "", Vec2{200, 160});
    contentImage->setAnchoredPosition({0, 90});
    txtContent = contentRect->createChild<Label>("Message", "", 38, Vec2{480, 200});
    txtContent->setAnchoredPosition({0, -20});
    look::panelText(*txtContent);
    txtContent->style().wrapWidth = 460;
    buttons_ = contentRect->createChild<UiElement>("Buttons", Vec2{496, 110});
    buttons_->setAnchoredPosition({0, -190});
    btnYesNo[1] = buttons_->createChild<UIButtonSimple>("No", "button_red", Vec2{kButtonWidth, 88}, "No");
    btnOK = buttons_->createChild<UIButtonSimple>("OK", "button_blue", Vec2{kButtonWidth, 88}, "OK");
    btnYesNo[0] = buttons_->createChild<UIButtonSimple>("Yes", "button_green", Vec2{kButtonWidth, 88}, "Yes");
    // Wired here, once, so setting the dialog up again never doubles an action.
    btnYesNo[0]->onPress.add([] { playUiClip(UiClip::SfxPopupYes); });
    btnYesNo[1]->onPress.add([] { playUiClip(UiClip::SfxPopupNo); });
    // Kept as a member because SetOnButtonOK replaces the OK button's listeners and has to put
    // this one back, or OK would stop closing the dialog.
    okHides_ = [this] {
        playUiClip(UiClip::SfxPopupYes);
        Hide();
    };
    btnOK->onPress.add(okHides_);

    handIcon = createChild<Image>("Hand", "tutorial_hand", kHandSize);
    handIcon->setRaycastTarget(false);
    handIcon->setActive(false);

    // The body's resting height. Show and Hide aim from this stored value, not from the current
    // position, so interrupting one halfway never shifts where the body comes to rest.
    contentPosY = content->localPosition().y;
    content->setAlpha(0);
    content->setBlocksRaycasts(false);
    content->setActive(false);
}

// An empty title or text keeps the old one, so this cannot blank a label. With both flags false
// the whole row goes, and tapPoint then has nothing to offer.
void TutorialPopup::SetUp(const std::string& title, const std::string& text, bool isYesNo, bool isStatus,
                          bool showMaskIcon) {
    if (!title.empty()) txtTitle->setText(title);
    if (!text.empty()) txtContent->setText(text);
    btnYesNo[0]->setActive(isYesNo);
    btnYesNo[1]->setActive(isYesNo);
    btnOK->setActive(isStatus);
    buttons_->setActive(isYesNo || isStatus);
    placeButtons();
    if (!showMaskIcon) {
        maskGrow_.kill();
        maskIcon->setActive(false);
        coverParts_[0]->setActive(true);
    }
    stopHand();
    handIcon->setActive(false);
    cover->setBlocksRaycasts(true);
    contentImage->setActive(false);
}

// Replaces the action from an earlier call, unlike the yes and no setters, which add to theirs.
// okHides_ goes in first, so the hide has already begun when the action runs.
void TutorialPopup::SetOnButtonOK(UiEvent::Listener action) {
    btnOK->onPress.set(okHides_);
    btnOK->onPress.add(std::move(action));
}

void TutorialPopup::placeButtons() {
    std::vector<UIButtonSimple*> shown;
    for (UIButtonSimple* b : {btnYesNo[1], btnOK, btnYesNo[0]})
        if (b->activeSelf()) shown.push_back(b);
    const float step = kButtonWidth + kButtonGap;
    // Centres the row on x = 0. The step is 220 + 26 = 246, so one button sits at 0, and two start
    // at -246 + 123 = -123 and end at 123.
    float x = -step * static_cast<float>(shown.size()) / 2 + step / 2;
    for (UIButtonSimple* b : shown) {
        b->setAnchoredPosition({x, 0});
        x += step;
    }
}

void TutorialPopup::ShowMaskIcon(Vec2 position, MaskShape shape, Vec2 size, bool blockRaycast) {
    maskIcon->setSize(size);
    maskIcon->setAnchoredPosition(position);
    // The shape's value is the index into maskIconSprites, so that list needs an entry per shape.
    // An empty entry leaves the hole a bare rectangle with no edge image.
    const std::string& edge = maskIconSprites[static_cast<std::size_t>(shape)];
    maskEdge_->setArtKey(edge);
    maskEdge_->setActive(!edge.empty());
    // Four sheets frame the hole: above and below span the full width, left and right fill between.
    const Vec2 half = size * 0.5f;
    coverParts_[1]->setSize({size.x + 2 * kSheet, kSheet});
    // Half the hole plus half the sheet puts the sheet's inner edge on the hole's rim: for a hole
    // 120 high, the centre is at 60 + 1500 = 1560 and the lower edge at 60.
    coverParts_[1]->setAnchoredPosition({0, half.y + kSheet / 2});
    coverParts_[2]->setSize({size.x + 2 * kSheet, kSheet});
    coverParts_[2]->setAnchoredPosition({0, -half.y - kSheet / 2});
    coverParts_[3]->setSize({kSheet, size.y});
    coverParts_[3]->setAnchoredPosition({-half.x - kSheet / 2, 0});
    coverParts_[4]->setSize({kSheet, size.y});
    coverParts_[4]->setAnchoredPosition({half.x + kSheet / 2, 0});
    coverParts_[0]->setActive(false);
    maskIcon->setActive(true);
    maskIcon->setLocalScale(0.5f);
    maskGrow_.kill();
    maskGrow_ = scaleTo(*this, *maskIcon, {1, 1}, {0.2f});
    cover->setBlocksRaycasts(blockRaycast);
}

void TutorialPopup::ShowHandIcon(Vec2 position, float rotation, float moveY) {
    stopHand();
    handIcon->setActive(true);
    handIcon->setLocalScale(1.0f);
    handIcon->setLocalRotation(rotation);
    // The hand starts at the low end and moves up to `position`: with y = 100 and moveY = 20 it
    // bobs between 80 and 100.
    handIcon->setAnchoredPosition(position - Vec2{0, moveY});
    handPulse(handIcon->localPosition().y, moveY, true);
}

void TutorialPopup::handPulse(float lowY, float moveY, bool up) {
    // Off the clock a motion lands at once, and the bob would never end.
    if (!Engine::current() || !isActive() || !handIcon->activeSelf()) return;
    // Each half starts the next when it lands, so the bob never drifts off its ends.
    const Vec2 scale = up ? Vec2{0.9f, 0.9f} : Vec2{1, 1};
    handMotions_[0] = scaleTo(*this, *handIcon, scale, {0.5f, 0, Ease::InQuad});
    handMotions_[1] = moveLocalYTo(*this, *handIcon, up ? lowY + moveY : lowY, {0.5f, 0, Ease::InQuad},
                                   [this, lowY, moveY, up] { handPulse(lowY, moveY, !up); });
}

void TutorialPopup::stopHand() {
    for (auto& m : handMotions_)
        m.kill();
}

void TutorialPopup::stopMotions() {
    for (auto& m : motions_)
        m.kill();
    motions_.clear();
}

void TutorialPopup::Show(bool withCover) {
    stopMotions();
    hiding_ = false;
    if (withCover) {
        cover->setActive(true);
        motions_.push_back(fadeTo(*this, *cover, kCoverAlpha, {0.2f}));
    }
    Vec3 p = content->localPosition();
    content->setLocalPosition({p.x, contentPosY - kRise, p.z});
    content->setActive(true);
    content->setBlocksRaycasts(true);
    motions_.push_back(fadeTo(*this, *content, 1, {0.15f}));
    motions_.push_back(moveLocalYTo(*this, *content, contentPosY, {0.3f, 0, Ease::OutBack}, [this] {
        if (onShown) onShown();
    }));
    playUiClip(UiClip::SfxPopUpShow);
}

void TutorialPopup::Hide(bool withCover) {
    if (!isOpen() || hiding_) return;
    stopMotions();
    hiding_ = true;
    content->setBlocksRaycasts(false);
    if (withCover) motions_.push_back(fadeTo(*this, *cover, 0, {0.2f}));
    motions_.push_back(fadeTo(*this, *content, 0, {0.1f, 0.2f}));
    motions_.push_back(
        moveLocalYTo(*this, *content, contentPosY - kRise, {0.3f, 0, Ease::InBack}, [this, withCover] {
            // The flag is cleared and the body closed before onHidden runs, because that callback
            // may call Show, as ShowNext's does; closing afterwards would undo it.
            hiding_ = false;
            content->setActive(false);
            if (withCover) {
                cover->setActive(false);
                stopHand();
                handIcon->setActive(false);
            }
            // Moved out first, so a callback that sets a new onHidden keeps it for the next hide.
            if (auto hidden = std::exchange(onHidden, nullptr)) hidden();
        }));
    playUiClip(UiClip::SfxPopUpHide);
}

// The swap waits in onHidden, replacing one set earlier, and runs when the body has sunk. On a
// closed body the Hide below does nothing, so the swap stays pending until a later hide.
void TutorialPopup::ShowNext(const std::string& title, const std::string& text, bool isYesNo, bool isStatus,
                             std::function<void()> shown, std::function<void()> onSwitch) {
    onHidden = [this, title, text, isYesNo, isStatus, shown = std::move(shown),
                onSwitch = std::move(onSwitch)] {
        if (onSwitch) onSwitch();
        // onSwitch has already run, so a hole it opened is kept, just like one that was open
        // before.
        SetUp(title, text, isYesNo, isStatus, maskIcon->activeSelf());
        if (shown) {
            onShown = [before = std::move(onShown), shown] {
                if (before) before();
                shown();
            };
        }
        Show(false);
    };
    Hide(false);
}

// No is left out, so the point is OK's if that takes taps, else yes's.
std::optional<Vec2> TutorialPopup::tapPoint() const {
    if (!isOpen() || hiding_ || !buttons_->activeSelf()) return {};
    for (const UIButtonSimple* b : {btnOK, btnYesNo[0]})
        if (b->activeSelf() && b->isInteractable()) return b->position().xy();
    return {};
}

}  // namespace hexpop
