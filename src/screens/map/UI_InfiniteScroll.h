#pragma once
// The endless level map's scroller: four pieces in an unrestricted scroll view, recycled from one
// end to the other as the player scrolls, each labelled with the levels its place in the endless
// sequence gives it. Level 1 is at the bottom; the map cannot be scrolled more than 100 units below
// it and has no end upwards.
//
// Content y is the scroll: it falls as the player climbs the map. Pieces stand in the content 1972
// units apart, piece 0's bottom 100 units below the content's origin, so at the lowest scroll (100)
// the bottom of the map meets the bottom of the screen.
#include <array>
#include <vector>

#include "platform/Node.h"
#include "platform/ui/ScrollView.h"
#include "screens/map/IndexNode.h"

namespace hexpop {

class KeyValueStore;

class UI_InfiniteScroll : public Node {
public:
    explicit UI_InfiniteScroll(std::string name = "InfiniteScroll");

    bool InitByUser = false;
    ScrollView* scrollView = nullptr;
    bool _isVertical = true;
    bool _isHorizontal = false;
    float _disableMarginX = 0;
    float _disableMarginY = 0;
    bool _hasDisabledGridComponents = false;
    std::vector<IndexNode*> items;
    Vec2 _newAnchoredPosition;
    float _treshold = 100;
    int _itemCount = 0;
    float _recordOffsetX = 0;
    float _recordOffsetY = 0;
    int levelPass = 1;
    int indexMap = 0;
    std::array<int, 4> numNodeInEachPieceMap = {13, 13, 12, 12};
    float endPosY = 0;
    UiElement* _content = nullptr;
    Node* characterLevel = nullptr;
    Node* currentNode = nullptr;
    int highestLevel = 1;

    /// Reads "levelpass" from the player's store, then sets up unless `InitByUser`.
    void Start();
    /// Finds the scroll view this scroller is under, takes its content's pieces and shows the
    /// current level.
    void Init();
    void moveToCurrentLevel();
    void OnScroll(float position);
    /// Labels the piece's nodes with the levels of its index.
    void setNodeLevelListener(IndexNode& piece);

    /// The current level: the player record's, 1 without one.
    static int CurrentLevel();
    /// S(p): the levels on the pieces below piece `p` (0 for p at or below 0).
    static int LevelsBelow(int piece, const std::array<int, 4>& counts = {13, 13, 12, 12});
    /// The piece of level `level` and the level's place on it (from 1).
    static std::pair<int, int> PieceOf(int level, const std::array<int, 4>& counts = {13, 13, 12, 12});
    /// How far the content is scrolled to show level `level`.
    static float EndPosY(int level);
    /// How far the content is scrolled to show the bottom of the map.
    static constexpr float kLowestScroll = 100;

    /// Scrolls to `scroll` in steps no longer than a piece, so the pieces are recycled on the way.
    void scrollToInSteps(float scroll);

private:
    static constexpr float kStep = 500;
    KeyValueStore* store() const;
    float viewY(const Node& piece) const;
};

}  // namespace hexpop
