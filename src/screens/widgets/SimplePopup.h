#pragma once
// The dialog base every popup derives from: a dark cover over the screen and a body that drops in
// from 400 units above with a little overshoot, with a message, an error mark and a row of yes / no
// / OK buttons. The back key closes the top-most open popup that allows it.
//
// The popup node fills its parent and stays active; its first child is the body, and a popup is
// open while its body is active. Show:  cover to 0.75 in 0.2 s; body fades in over 0.15 s and
// lands in 0.3 s (back-out), then `IsActive`. Hide: cover out in 0.1 s; body back up in 0.2 s
// (back-in) and fading from 0.2 s to 0.3 s; closed when the move ends.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiMotion.h"
#include "screens/widgets/UIButtonSimple.h"

namespace hexpop {

class SimplePopup : public UiElement {
public:
    explicit SimplePopup(std::string name = "SimplePopup");
    ~SimplePopup() override;

    UiElement* content;  ///< the body
    Image* cover;
    Label* txtContent;
    UiElement* gridBtn;
    UIButtonSimple* btnYes;
    UIButtonSimple* btnNo;
    UIButtonSimple* btnOK;
    Image* errorMark;
    bool IsClosedOnEsc = false;
    SimplePopup* ParentPopup = nullptr;
    bool parentCloseOnEsc = false;
    std::function<void()> onShown;
    std::function<void()> onHidden;
    float contentStartY = 0;
    float yPos = 0;
    bool IsActive = false;  ///< fully shown

    /// Once before the first frame (or the first show): records the body's resting height.
    virtual void Start();
    /// A non-empty `text` replaces the message; the flags pick the buttons and the error mark.
    virtual void ShowUp(const std::string& text = "", bool isYesNo = false, bool isStatus = false,
                        bool isError = false);
    virtual void OnCloseButton();
    virtual void OnNoButton();
    virtual void OnYesButton();
    /// Nothing when the popup is closed or already closing.
    virtual void Hide();

    void SetOnShown(std::function<void()> callback) { onShown = std::move(callback); }
    void SetOnHidden(std::function<void()> callback) { onHidden = std::move(callback); }
    void SetOnButtonYes(UiEvent::Listener action) { btnYes->onPress.set(std::move(action)); }
    void SetOnButtonNo(UiEvent::Listener action) { btnNo->onPress.set(std::move(action)); }
    void SetOnButtonOK(UiEvent::Listener action);
    void AddOnButtonYes(UiEvent::Listener action) { btnYes->onPress.add(std::move(action)); }
    void AddOnButtonNo(UiEvent::Listener action) { btnNo->onPress.add(std::move(action)); }
    void AddOnButtonOK(UiEvent::Listener action) { btnOK->onPress.add(std::move(action)); }

    /// The body is up (showing, shown or closing).
    bool isOpen() const { return content->activeSelf(); }
    bool isHiding() const { return hiding_; }
    /// The ribbon's title.
    Label& title() { return *txtTitle_; }

    void update(float dt) override;

protected:
    /// Motions of the popup's parts; a new show or hide stops the running ones.
    void track(TweenHandle motion) { motions_.push_back(std::move(motion)); }

private:
    void ensureStarted();
    void stopMotions();
    void arrangeButtons();
    void finishShow();
    void finishHide();
    bool answerBackKey();

    Label* txtTitle_;
    std::vector<TweenHandle> motions_;
    bool started_ = false;
    bool hiding_ = false;
    bool okHides_ = false;
    bool tookParentFlag_ = false;
};

}  // namespace hexpop
