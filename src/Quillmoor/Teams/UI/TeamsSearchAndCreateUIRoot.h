#pragma once

#include <string>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIHandle.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIResult.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Engine::UIUtility::UITabs {
class TabContent;
class TabsGroup;
}  // namespace Tarnwick::Engine::UIUtility::UITabs

namespace Tarnwick::Quillmoor::Teams {

class TeamsCreateContentPresenter;
class TeamsSearchContentPresenter;

// The teams screen outside a team: a search tab and a create tab. It ends when closed, or when the player
// becomes a member or the leader of a team (a join request alone does not end it).
class TeamsSearchAndCreateUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<TeamsSearchAndCreateUIHandle, TeamsSearchAndCreateUIResult> {
public:
    using Result = TeamsSearchAndCreateUIResult;
    using CompletionType = TeamsSearchAndCreateUIResult::CompletionType;
    static constexpr std::string_view TypeName = "TeamsSearchAndCreateUIRoot";

    TeamsSearchAndCreateUIRoot() = default;
    TeamsSearchAndCreateUIRoot(const TeamsSearchAndCreateUIRoot&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<TeamsCreateContentPresenter> CreateContentPresenter;
    Platform::Engine::ObjectRef<TeamsSearchContentPresenter> SearchContentPresenter;
    Platform::Engine::ObjectRef<Tarnwick::Engine::UIUtility::UITabs::TabContent> CreateTabContent;
    // For the automation dump: the tab group of the template.
    Platform::Engine::ObjectRef<Tarnwick::Engine::UIUtility::UITabs::TabsGroup> Tabs;

    [[nodiscard]] bool IsOpen() const;
    // The selected tab's object name; empty when none is.
    [[nodiscard]] std::string SelectedTabName() const;

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<Result> IdleWithResult(
        Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;

private:
    [[nodiscard]] Platform::Async::Task<CompletionType> WaitForCompletion(
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> WaitForCloseRequested(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> WaitForTeamStateChanged(Platform::Async::CancellationToken ct);
    void HandleCreateTabContentActiveStateChanged(bool isActive);
};

}  // namespace Tarnwick::Quillmoor::Teams
