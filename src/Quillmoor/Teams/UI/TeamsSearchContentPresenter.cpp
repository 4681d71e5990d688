/*
 * Runs the team search tab from a click or submit to the rows on screen. Init wires the controls
 * and starts a recommended search; later triggers go through TriggerSearchWithCurrentSettings,
 * which picks one of two coroutines. Each coroutine turns away a repeat first, then opens a
 * SearchScope around its source, awaits the controller and hands the teams to Populate. The source
 * in activeSearchCTS_ ties them together: BeginSearch cancels and replaces it, and EndSearch
 * clears it if it is still the same one. Rows are not destroyed between searches but go to
 * itemPool_ and come back from its front.
 */
#include "Quillmoor/Teams/UI/TeamsSearchContentPresenter.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Common/Utility/StringExtensions.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/VerticalLayoutGroup.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsSearchController.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIHandle.h"
#include "Quillmoor/Teams/UI/TeamsSearchResultItemPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectionPresenter.h"
#include "Quillmoor/UI/Common/Layout/SliderToggle.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

constexpr const char* NoSearchControllerError =
    "Unable to perform recommended teams search. Teams search controller is not set.";
constexpr float IndicatorSeconds = 0.2F;

}  // namespace

// Ends a search however its coroutine ends: finished, failed, cancelled or dropped with the screen.
class TeamsSearchContentPresenter::SearchScope {
public:
    // The owner is held twice: the raw pointer serves the call to EndSearch, the ObjectRef tells
    // whether the component still exists. The pointer may be followed just while self_ is true.
    SearchScope(TeamsSearchContentPresenter& owner, SourcePtr source)
        : owner_(&owner), self_(&owner), source_(std::move(source)) {}
    // A copy would run the destructor a second time and end the same search twice.
    SearchScope(const SearchScope&) = delete;
    SearchScope& operator=(const SearchScope&) = delete;
    ~SearchScope() {
        if (self_) {
            // The owner must still exist here, because EndSearch reads and may clear its
            // activeSearchCTS_.
            owner_->EndSearch(source_);
        } else {
            // With the owner gone its fields can't be touched, so just the source itself is
            // released.
            source_->Dispose();
        }
    }
    [[nodiscard]] const SourcePtr& Source() const { return source_; }
    // To be asked after a co_await and before using a member of the owner, since the screen can be
    // destroyed while the search waits.
    [[nodiscard]] bool OwnerAlive() const { return static_cast<bool>(self_); }

private:
    TeamsSearchContentPresenter* owner_;
    Platform::Engine::ObjectRef<Platform::Engine::Component> self_;
    SourcePtr source_;
};

