/*
 * Builds a dialog once and then moves it between closed, showing, shown and hiding. ShowUp picks
 * the buttons, starts the drop and registers for the back key, and finishShow marks the popup
 * active when the body lands. Hide runs the way back, and finishHide closes the body and
 * unregisters. Both finish steps hang on the body's move, so stopMotions also cancels a pending
 * finish; that lets a show interrupt a hide and the reverse.
 */
#include "screens/widgets/SimplePopup.h"

#include <utility>

#include "platform/ui/Canvas.h"
#include "screens/widgets/UiSound.h"
#include "screens/widgets/WidgetLook.h"

namespace hexpop {
namespace {

constexpr float kCoverAlpha = 0.75f;
constexpr float kDropHeight = 400;
constexpr Vec2 kBodySize{600, 800};
constexpr float kButtonWidth = 220;
constexpr float kButtonGap = 26;

}  // namespace

SimplePopup::SimplePopup(std::string name) : UiElement(std::move(name), {0, 0}) {
    setAnchors({0, 0}, {1, 1});
    setSizeDelta({0, 0});

    content = createChild<UiElement>("Content", kBodySize);
    content->createChild<Image>("Frame", "popup_frame")->stretch(0, 0, 0, 0);
    txtTitle_ = content->createChild<Label>("Title", "", 50, Vec2{420, 76});
    txtTitle_->setAnchoredPosition({0, 342});
    look::titleText(*txtTitle_);
    errorMark = content->createChild<Image>("ErrorMark", "icon_close", Vec2{96, 96});
    errorMark->setAnchoredPosition({0, 170});
    errorMark->setColor(Color::rgb(226, 48, 72));
    txtContent = content->createChild<Label>("Message", "", 40, Vec2{460, 220});
    txtContent->setAnchoredPosition({0, 20});
    look::panelText(*txtContent);
    txtContent->style().wrapWidth = 440;  // a long message wraps inside the frame
    gridBtn = content->createChild<UiElement>("Buttons", Vec2{496, 110});
    gridBtn->setAnchoredPosition({0, -250});
    btnNo = gridBtn->createChild<UIButtonSimple>("No", "button_red", Vec2{kButtonWidth, 88}, "No");
    btnOK = gridBtn->createChild<UIButtonSimple>("OK", "button_blue", Vec2{kButtonWidth, 88}, "OK");
    btnYes = gridBtn->createChild<UIButtonSimple>("Yes", "button_green", Vec2{kButtonWidth, 88}, "Yes");
    btnYes->onPress.add([this] { OnYesButton(); });
    btnNo->onPress.add([this] { OnNoButton(); });

    cover = createChild<Image>("Cover");
    cover->stretch(0, 0, 0, 0);
    cover->setColor(look::kCover.withAlpha(0));
    cover->setDrawOrder(-1);

    // Starts closed: isOpen() reads the body's active flag, so a Hide before the first show does
    // nothing.
    content->setAlpha(0);
    content->setBlocksRaycasts(false);
    content->setActive(false);
    cover->setActive(false);
}

SimplePopup::~SimplePopup() {
    // The registered back-key callback captures this popup, so it must not outlive it.
    if (Canvas* c = canvas()) c->backKeys().remove(this);
}

// Must run while the body is at rest: ShowUp lifts it to yPos, and a height read after that would
// be 400 too high.
void SimplePopup::Start() {
    contentStartY = content->localPosition().y;
    yPos = contentStartY + kDropHeight;
}

void SimplePopup::ensureStarted() {
    if (started_) return;
    // Set before the call, so a Start that leads back here does not run twice.
    started_ = true;
    Start();
}

void SimplePopup::update(float) {
    ensureStarted();
}

void SimplePopup::stopMotions() {
    for (auto& m : motions_)
        m.kill();
    motions_.clear();
}

void SimplePopup::SetOnButtonOK(UiEvent::Listener action) {
    btnOK->onPress.set(std::move(action));
    // set() also threw out the hiding listener, so the next status show has to add it again.
    okHides_ = false;
}

// Centres the visible buttons as a row with a step of 220 + 26 = 246: two sit at -123 and 123,
// three at -246, 0 and 246.
void SimplePopup::arrangeButtons() {
    std::vector<UIButtonSimple*> shown;
    for (UIButtonSimple* b : {btnNo, btnOK, btnYes})
        if (b->activeSelf()) shown.push_back(b);
    const float step = kButtonWidth + kButtonGap;
    float x = -step * static_cast<float>(shown.size() - 1) / 2;
    for (UIButtonSimple* b : shown) {
        b->setAnchoredPosition({x, 0});
        x += step;
    }
}

// Can be called while the popup is open or closing: the running motions are dropped and the body
// drops in again from the top.
void SimplePopup::ShowUp(const std::string& text, bool isYesNo, bool isStatus, bool isError) {
    ensureStarted();
    stopMotions();
    hiding_ = false;
    content->setBlocksRaycasts(true);
    if (!text.empty()) txtContent->setText(text);

    btnOK->setActive(isStatus);
    // The flag keeps repeated status shows from stacking up one Hide listener after another.
    if (isStatus && !okHides_) {
        btnOK->onPress.add([this] { Hide(); });
        okHides_ = true;
    }
    btnYes->setActive(isYesNo);
    btnNo->setActive(isYesNo);
    errorMark->setActive(isError);
    arrangeButtons();

    cover->setActive(true);
    track(fadeTo(*this, *cover, kCoverAlpha, {0.2f}));
    Vec3 p = content->localPosition();
    content->setLocalPosition({p.x, yPos, p.z});
    content->setActive(true);
    track(fadeTo(*this, *content, 1, {0.15f}));
    track(moveLocalYTo(*this, *content, contentStartY, {0.3f, 0, Ease::OutBack}, [this] { finishShow(); }));

    if (Canvas* c = canvas()) c->backKeys().push(this, [this] { return answerBackKey(); });
    playUiClip(UiClip::SfxPopUpShow);
}

void SimplePopup::finishShow() {
    IsActive = true;
    if (onShown) onShown();
    // The parent's setting is saved once. If a hide is cut short by a new show, the flag is still
    // up, and saving again would record the false written here.
    if (IsClosedOnEsc && ParentPopup && !tookParentFlag_) {
        // Only the top popup may close on the back key while this one is up.
        parentCloseOnEsc = ParentPopup->IsClosedOnEsc;
        ParentPopup->IsClosedOnEsc = false;
        tookParentFlag_ = true;
    }
}

// onHidden runs as the hide begins, not when the body is gone, and is cleared first so it fires
// once. onShown, by contrast, stays for later shows.
void SimplePopup::Hide() {
    ensureStarted();
    if (!isOpen() || hiding_) return;
    stopMotions();
    hiding_ = true;
    track(fadeTo(*this, *cover, 0, {0.1f}));
    // Waits 0.2 s, so the body fades only after its move up has ended.
    track(fadeTo(*this, *content, 0, {0.1f, 0.2f}));
    track(moveLocalYTo(*this, *content, yPos, {0.2f, 0, Ease::InBack}, [this] { finishHide(); }));
    playUiClip(UiClip::SfxPopUpHide);
    // Last, so a callback that shows this popup again wins over the hide.
    if (auto hidden = std::exchange(onHidden, nullptr)) hidden();
}

void SimplePopup::finishHide() {
    IsActive = false;
    hiding_ = false;
    cover->setActive(false);
    content->setActive(false);
    content->setBlocksRaycasts(false);
    // Gives the parent back the setting it had before this popup covered it.
    if (tookParentFlag_ && ParentPopup) ParentPopup->IsClosedOnEsc = parentCloseOnEsc;
    tookParentFlag_ = false;
    if (Canvas* c = canvas()) c->backKeys().remove(this);
}

// Returns whether the key was used up; false leaves it unanswered by this popup.
bool SimplePopup::answerBackKey() {
    if (!IsClosedOnEsc) return false;
    // While it moves in or out, the key is swallowed so it cannot reach what lies beneath.
    if (IsActive && !hiding_) OnCloseButton();
    return true;
}

void SimplePopup::OnCloseButton() {
    Hide();
    playUiClip(UiClip::SfxPopupClose);
}

void SimplePopup::OnNoButton() {
    Hide();
    playUiClip(UiClip::SfxPopupNo);
}

void SimplePopup::OnYesButton() {
    Hide();
    playUiClip(UiClip::SfxPopupYes);
}

}  // namespace hexpop
