/*
 * Makes an endless map out of a few pieces by moving those that leave the view to the other end
 * and giving their nodes new levels. Start reads the highest level and runs Init, which collects
 * the pieces and scrolls to the current level. From then on OnScroll shifts pieces by the whole
 * span, changes their index by the piece count and calls setNodeLevelListener. A piece's index
 * decides its levels, so it must be set before its nodes are refitted.
 */
#include "screens/map/UI_InfiniteScroll.h"

#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/ui/UiElement.h"
#include "progress/DataController.h"
#include "progress/Global.h"
#include "progress/PersistedKeys.h"
#include "screens/map/LevelNode.h"
#include "screens/map/MapUIManagerUnLimitLevel.h"

namespace hexpop {
namespace {

// The avatar shows only while the view is near the current level.
constexpr float kAvatarRange = 1500;

}  // namespace

UI_InfiniteScroll::UI_InfiniteScroll(std::string name) : Node(std::move(name)) {}

KeyValueStore* UI_InfiniteScroll::store() const {
    return DataController::Instance ? &DataController::Instance->Store() : nullptr;
}

int UI_InfiniteScroll::CurrentLevel() {
    return DataController::Instance ? DataController::Instance->Player.CurrentLevel : 1;
}

int UI_InfiniteScroll::LevelsBelow(int piece, const std::array<int, 4>& counts) {
    // Pieces below the first have no levels under them. With counts 13, 13, 12 and 12, piece 6 has
    // one cycle of 50 plus 13 + 13 under it, so 76.
    if (piece <= 0) return 0;
    const int cycle = counts[0] + counts[1] + counts[2] + counts[3];
    int below = cycle * (piece / 4);
    for (int i = 0; i < piece % 4; ++i)
        below += counts[i];
    return below;
}

std::pair<int, int> UI_InfiniteScroll::PieceOf(int level, const std::array<int, 4>& counts) {
    int piece = 0;
    int below = 0;
    // Whole cycles first, so a level in the millions is found at once.
    const int cycle = counts[0] + counts[1] + counts[2] + counts[3];
    if (level > cycle) {
        // Using level - 1 keeps a cycle's last level inside it: with a cycle of 50, level 100
        // skips one cycle, and the loop ends at piece 7, place 12.
        const int cycles = (level - 1) / cycle;
        piece = cycles * 4;
        below = cycles * cycle;
    }
    while (below + counts[piece % 4] < level) {
        below += counts[piece % 4];
        ++piece;
    }
    return {piece, level - below};
}

float UI_InfiniteScroll::EndPosY(int level) {
    auto [piece, place] = PieceOf(std::max(level, 1));
    // Places 1 to 5 share one offset. Place 13 of piece 4 gives 200 × 13 - 1200 = 1400, plus 1972
    // × 4 = 7888, so 9288.
    const float within = place < 6 ? -500.f : 200.f * static_cast<float>(place) - 1200.f;
    return within + 1972.f * static_cast<float>(piece);
}

void UI_InfiniteScroll::Start() {
    // Read before Init, whose node setup compares levels with highestLevel.
    if (KeyValueStore* s = store()) highestLevel = s->GetInt(PersistedKeys::LevelPass, 1);
    if (!InitByUser) Init();
}

void UI_InfiniteScroll::Init() {
    scrollView = dynamic_cast<ScrollView*>(parent());
    if (!scrollView) {
        log::error("UI_InfiniteScroll needs a scroll view on the same object");
        return;
    }
    scrollView->onScroll = [this](float y) { OnScroll(y); };
    scrollView->setUnrestricted(true);
    _content = &scrollView->content();
    items.clear();
    for (const auto& child : _content->children())
        if (auto* piece = dynamic_cast<IndexNode*>(child.get())) items.push_back(piece);
    _isVertical = true;
    _isHorizontal = false;
    if (_isVertical && _isHorizontal)
        log::error(
            "UI_InfiniteScroll doesn't support scrolling in both directions, please choose one direction "
            "(horizontal or vertical)");
    _itemCount = static_cast<int>(items.size());
    moveToCurrentLevel();
}

void UI_InfiniteScroll::moveToCurrentLevel() {
    const int current = CurrentLevel();
    levelPass = highestLevel;
    log::info("level pass " + std::to_string(levelPass));
    log::info("current level " + std::to_string(current));
    auto [piece, place] = PieceOf(std::max(current, 1), numNodeInEachPieceMap);
    // indexMap and endPosY must be set before the loop and the scroll below, which place and show
    // the avatar by them.
    indexMap = piece;
    log::info("current index map " + std::to_string(indexMap));
    endPosY = EndPosY(current);

    // The content's layout: piece i stands i pieces above the bottom one, placed for a content at 0.
    const float contentY = scrollView->scroll();
    for (int i = 0; i < _itemCount; ++i) {
        IndexNode& item = *items[static_cast<std::size_t>(i)];
        item.index = i;
        setNodeLevelListener(item);
        for (const auto& node : item.children())
            if (item.index < 0) node->setActive(false);
        const float y = 1972.f * static_cast<float>(i) + 986.f - kLowestScroll;
        item.setLocalPosition({0, y - contentY, 0});
    }
    scrollToInSteps(-endPosY);
}

// OnScroll moves a piece by at most one span per call, so a single long jump could leave the view
// without pieces. Short steps let the pieces keep up.
void UI_InfiniteScroll::scrollToInSteps(float scroll) {
    if (!scrollView) return;
    // Each step recycles what it passes; a step that does not move (the bottom holds) ends the walk.
    while (std::abs(scrollView->scroll() - scroll) > kStep) {
        const float before = scrollView->scroll();
        scrollView->setScroll(before + (scroll < before ? -kStep : kStep));
        if (scrollView->scroll() == before) break;
    }
    scrollView->setScroll(scroll);
    OnScroll(scrollView->scroll());
}

float UI_InfiniteScroll::viewY(const Node& piece) const {
    return scrollView->worldToLocal(piece.position()).y;
}

void UI_InfiniteScroll::OnScroll(float /*position*/) {
    if (!scrollView || items.empty()) return;
    if (!_hasDisabledGridComponents) {
        // Measured once, before any piece is recycled, as items 0 and 1 can stop being neighbours
        // later. A spacing of 1972 and four pieces give a margin of 3944 and a span of 7888.
        _hasDisabledGridComponents = true;
        if (items.size() > 1)
            _recordOffsetY = std::abs(items[1]->localPosition().y - items[0]->localPosition().y);
        _disableMarginY = _recordOffsetY * static_cast<float>(_itemCount) * 0.5f;
    }
    const float contentY = scrollView->scroll();
    // The target scroll is the negative of endPosY, so sizes are compared: for 9288 the avatar
    // shows from -7788 to -10788.
    if (characterLevel)
        characterLevel->setActive(std::abs(std::abs(contentY) - std::abs(endPosY)) <= kAvatarRange);
    // The test is strict, so a further call with the scroll at kLowestScroll itself goes on to the
    // pieces.
    if (contentY > kLowestScroll) {
        scrollView->stopMovement();
        scrollView->setScroll(kLowestScroll);
        return;
    }
    const float span = _recordOffsetY * static_cast<float>(_itemCount);
    for (IndexNode* item : items) {
        const float y = viewY(*item);
        // Too far above the view, the piece goes one span down: with four pieces, index 5 becomes
        // 1. The last sibling moves to the front to keep the children in order from the bottom.
        if (y > _disableMarginY + _treshold) {
            item->setLocalPosition(item->localPosition() - Vec3{0, span, 0});
            _content->child(_content->childCount() - 1)->setAsFirstSibling();
            item->index -= _itemCount;
            setNodeLevelListener(*item);
            // There are no levels under piece 0. The call above has just switched the nodes on,
            // numbered from 1 again, so they are hidden here.
            if (item->index < 0)
                for (const auto& node : item->children())
                    node->setActive(false);
        } else if (y < -_disableMarginY) {
            item->setLocalPosition(item->localPosition() + Vec3{0, span, 0});
            _content->child(0)->setAsLastSibling();
            item->index += _itemCount;
            setNodeLevelListener(*item);
        }
    }
}

void UI_InfiniteScroll::setNodeLevelListener(IndexNode& piece) {
    const int p = piece.index;
    const int below = LevelsBelow(p, numNodeInEachPieceMap);
    const int current = CurrentLevel();
    KeyValueStore* s = store();
    for (std::size_t k = 0; k < piece.childCount(); ++k) {
        auto* node = dynamic_cast<LevelNode*>(piece.child(k));
        if (!node) continue;
        // Level numbers follow child order: in a piece with 76 levels below it, child 2 is level
        // 79.
        const int level = below + static_cast<int>(k) + 1;
        node->setActive(true);
        node->setDrawOrder(0);
        const int rate = s ? s->GetInt(PersistedKeys::RateLevel(level), -1) : -1;
        node->SetUp(level, rate, level < highestLevel, level == current);
        if (level > highestLevel && !Global::isUnlockLevel) {
            // The node is reused and may still carry the action of an earlier, open level.
            node->RemoveListener();
            continue;
        }
        // Pieces with a negative index count from level 1 too, so the index test keeps the avatar
        // off them.
        if (level == current && p == indexMap) {
            currentNode = node;
            // Drawn after its neighbours, so the marker standing over it stays in front.
            node->setDrawOrder(1);
            if (characterLevel) {
                characterLevel->setParent(node, false);
                // Settle its anchoring in the new parent first, or the next layout pass shifts it.
                if (auto* marker = dynamic_cast<UiElement*>(characterLevel)) marker->refreshAnchoring();
                characterLevel->setLocalPosition({0, 0, 0});
            }
        }
        node->SetOnSelect([node] {
            if (MapUIManagerUnLimitLevel::Instance)
                MapUIManagerUnLimitLevel::Instance->OnLevelSelect(node->Level, node->Rate);
        });
    }
}

}  // namespace hexpop