// Can run again: the old subscriptions are dropped first, so one click doesn't start two searches.
// A null handle leaves the tag filter and tutorial rows unwired, and the recommended search then
// logs an error and returns.
void TeamsSearchContentPresenter::Init(std::shared_ptr<TeamsSearchAndCreateUIHandle> handle) {
    *uiHandle_ = std::move(handle);
    subscriptions_->clear();
    if (auto* field = SearchInputField.Get()) {
        subscriptions_->push_back(field->OnSubmitEvent().Subscribe(
            [this](const std::string& text) { TriggerSearchWithCurrentSettings(text); }));
    }
    if (SearchButton) {
        subscriptions_->push_back(SearchButton->OnClick().Subscribe([this] {
            TriggerSearchWithCurrentSettings(SearchInputField ? SearchInputField->GetText() : std::string());
        }));
    }
    if (ClearSearchInputButton) {
        // This handler empties the text without triggering a search, so the rows shown stay until
        // the next submit or search click.
        subscriptions_->push_back(ClearSearchInputButton->OnClick().Subscribe([this] {
            if (SearchInputField) {
                SearchInputField->SetText("");
            }
        }));
    }
    if (AdvancedSearchExpandButton) {
        subscriptions_->push_back(
            AdvancedSearchExpandButton->OnClick().Subscribe([this] { ToggleAdvancedSearch(); }));
    }
    *isAdvancedSearchExpanded_ = false;
    // The height is set directly, without a tween, to match the expanded flag just reset.
    if (AdvancedSearchLayoutElement) {
        AdvancedSearchLayoutElement->SetPreferredHeight(static_cast<float>(CollapsedAdvancedSearchHeight));
    }
    if (AdvancedSearchExpandButtonImage && AdvancedSearchExpandButtonSprite) {
        AdvancedSearchExpandButtonImage->SetSprite(AdvancedSearchExpandButtonSprite);
    }
    // Instant, so the indicator starts at scale 0 instead of visibly shrinking when the tab opens.
    SetAdvancedSearchActiveIndicator(false, true);
    const auto& ui = *uiHandle_;
    if (ui && AdvancedSearchTagsSelectionPresenter) {
        AdvancedSearchTagsSelectionPresenter->Init(ui->TeamsSearchController());
        // Starts with no tag selected. Without a search controller the limit falls back to one
        // tag.
        AdvancedSearchTagsSelectionPresenter->Setup(
            {}, ui->TeamsSearchController() ? ui->TeamsSearchController()->SearchTagsMaxCount() : 1);
    }
    SetFakeTeamPresentersVisibility(false);
    if (ui) {
        subscriptions_->push_back(
            ui->OnSearchTutorialBegin().Subscribe([this] { SetFakeTeamPresentersVisibility(true); }));
        subscriptions_->push_back(
            ui->OnSearchTutorialEnd().Subscribe([this] { SetFakeTeamPresentersVisibility(false); }));
    }
    // Nothing awaits this task; the token tied to this component's destruction is what tells it to
    // stop.
    Platform::Async::Forget(FindAndPopulateRecommendedTeams(GetCancellationTokenOnDestroy()));
}

// The handlers capture this and the tweens act on the screen's objects, so both are dropped here
// along with the search in flight. Each Kill names the same target its tween runs on: the layout
// element and the indicator's transform.
void TeamsSearchContentPresenter::OnDestroy() {
    subscriptions_->clear();
    CancelCurrentActiveSearch();
    if (AdvancedSearchLayoutElement) {
        Platform::Tween::Tweens::Kill(AdvancedSearchLayoutElement.Get());
    }
    if (AdvancedSearchActiveIndicator) {
        Platform::Tween::Tweens::Kill(&AdvancedSearchActiveIndicator->GetTransform());
    }
}

// A toggle or tag presenter that isn't set counts as off. One selected tag is enough for true,
// even with both toggles off.
bool TeamsSearchContentPresenter::AreFiltersActive() const {
    return (AdvancedSearchIncludeClosedTeamsToggle && AdvancedSearchIncludeClosedTeamsToggle->IsOn()) ||
           (AdvancedSearchIncludeFullTeamsToggle && AdvancedSearchIncludeFullTeamsToggle->IsOn()) ||
           (AdvancedSearchTagsSelectionPresenter &&
            AdvancedSearchTagsSelectionPresenter->SelectedTagsCount() > 0);
}

// Reads the same controls as AreFiltersActive, with the same fallback: a missing toggle gives
// false, a missing tag presenter an empty list.
TeamsSearchParameters TeamsSearchContentPresenter::CurrentParameters(const std::string& term) const {
    return TeamsSearchParameters(
        term, AdvancedSearchIncludeClosedTeamsToggle && AdvancedSearchIncludeClosedTeamsToggle->IsOn(),
        AdvancedSearchIncludeFullTeamsToggle && AdvancedSearchIncludeFullTeamsToggle->IsOn(),
        AdvancedSearchTagsSelectionPresenter ? AdvancedSearchTagsSelectionPresenter->SelectedTags()
                                             : TeamsTagList());
}

// Chooses the kind of search from the term and the filters. A term of three spaces with no filter
// on brings the recommended teams; an empty term with one tag selected is still a search by
// parameters. The indicator is refreshed here, so it shows the filters of the last triggered
// search, not of the last toggle touched.
void TeamsSearchContentPresenter::TriggerSearchWithCurrentSettings(const std::string& searchTerm) {
    const bool filters = AreFiltersActive();
    SetAdvancedSearchActiveIndicator(filters, false);
    if (filters || !Tarnwick::Utility::IsNullOrWhiteSpace(searchTerm)) {
        Platform::Async::Forget(
            FindAndPopulateTeamsFromSearchTerm(searchTerm, GetCancellationTokenOnDestroy()));
    } else {
        Platform::Async::Forget(FindAndPopulateRecommendedTeams(GetCancellationTokenOnDestroy()));
    }
}

