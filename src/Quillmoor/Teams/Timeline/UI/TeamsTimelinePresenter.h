#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Ui {
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace Platform::Ui
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::Teams::Timeline {

class ITeamsTimelineController;
class TeamsTimelineGiftingHelpRequestPresenter;
class TeamsTimelineMessageGroupCollectionPresenter;
class TeamsTimelineMessagePresenterBase;

// The team's activity feed, day by day: redrawn from scratch on every change of the controller's
// messages, each redraw marks the feed seen and puts the scroll back; it can glide to a help request and
// make it pulse.
class TeamsTimelinePresenter final : public Platform::Engine::Component {
public:
    static constexpr float ScrollTargetOffset = 300;
    static constexpr const char* ScrollBlockName = "ScrollToMessage";

    // Template settings.
    Platform::Engine::ObjectRef<Timeline::TeamsTimelineMessageGroupCollectionPresenter>
        TeamsTimelineMessageGroupCollectionPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::ScrollRect> ScrollView;
    Platform::Engine::ObjectRef<Platform::Ui::VerticalLayoutGroup> ScrollLayoutGroup;
    // 1 shows the oldest day at the top, 0 the newest at the bottom.
    float ScrollViewInitialVerticalPosition = 0;

    void Init(std::shared_ptr<ITeamsTimelineController> teamsTimelineController,
              std::shared_ptr<const Tarnwick::Time::ITimeController> timeController,
              std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
              std::shared_ptr<Platform::Di::Container> container);
    void UpdateMessages();
    // Glides to the first shown help request of that player and pulses it; nothing without one.
    void HighlightHelpRequestMessageForUserID(const std::string& userID);
    [[nodiscard]] Platform::Async::Task<> ScrollToMessage(TeamsTimelineMessagePresenterBase& message,
                                                          Platform::Async::CancellationToken ct);

    // The help-request rows shown now, in feed order.
    [[nodiscard]] std::vector<TeamsTimelineGiftingHelpRequestPresenter*> ShownHelpRequestRows() const;

protected:
    void OnDestroy() override;

private:
    Platform::Engine::RuntimeOnly<std::shared_ptr<ITeamsTimelineController>> teamsTimelineController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<const Tarnwick::Time::ITimeController>> timeController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<UIBlock::IUIBlockController>> uiBlockController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Platform::Di::Container>> container_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> messages_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
