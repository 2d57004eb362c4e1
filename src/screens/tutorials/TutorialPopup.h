#pragma once
// The general lesson dialog: a title, a message, an optional picture and a yes / no or OK row over
// a dark cover. The cover can let one spot through (a cut-out that grows in) and a hand can point
// at it, pulsing forever.
//
// The popup node fills its parent and stays active; the body is `content`, open while it is active.
// Show: cover to 0.75 in 0.2 s (when wanted); the body rises 100 units to its place in 0.3 s
// (back-out) while fading in over 0.15 s, then `onShown`. Hide: cover out in 0.2 s (when wanted);
// the body sinks 100 units in 0.3 s (back-in) and fades out over 0.1 s after 0.2 s, is switched off
// and `onHidden` runs once.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiMotion.h"
#include "screens/widgets/UIButtonSimple.h"

namespace hexpop {

class TutorialPopup : public UiElement {
public:
    enum class MaskShape { Circle, Square };
    static constexpr float kCoverAlpha = 0.75f;
    static constexpr float kRise = 100;

    explicit TutorialPopup(std::string name = "TutorialPopup");

    UiElement* contentRect;  ///< the body's frame, the picture's and texts' parent
    UiElement* content;      ///< the body
    Image* contentImage;
    UiElement* maskIcon;  ///< the cut-out: a clear hole with the cover drawn around it
    /// The hole's edge for each shape: a cover-coloured square with the shape left clear.
    std::vector<std::string> maskIconSprites{"tutorial_mask_circle", ""};
    UiElement* cover;
    Label* txtTitle;
    Label* txtContent;
    std::array<UIButtonSimple*, 2> btnYesNo{};  ///< yes, then no
    UIButtonSimple* btnOK;
    Image* handIcon;
    std::function<void()> onShown;
    std::function<void()> onHidden;
    float contentPosY = 0;

    /// Non-empty texts replace the old ones; the flags pick the buttons; without `showMaskIcon` the
    /// cut-out goes. The hand always goes and the cover catches touches again.
    void SetUp(const std::string& title, const std::string& text, bool isYesNo, bool isStatus,
               bool showMaskIcon = false);
    void SetOnButtonYes(UiEvent::Listener action) { btnYesNo[0]->onPress.add(std::move(action)); }
    void SetOnButtonNo(UiEvent::Listener action) { btnYesNo[1]->onPress.add(std::move(action)); }
    /// The OK button hides the dialog with the yes sound, then runs `action`.
    void SetOnButtonOK(UiEvent::Listener action);

    /// `position` is the hole's centre in design units from the screen's centre.
    void ShowMaskIcon(Vec2 position, MaskShape shape, Vec2 size, bool blockRaycast);
    /// `position` (from the screen's centre) is the top of the hand's bob, `moveY` its height.
    void ShowHandIcon(Vec2 position, float rotation, float moveY);

    void Show(bool withCover = true);
    /// Nothing when the body is closed or already going.
    void Hide(bool withCover = true);
    /// Swaps the body for new texts and buttons while the cover stays.
    void ShowNext(const std::string& title, const std::string& text, bool isYesNo, bool isStatus,
                  std::function<void()> shown = {}, std::function<void()> onSwitch = {});

    bool isOpen() const { return content->activeSelf(); }
    bool isHiding() const { return hiding_; }
    /// Where a tap answers the dialog (design units), while a button takes taps.
    std::optional<Vec2> tapPoint() const;

private:
    void stopMotions();
    void placeButtons();
    void handPulse(float lowY, float moveY, bool up);
    void stopHand();

    std::vector<Image*> coverParts_;  ///< the whole-screen sheet, then the four around the hole
    Image* maskEdge_;
    UiElement* buttons_;
    UiEvent::Listener okHides_;
    std::vector<TweenHandle> motions_;
    TweenHandle maskGrow_;
    std::array<TweenHandle, 2> handMotions_;
    bool hiding_ = false;
};

}  // namespace hexpop