Platform::Async::Task<> TeamsSearchContentPresenter::FindAndPopulateRecommendedTeams(
    Platform::Async::CancellationToken ct) {
    // A copy of the shared pointer, not a reference: it lives in the coroutine and keeps the
    // handle alive across the await even if the screen goes away.
    const auto handle = *uiHandle_;
    const auto controller = handle ? handle->TeamsSearchController() : nullptr;
    if (!controller) {
        TWDebug::LogError(NoSearchControllerError);
        co_return;
    }
    *lastUsedSearchParameters_ = {};
    // By now the last term search is forgotten, even if this call proves to be a repeat, so the
    // same term can be sent again after a recommended search.
    const int32_t offset = controller->CurrentRecommendedTeamsOffset();
    // The offset stands for the list already asked for. If 20 was recorded and the controller
    // still reports 20, the call is a repeat; if it reports 40, it is sent. A repeat returns
    // before BeginSearch, so the rows shown and a search in flight are left alone.
    if (lastUsedRecommendedTeamsSearchOffset_->Exists([offset](int32_t last) { return last == offset; })) {
        AddSearchButtonPenaltyTime();
        co_return;
    }
    ResetSearchButtonPenaltyTime();
    *lastUsedRecommendedTeamsSearchOffset_ = Tarnwick::Common::Option<int32_t>(offset);
    // Opened after the checks, so a rejected call cancels nothing. From here on every way out, an
    // exception included, passes through the scope's destructor.
    const SearchScope scope(*this, BeginSearch(ct));
    auto search = controller->SearchRecommendedTeams(scope.Source()->Token());
    const auto teams = co_await search;
    if (scope.OwnerAlive()) {
        Populate(teams, scope.Source());
    }
}

// The term is taken by value because the coroutine can outlive the caller's string. The steps are
// those of the recommended search, with the roles of the two remembered values swapped.
Platform::Async::Task<> TeamsSearchContentPresenter::FindAndPopulateTeamsFromSearchTerm(
    std::string searchTerm, Platform::Async::CancellationToken ct) {
    const auto handle = *uiHandle_;
    const auto controller = handle ? handle->TeamsSearchController() : nullptr;
    if (!controller) {
        TWDebug::LogError(NoSearchControllerError);
        co_return;
    }
    *lastUsedRecommendedTeamsSearchOffset_ = {};
    TeamsSearchParameters parameters = CurrentParameters(searchTerm);
    // As with a repeated offset, a hit leaves the current rows and any running search untouched
    // and costs penalty time.
    if (lastUsedSearchParameters_->Exists(
            [&parameters](const TeamsSearchParameters& last) { return last.IsSameAs(parameters); })) {
        AddSearchButtonPenaltyTime();
        co_return;
    }
    ResetSearchButtonPenaltyTime();
    *lastUsedSearchParameters_ = Tarnwick::Common::Option<TeamsSearchParameters>(parameters);
    const SearchScope scope(*this, BeginSearch(ct));
    // The parameters are moved away here, so the copy for the next repeat check has to be stored
    // before this call.
    auto search = controller->SearchTeamsWithSearchParameters(std::move(parameters), scope.Source()->Token());
    const auto teams = co_await search;
    if (scope.OwnerAlive()) {
        Populate(teams, scope.Source());
    }
}

TeamsSearchContentPresenter::SourcePtr TeamsSearchContentPresenter::BeginSearch(
    const Platform::Async::CancellationToken& ct) {
    // Must come before the new source is stored, or the older search could no longer be reached to
    // cancel it.
    CancelCurrentActiveSearch();
    // Linked to ct, so the search stops either through Cancel on this source or when the
    // component's token is cancelled.
    auto source = std::make_shared<Platform::Async::CancellationTokenSource>(
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(ct));
    *activeSearchCTS_ = source;
    // The list is emptied at once rather than when the answer comes, so old rows don't stand under
    // a new search.
    ClearSearchResultContainer();
    return source;
}

