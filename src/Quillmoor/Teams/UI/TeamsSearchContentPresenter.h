/*
 * Declares the component behind the search tab and divides its data in two. The public fields are
 * references and numbers set on the template, and the code checks the references before use, so a
 * template may lack some of them. The RuntimeOnly members hold what a running screen gathers: the
 * handle, the row pool, the active source, the last search of each kind and the penalty. Init has
 * to be called before a search can be sent, because it stores the handle that leads to the
 * controllers.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Teams/TeamsSearchParameters.h"

namespace Platform::Ui {
class Button;
class Image;
class InputField;
class LayoutElement;
class VerticalLayoutGroup;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::UI {
class SliderToggle;
}

namespace Tarnwick::Quillmoor::Teams {

class Team;
class TeamsSearchAndCreateUIHandle;
class TeamsSearchResultItemPresenter;
class TeamsTagsSelectionPresenter;

// The search tab: recommended teams when it opens, a search by term with filters (closed teams, full
// teams, tags), one pooled row per team. A search that would repeat the last one of its kind sends
// nothing and locks the search button for a growing while (1, 2, 3, 4, 4 ... seconds).
class TeamsSearchContentPresenter final : public Platform::Engine::Component {
public:
    TeamsSearchContentPresenter() = default;
    TeamsSearchContentPresenter(const TeamsSearchContentPresenter&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::InputField> SearchInputField;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ClearSearchInputButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> SearchButton;
    // The highest value of the penalty counter, and so also the longest lock of the search button
    // in seconds.
    int32_t MaxSearchButtonPenalty = 4;
    Platform::Engine::ObjectRef<Platform::Ui::Button> AdvancedSearchExpandButton;
    Platform::Engine::ObjectRef<Platform::Ui::Image> AdvancedSearchExpandButtonImage;
    Platform::Ui::SpritePtr AdvancedSearchExpandButtonSprite;
    Platform::Ui::SpritePtr AdvancedSearchCollapseButtonSprite;
    // Its preferred height is what the expand button animates, between the two heights below.
    Platform::Engine::ObjectRef<Platform::Ui::LayoutElement> AdvancedSearchLayoutElement;
    Platform::Engine::ObjectRef<UI::SliderToggle> AdvancedSearchIncludeClosedTeamsToggle;
    Platform::Engine::ObjectRef<UI::SliderToggle> AdvancedSearchIncludeFullTeamsToggle;
    Platform::Engine::ObjectRef<TeamsTagsSelectionPresenter> AdvancedSearchTagsSelectionPresenter;
    // Scaled up while a triggered search has filters, and down to zero otherwise.
    Platform::Engine::ObjectRef<Platform::Ui::Image> AdvancedSearchActiveIndicator;
    int32_t CollapsedAdvancedSearchHeight = 90;
    int32_t ExpandedAdvancedSearchHeight = 550;
    float ExpandAdvancedSearchDuration = 0.3F;
    // Parent of the shown rows and of the pooled ones, which stay here inactive.
    Platform::Engine::ObjectRef<Platform::Ui::VerticalLayoutGroup> SearchResultContainer;
    Platform::Engine::ObjectRef<TeamsSearchResultItemPresenter> SearchResultItemTemplate;
    // Placeholder rows shown between the tutorial's begin and end events and hidden by Init. Empty
    // entries are skipped.
    std::vector<Platform::Engine::ObjectRef<TeamsSearchResultItemPresenter>> FakeTeamPresentersForTutorial;

    static constexpr std::size_t InitialPoolCapacity = 20;

    void Init(std::shared_ptr<TeamsSearchAndCreateUIHandle> handle);

    // The rows shown, top to bottom.
    [[nodiscard]] std::vector<TeamsSearchResultItemPresenter*> ShownRows() const;
    [[nodiscard]] int32_t SearchButtonPenaltyCounter() const { return *searchButtonPenaltyCounter_; }
    [[nodiscard]] bool IsAdvancedSearchExpanded() const { return *isAdvancedSearchExpanded_; }
    // True from BeginSearch until the search's scope ends. A cancelled search still counts until
    // its coroutine has finished.
    [[nodiscard]] bool IsSearchInFlight() const { return *activeSearchCTS_ != nullptr; }

    // Takes the term from the caller and the filters from the controls, so the text in the input
    // field isn't read here.
    void TriggerSearchWithCurrentSettings(const std::string& searchTerm);

protected:
    void OnDestroy() override;

private:
    using SourcePtr = std::shared_ptr<Platform::Async::CancellationTokenSource>;
    // Nested so that it can reach the private EndSearch.
    class SearchScope;

    [[nodiscard]] Platform::Async::Task<> FindAndPopulateRecommendedTeams(
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> FindAndPopulateTeamsFromSearchTerm(
        std::string searchTerm, Platform::Async::CancellationToken ct);
    // Cancels the search in flight, makes this one's source and empties the list.
    [[nodiscard]] SourcePtr BeginSearch(const Platform::Async::CancellationToken& ct);
    // Disposes the source in every case, but clears the active one just when it is this source.
    void EndSearch(const SourcePtr& source);
    void CancelCurrentActiveSearch();
    // The source is passed along to tell whether this answer still belongs to the current search.
    void Populate(const std::vector<std::shared_ptr<Team>>& teams, const SourcePtr& source);
    void SpawnItem(const std::shared_ptr<Team>& team);
    void ClearSearchResultContainer();
    void AddSearchButtonPenaltyTime();
    // Called when a search is really sent, so the next repeat starts again at one second. It
    // doesn't unlock a button that is waiting already.
    void ResetSearchButtonPenaltyTime() { *searchButtonPenaltyCounter_ = 0; }
    [[nodiscard]] Platform::Async::Task<> BlockSearchButton(Platform::Async::CancellationToken ct);
    void ToggleAdvancedSearch();
    // With isInstant the scale is applied at once instead of animated.
    void SetAdvancedSearchActiveIndicator(bool isActive, bool isInstant);
    void SetFakeTeamPresentersVisibility(bool isVisible);
    [[nodiscard]] bool AreFiltersActive() const;
    [[nodiscard]] TeamsSearchParameters CurrentParameters(const std::string& term) const;

    // Hidden rows ready for reuse, taken from the front and added at the back. The references
    // don't keep rows alive, so an entry can turn out empty.
    Platform::Engine::RuntimeOnly<std::deque<Platform::Engine::ObjectRef<TeamsSearchResultItemPresenter>>>
        itemPool_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<TeamsSearchAndCreateUIHandle>> uiHandle_;
    // Source of the newest search, or null when none runs. The coroutine's scope shares ownership,
    // so replacing it here doesn't destroy one still in use.
    Platform::Engine::RuntimeOnly<SourcePtr> activeSearchCTS_;
    Platform::Engine::RuntimeOnly<bool> isAdvancedSearchExpanded_;
    // At most one of this and the offset below is set: each kind of search empties the other's
    // value before its own repeat check.
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<TeamsSearchParameters>> lastUsedSearchParameters_;
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<int32_t>> lastUsedRecommendedTeamsSearchOffset_;
    // Repeats in a row, from 0 up to MaxSearchButtonPenalty; read as seconds by BlockSearchButton.
    Platform::Engine::RuntimeOnly<int32_t> searchButtonPenaltyCounter_;
    // Handlers for the controls and the tutorial events. They capture this, so the list is cleared
    // in OnDestroy, and also at the start of Init.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> subscriptions_;
};

}  // namespace Tarnwick::Quillmoor::Teams
