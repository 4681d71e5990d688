/*
 * Bundles everything the management screen needs, so the screen can be opened with a single object
 * and answers with a TeamsManagementUIResult. The caller fills it once through the constructor,
 * and the screen reads it through const accessors; there are no setters. The services are shared,
 * so they live at least as long as the handle. Most values are fixed at opening, while the
 * tutorial flag is a reactive property whose value can change under the open screen.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Reactive/IReadOnlyReactiveProperty.h"
#include "Quillmoor/Teams/UI/TeamsManagementUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Platform::Di {
// Declarations are enough here, since the handle only holds shared pointers to these types. Code
// that calls into them must include their own headers.
class Container;
}
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}
namespace Tarnwick::Quillmoor::Teams::Gifting {
class ITeamsGiftingController;
class ITeamsGiftingFlowController;
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
namespace Tarnwick::Quillmoor::Teams::Timeline {
class ITeamsTimelineController;
}

namespace Tarnwick::Quillmoor::Teams {

class ITeamsController;
class ITeamsEnergyWaveController;
class Team;

// What the management screen of the player's team works with. The energy-wave and the two gifting
// controllers are null while the game has none; the tutorial flag shows the example rows while it is true.
class TeamsManagementUIHandle final : public Tarnwick::UI::UIHandleWithResultBase<TeamsManagementUIResult> {
public:
    using TutorialFlag = std::shared_ptr<const Platform::Reactive::IReadOnlyReactiveProperty<bool>>;

    // Takes the pointers and the string by value and moves them into place, so a caller that moves
    // its arguments in pays for no extra reference counting or string copy. Nothing is checked
    // here: a null pointer is stored as it is and shows up only where it is used.
    TeamsManagementUIHandle(std::shared_ptr<Teams::Team> team,
                            std::shared_ptr<ITeamsController> teamsController,
                            std::shared_ptr<Timeline::ITeamsTimelineController> teamsTimelineController,
                            std::shared_ptr<ITeamsEnergyWaveController> teamsEnergyWaveController,
                            std::shared_ptr<Gifting::ITeamsGiftingController> teamsGiftingController,
                            std::shared_ptr<Gifting::ITeamsGiftingFlowController> teamsGiftingFlowController,
                            std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
                            std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                            std::string ownPlayerID, TutorialFlag isManagementTutorialActive,
                            bool highlightCurrentHelpRequest,
                            std::shared_ptr<Platform::Di::Container> container)
        : team_(std::move(team)),
          teamsController_(std::move(teamsController)),
          teamsTimelineController_(std::move(teamsTimelineController)),
          teamsEnergyWaveController_(std::move(teamsEnergyWaveController)),
          teamsGiftingController_(std::move(teamsGiftingController)),
          teamsGiftingFlowController_(std::move(teamsGiftingFlowController)),
          timeController_(std::move(timeController)),
          uiBlockController_(std::move(uiBlockController)),
          ownPlayerID_(std::move(ownPlayerID)),
          isManagementTutorialActive_(std::move(isManagementTutorialActive)),
          highlightCurrentHelpRequest_(highlightCurrentHelpRequest),
          container_(std::move(container)) {}

    // Returns a reference into the handle, as the other pointer accessors do. Code that may
    // outlive the handle, such as a stored callback, should copy the pointer instead.
    [[nodiscard]] const std::shared_ptr<Teams::Team>& Team() const { return team_; }
    [[nodiscard]] const std::shared_ptr<ITeamsController>& TeamsController() const {
        return teamsController_;
    }
    [[nodiscard]] const std::shared_ptr<Timeline::ITeamsTimelineController>& TeamsTimelineController() const {
        return teamsTimelineController_;
    }
    // Test for null before use, and likewise with the two gifting accessors below.
    [[nodiscard]] const std::shared_ptr<ITeamsEnergyWaveController>& TeamsEnergyWaveController() const {
        return teamsEnergyWaveController_;
    }
    [[nodiscard]] const std::shared_ptr<Gifting::ITeamsGiftingController>& TeamsGiftingController() const {
        return teamsGiftingController_;
    }
    [[nodiscard]] const std::shared_ptr<Gifting::ITeamsGiftingFlowController>& TeamsGiftingFlowController()
        const {
        return teamsGiftingFlowController_;
    }
    [[nodiscard]] const std::shared_ptr<Tarnwick::Time::ITimeController>& TimeController() const {
        return timeController_;
    }
    [[nodiscard]] const std::shared_ptr<UIBlock::IUIBlockController>& UIBlockController() const {
        return uiBlockController_;
    }
    [[nodiscard]] const std::string& OwnPlayerID() const { return ownPlayerID_; }
    // Hands out the property itself, not its present value, so the screen can react when the
    // tutorial ends. It is read-only: the screen can't switch the tutorial off through it.
    [[nodiscard]] const TutorialFlag& IsManagementTutorialActive() const {
        return isManagementTutorialActive_;
    }
    // A plain value, unlike the tutorial flag: it is decided before the screen opens and stays the
    // same while it is open.
    [[nodiscard]] bool HighlightCurrentHelpRequest() const { return highlightCurrentHelpRequest_; }
    [[nodiscard]] const std::shared_ptr<Platform::Di::Container>& Container() const { return container_; }

private:
    // The pointer never changes, so a newer team object has to reach the screen another way than
    // through this handle.
    std::shared_ptr<Teams::Team> team_;
    std::shared_ptr<ITeamsController> teamsController_;
    std::shared_ptr<Timeline::ITeamsTimelineController> teamsTimelineController_;
    std::shared_ptr<ITeamsEnergyWaveController> teamsEnergyWaveController_;
    std::shared_ptr<Gifting::ITeamsGiftingController> teamsGiftingController_;
    std::shared_ptr<Gifting::ITeamsGiftingFlowController> teamsGiftingFlowController_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_;
    // The handle's own string, so the caller's may go away after construction.
    std::string ownPlayerID_;
    TutorialFlag isManagementTutorialActive_;
    bool highlightCurrentHelpRequest_;
    // Declared last, and members are destroyed in reverse order, so the handle lets go of the
    // container before it lets go of the controllers above. The initializer list follows the same
    // order as these fields; keep the two in step when adding one.
    std::shared_ptr<Platform::Di::Container> container_;
};

}  // namespace Tarnwick::Quillmoor::Teams