// Called from the destructor of SearchScope, which passes the source it got from BeginSearch. If
// search A is overtaken by B, the field already holds B when A ends, and just A is disposed.
void TeamsSearchContentPresenter::EndSearch(const SourcePtr& source) {
    // A newer search may have taken over meanwhile; its source stays.
    if (*activeSearchCTS_ == source) {
        *activeSearchCTS_ = nullptr;
    }
    source->Dispose();
}

// Cancels without clearing the field; that is left to EndSearch or to the next BeginSearch.
void TeamsSearchContentPresenter::CancelCurrentActiveSearch() {
    // The local copy keeps the source alive through Cancel, even if the cancelled search ends
    // during the call and clears the field.
    if (const auto source = *activeSearchCTS_) {
        source->Cancel();
    }
}

// Appends rows in the order of the answer. It doesn't clear the list itself, because BeginSearch
// has already done so.
void TeamsSearchContentPresenter::Populate(const std::vector<std::shared_ptr<Team>>& teams,
                                           const SourcePtr& source) {
    // A superseded search's answer is dropped: the newer one owns the list.
    if (source->IsCancellationRequested()) {
        return;
    }
    for (const auto& team : teams) {
        SpawnItem(team);
    }
}

// Shows one team in a pooled row, or in a new one when the pool is empty. Without a teams
// controller an error is logged for each team and no row appears.
void TeamsSearchContentPresenter::SpawnItem(const std::shared_ptr<Team>& team) {
    const auto& handle = *uiHandle_;
    const auto controller = handle ? handle->TeamsController() : nullptr;
    if (!controller) {
        TWDebug::LogError("Unable to spawn search result item. Teams controller is not set.");
        return;
    }
    TeamsSearchResultItemPresenter* row = nullptr;
    // A pooled reference can have lost its row; such entries are thrown away until a live row
    // turns up or the pool runs out.
    while (row == nullptr && !itemPool_->empty()) {
        row = itemPool_->front().Get();
        itemPool_->pop_front();
    }
    if (row == nullptr) {
        if (!SearchResultItemTemplate || !SearchResultContainer) {
            return;
        }
        row = Platform::Engine::Object::Instantiate(*SearchResultItemTemplate,
                                                    &SearchResultContainer->GetTransform());
        row->GetGameObject().SetName("ResultRow");
        // Init is needed once per row: a pooled row keeps the controller it was given here, and
        // just Setup runs again.
        row->Init(controller);
    }
    row->GetGameObject().SetActive(true);
    row->Setup(team);
}

// Hides the active rows and returns them to the pool. Rows stay children of the container, moved
// to its end in the order they are queued, so taking them from the front of the pool fills the
// list from top to bottom.
void TeamsSearchContentPresenter::ClearSearchResultContainer() {
    if (!SearchResultContainer) {
        return;
    }
    auto& container = SearchResultContainer->GetTransform();
    std::vector<TeamsSearchResultItemPresenter*> shown;
    for (int index = 0; index < container.ChildCount(); ++index) {
        auto& child = container.GetChild(index)->GetGameObject();
        // Inactive rows are in the pool already; taking them again would queue the same row twice
        // and show two teams in it.
        if (!child.ActiveSelf()) {
            continue;
        }
        if (auto* row = child.GetComponent<TeamsSearchResultItemPresenter>()) {
            shown.push_back(row);
        }
    }
    // A second pass is needed because moving a row shifts the indexes. With A, B, C, moving A last
    // during the first loop gives B, C, A, and index 1 would then be C, skipping B.
    for (auto* row : shown) {
        row->GetGameObject().SetActive(false);
        row->GetTransform().SetAsLastSibling();
        itemPool_->emplace_back(row);
    }
}

std::vector<TeamsSearchResultItemPresenter*> TeamsSearchContentPresenter::ShownRows() const {
    std::vector<TeamsSearchResultItemPresenter*> rows;
    if (!SearchResultContainer) {
        return rows;
    }
    const auto& container = SearchResultContainer->GetTransform();
    for (int index = 0; index < container.ChildCount(); ++index) {
        auto& child = container.GetChild(index)->GetGameObject();
        auto* row = child.GetComponent<TeamsSearchResultItemPresenter>();
        if (row != nullptr && child.ActiveSelf()) {
            rows.push_back(row);
        }
    }
    return rows;
}

