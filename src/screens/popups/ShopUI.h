#pragma once
// The ball-skin chooser: the arrows step through the picture sets of the bubbles; the chosen set is
// stored in "indexballset" and copied over the game's bubble colour images, so bubbles wear it from
// the next game on.
#include <string>
#include <vector>

#include "board/BubbleColorHelper.h"
#include "platform/KeyValueStore.h"
#include "screens/widgets/SimplePopup.h"

namespace hexpop {

struct ListSpriteBall {
    /// Indexed like the bubble colours: image 0 (no colour) is not previewed.
    std::vector<SpriteKey> sprite;
};

class ShopUI : public SimplePopup {
public:
    static inline ShopUI* Instance = nullptr;

    /// `store` null uses the player's store; reads "indexballset" at once.
    explicit ShopUI(KeyValueStore* store = nullptr, std::string name = "ShopUI");
    ~ShopUI() override;

    int characterIndex = 0;
    UIButtonSimple* btnNext;
    UIButtonSimple* btnPrev;
    std::vector<Image*> ballSet;
    Vec2 startPos{-200, 20};
    std::vector<ListSpriteBall> listSprites;
    int indexBallSet = 0;
    UiElement* arrowNext;
    UiElement* arrowPrev;

    /// The game's own sets: glossy, swirl and gem.
    static std::vector<ListSpriteBall> DefaultSets();

    void Start() override;
    void clickNext();
    void clickPrev();
    /// Stores set `k`, previews it and hands it to the bubbles.
    void ApplyBallSet(int k);

private:
    KeyValueStore* store() const;

    KeyValueStore* store_;
};

}  // namespace hexpop
