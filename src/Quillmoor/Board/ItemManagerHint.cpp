// The merge hint: a while after the last board change, one mergeable pair of the visible board glows.
#include <algorithm>
#include <limits>

#include "Platform/Engine/Time.h"
#include "Quillmoor/Board/BoardView.h"
#include "Quillmoor/Board/BoardsCollectionView.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemPresenter.h"

namespace Tarnwick::Quillmoor::Board {

void ItemManager::Update() {
    MergeHintStep(Platform::Engine::Time::UnscaledDeltaTime());
}

void ItemManager::MergeHintStep(float unscaledDeltaTime) {
    // A tutorial may forbid touching a highlighted cell after the search (its guided merge starts while
    // the board stays unchanged): that pair is no hint any more, so a new search waits and runs.
    if (std::any_of(matchableItems.begin(), matchableItems.end(),
                    [](const Item* cell) { return cell != nullptr && cell->touchingLock; })) {
        for (auto* cell : matchableItems) {
            if (cell != nullptr && cell->Presenter != nullptr) {
                cell->Presenter->SetMatchHighlightActive(false);
            }
        }
        matchableItems.clear();
        lastBoardChangeTime = 0;
    }
    lastBoardChangeTime += unscaledDeltaTime;
    if (!(lastBoardChangeTime > MergeHintDelaySeconds) || !matchableItems.empty()) {
        return;
    }
    matchableItems = GetMatchForHint();
    // One search per board change: the next change sets the time back to 0.
    lastBoardChangeTime = std::numeric_limits<float>::lowest();
    for (auto* cell : matchableItems) {
        if (cell->Presenter != nullptr) {
            cell->Presenter->SetMatchHighlightActive(true);
        }
    }
}

bool ItemManager::IsEligibleForMergeHint(const Item& item) {
    // Items marked as ready for a task are never offered for merging, nor cells a tutorial forbids.
    return !item.IsEmpty() && !item.locked && !item.touchingLock &&
           (item.Presenter == nullptr || !item.Presenter->IsCheckMarkActive());
}

int32_t ItemManager::MatchHintEvaluation(const std::vector<Item*>& match) {
    int32_t score = 0;
    for (const auto* cell : match) {
        const auto& data = cell->ItemData();
        if (data == nullptr) {
            continue;
        }
        if (data->itemDataVariables != nullptr && data->itemDataVariables->webbed) {
            score += 10000;
        }
        score -= data->Level();
    }
    return score;
}

std::vector<std::vector<Item*>> ItemManager::GetMatchList() const {
    std::vector<std::vector<Item*>> pairs;
    auto* board = Boards != nullptr ? Boards->GetActiveBoard() : nullptr;
    if (board == nullptr) {
        return pairs;
    }
    std::vector<Item*> eligible;
    for (auto* cell : board->GetItems()) {
        if (cell != nullptr && IsEligibleForMergeHint(*cell)) {
            eligible.push_back(cell);
        }
    }
    for (auto* x : eligible) {
        const auto id = x->ItemData()->GetId();
        for (auto* y : eligible) {
            if (y->ItemData()->GetId() == id && AreItemsMergable(x, y)) {
                pairs.push_back({y, x});
            }
        }
    }
    return pairs;
}

std::vector<Item*> ItemManager::GetMatchForHint() const {
    auto pairs = GetMatchList();
    if (pairs.empty()) {
        return {};
    }
    const auto best = std::max_element(pairs.begin(), pairs.end(), [](const auto& left, const auto& right) {
        return MatchHintEvaluation(left) < MatchHintEvaluation(right);
    });
    return *best;
}

}  // namespace Tarnwick::Quillmoor::Board