void TeamsSearchContentPresenter::AddSearchButtonPenaltyTime() {
    Platform::Async::Forget(BlockSearchButton(GetCancellationTokenOnDestroy()));
}

// Raises the counter up to its maximum and locks the button for that many seconds. The first
// repeat waits 1 * 1000 milliseconds, the third 3000; with a maximum of 4 the fifth waits 4000
// like the fourth.
Platform::Async::Task<> TeamsSearchContentPresenter::BlockSearchButton(
    Platform::Async::CancellationToken ct) {
    if (*searchButtonPenaltyCounter_ < MaxSearchButtonPenalty) {
        ++*searchButtonPenaltyCounter_;
    }
    if (SearchButton) {
        SearchButton->SetInteractable(false);
    }
    // Guards the code after the wait: self is tested before SearchButton, which is a member of a
    // component that may be gone by then.
    const Platform::Engine::ObjectRef<Platform::Engine::Component> self(this);
    auto delay = Platform::Async::Delay(*searchButtonPenaltyCounter_ * 1000, ct);
    co_await delay;
    if (self && SearchButton) {
        SearchButton->SetInteractable(true);
    }
}

// Flips the state first, then moves the picture and the height toward it. A missing sprite leaves
// the current picture in place.
void TeamsSearchContentPresenter::ToggleAdvancedSearch() {
    *isAdvancedSearchExpanded_ = !*isAdvancedSearchExpanded_;
    const bool expanded = *isAdvancedSearchExpanded_;
    if (AdvancedSearchExpandButtonImage) {
        const auto& sprite = expanded ? AdvancedSearchCollapseButtonSprite : AdvancedSearchExpandButtonSprite;
        if (sprite) {
            AdvancedSearchExpandButtonImage->SetSprite(sprite);
        }
    }
    if (auto* element = AdvancedSearchLayoutElement.Get()) {
        // Stops an animation still under way, so two tweens don't pull the height in opposite
        // directions. It is found by the target set on the new tween below.
        Platform::Tween::Tweens::Kill(element);
        // The tween's callbacks hold this reference instead of the raw pointer, so they do nothing
        // to an element destroyed while it runs.
        const Platform::Engine::ObjectRef<Platform::Ui::LayoutElement> target(element);
        Platform::Tween::Tweens::To(
            [target] { return target ? target->PreferredHeight() : 0.0F; },
            [target](float height) {
                if (target) {
                    target->SetPreferredHeight(height);
                }
            },
            static_cast<float>(expanded ? ExpandedAdvancedSearchHeight : CollapsedAdvancedSearchHeight),
            ExpandAdvancedSearchDuration)
            .SetTarget(element);
    }
}

// Shows or hides the filter marker by its scale, 1 or 0, rather than by its active flag.
void TeamsSearchContentPresenter::SetAdvancedSearchActiveIndicator(bool isActive, bool isInstant) {
    auto* indicator = AdvancedSearchActiveIndicator.Get();
    if (indicator == nullptr) {
        return;
    }
    auto& transform = indicator->GetTransform();
    Platform::Tween::Tweens::Kill(&transform);
    // Growing uses OutBack, which runs slightly past 1 and settles back; shrinking uses InQuad,
    // which starts slowly and speeds up.
    auto tween = Platform::Tween::Scale(transform, isActive ? 1.0F : 0.0F, IndicatorSeconds);
    if (isActive) {
        tween.SetEase(Platform::Tween::Ease::OutBack);
    } else {
        tween.SetEase(Platform::Tween::Ease::InQuad);
    }
    if (isInstant) {
        // Jumps to the end value, so the instant case shares the same tween and ends in the same
        // state as the animated one.
        tween.Complete();
    }
}

void TeamsSearchContentPresenter::SetFakeTeamPresentersVisibility(bool isVisible) {
    for (const auto& row : FakeTeamPresentersForTutorial) {
        if (row) {
            row->GetGameObject().SetActive(isVisible);
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
