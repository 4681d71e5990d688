#pragma once

#include <string>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/Teams/UI/TeamsManagementUIHandle.h"
#include "Quillmoor/Teams/UI/TeamsManagementUIResult.h"
#include "Quillmoor/UI/Core/UIRootWithResultBase.h"

namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Engine::UIUtility::UITabs {
class Tab;
class TabsGroup;
}  // namespace Tarnwick::Engine::UIUtility::UITabs

namespace Tarnwick::Quillmoor::Teams {

class TeamsActivityContentPresenter;
class TeamsMemberListContentPresenter;

// The teams screen of a member or leader: the team's header and members on the members tab, the team's
// activity on the other. It ends when closed, or when the player is no longer in the team.
class TeamsManagementUIRoot final
    : public Tarnwick::UI::UIRootWithResultBase<TeamsManagementUIHandle, TeamsManagementUIResult> {
public:
    using Result = TeamsManagementUIResult;
    using CompletionType = TeamsManagementUIResult::CompletionType;
    static constexpr std::string_view TypeName = "TeamsManagementUIRoot";

    TeamsManagementUIRoot() = default;
    TeamsManagementUIRoot(const TeamsManagementUIRoot&) = default;

    // Template settings.
    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Teams::TeamsMemberListContentPresenter> TeamsMemberListContentPresenter;
    Platform::Engine::ObjectRef<Teams::TeamsActivityContentPresenter> TeamsActivityContentPresenter;
    // The activity page's tab, which a screen opened for the player's help request shows first.
    Platform::Engine::ObjectRef<Tarnwick::Engine::UIUtility::UITabs::Tab> ActivityTab;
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
    // The activity page, with the player's own help request brought into view.
    [[nodiscard]] Platform::Async::Task<> ShowOwnHelpRequest(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> WaitForClose(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> WaitForTeamLeftTeam(Platform::Async::CancellationToken ct);
};

}  // namespace Tarnwick::Quillmoor::Teams
