/*
 * Steps through sets of bubble pictures, previews the current one and hands it to the game. The
 * constructor builds the preview row and reads the stored index, and Start applies it; the arrows
 * apply the neighbouring index. All of these go through ApplyBallSet, which limits the index,
 * stores it, and updates the preview, the board's sprites, the caption and the arrows together.
 */
#include "screens/popups/ShopUI.h"

#include <algorithm>

#include "board/GeneralController.h"
#include "progress/DataController.h"
#include "progress/PersistedKeys.h"
#include "screens/widgets/UiSound.h"

namespace hexpop {
namespace {

constexpr const char* kColours[] = {"red", "blue", "orange", "green", "cyan", "purple"};
// Matched by position with the sets in DefaultSets, so both orders must change together.
constexpr const char* kSetNames[] = {"Glossy", "Swirl", "Gems"};

// Gives seven keys: for "bubble_" slot 0 is bubble_cyan, then bubble_red in slot 1 through
// bubble_purple in slot 6.
ListSpriteBall setOf(const std::string& prefix) {
    ListSpriteBall set;
    set.sprite.push_back(prefix + "cyan");  // the colourless slot, as the bubbles fall back to it
    for (const char* colour : kColours)
        set.sprite.push_back(prefix + colour);
    return set;
}

UIButtonSimple* arrowButton(UiElement& parent, const char* name, bool pointsLeft) {
    auto* button = parent.createChild<UIButtonSimple>(name, "button_round", Vec2{96, 96});
    auto* icon = button->image().createChild<Image>("Icon", "icon_next", Vec2{58, 58});
    icon->setAnchoredPosition({0, 3});
    if (pointsLeft) icon->setLocalScale(Vec2{-1, 1});
    return button;
}

}  // namespace

std::vector<ListSpriteBall> ShopUI::DefaultSets() {
    return {setOf("bubble_"), setOf("warp_"), setOf("magic_brick_")};
}

ShopUI::ShopUI(KeyValueStore* store, std::string name) : SimplePopup(std::move(name)), store_(store) {
    // The first shop created keeps the shared pointer; the destructor clears it only if it is the
    // holder, so destroying a later shop leaves the first one registered.
    if (!Instance) Instance = this;
    title().setText("Ball skins");
    listSprites = DefaultSets();
    for (int i = 0; i < 6; ++i) {
        auto* ball = content->createChild<Image>("Ball" + std::to_string(i), "", Vec2{72, 72});
        // Six balls 80 apart run from x = -200 to x = 200. They have no picture until ApplyBallSet
        // assigns one.
        ball->setAnchoredPosition(startPos + Vec2{80.f * static_cast<float>(i), 80});
        ballSet.push_back(ball);
    }
    btnPrev = arrowButton(*content, "Prev", true);
    btnPrev->setAnchoredPosition({-200, -90});
    btnNext = arrowButton(*content, "Next", false);
    btnNext->setAnchoredPosition({200, -90});
    arrowPrev = btnPrev;
    arrowNext = btnNext;
    txtContent->setAnchoredPosition({0, -90});
    txtContent->setSize({260, 80});
    btnPrev->onPress.add([this] { clickPrev(); });
    btnNext->onPress.add([this] { clickNext(); });
    // The stored number is taken as it is; ApplyBallSet brings it into range when Start runs.
    if (KeyValueStore* s = this->store()) indexBallSet = s->GetInt(PersistedKeys::IndexBallSet, 0);
}

ShopUI::~ShopUI() {
    if (Instance == this) Instance = nullptr;
}

KeyValueStore* ShopUI::store() const {
    // A store passed to the constructor wins over the player's; with neither, the result is null
    // and callers skip reading or saving.
    if (store_) return store_;
    return DataController::Instance ? &DataController::Instance->Store() : nullptr;
}

void ShopUI::Start() {
    SimplePopup::Start();
    ApplyBallSet(indexBallSet);
}

void ShopUI::ApplyBallSet(int k) {
    if (listSprites.empty()) return;
    const int last = static_cast<int>(listSprites.size()) - 1;
    // The arrows pass index + 1 or - 1 unchecked and rely on this clamp: with three sets, 3
    // becomes 2 and -1 becomes 0.
    indexBallSet = std::clamp(k, 0, last);
    if (KeyValueStore* s = store()) {
        s->SetInt(PersistedKeys::IndexBallSet, indexBallSet);
        s->Flush();
    }
    const std::vector<SpriteKey>& sprites = listSprites[indexBallSet].sprite;
    for (std::size_t i = 0; i < ballSet.size(); ++i) {
        // Ball i shows sprite i + 1 because slot 0 is not previewed. With seven sprites ball 5
        // takes slot 6; a shorter set hides the balls it has no picture for.
        const bool has = i + 1 < sprites.size();
        ballSet[i]->setActive(has);
        if (has) ballSet[i]->setArtKey(sprites[i + 1]);
    }
    if (GeneralController::Instance) GeneralController::Instance->spritesBallSet = sprites;
    if (BubbleColorHelper::Instance) BubbleColorHelper::Instance->SetUpBallSet(sprites);
    // Only the first three sets have names; index 3 would read "Set 4".
    txtContent->setText(indexBallSet < 3 ? kSetNames[indexBallSet]
                                         : "Set " + std::to_string(indexBallSet + 1));
    // Each arrow disappears at its end of the list, and with a single set both do.
    arrowNext->setActive(indexBallSet < last);
    arrowPrev->setActive(indexBallSet > 0);
}

void ShopUI::clickNext() {
    ApplyBallSet(indexBallSet + 1);
    playUiClip(UiClip::SfxNextButton);
}

void ShopUI::clickPrev() {
    ApplyBallSet(indexBallSet - 1);
    playUiClip(UiClip::SfxNextButton);
}

}  // namespace hexpop
