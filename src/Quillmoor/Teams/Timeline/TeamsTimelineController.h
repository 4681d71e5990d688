#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/Teams/Timeline/ITeamsTimelineController.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Teams {
class ITeamsController;
}

namespace Tarnwick::Quillmoor::Teams::Timeline {

class ITeamsTimelineMessageSource;

// Gathers the feed from every source (one after another, in binding order) at start, every five minutes,
// when a source has news and when the teams screens ask; the unseen flag compares the newest message with
// the time the player last looked, which the teams save keeps.
class TeamsTimelineController final : public ITeamsTimelineController,
                                      public Platform::Di::IInitializable,
                                      public Platform::IDisposable,
                                      public std::enable_shared_from_this<TeamsTimelineController> {
public:
    using Inject =
        Platform::Di::Inject<GameSave::IGameSaveController, Platform::Di::All<ITeamsTimelineMessageSource>,
                             ITeamsController, Tarnwick::Time::ITimeController>;
    using Interfaces = Platform::Di::Interfaces<ITeamsTimelineController>;

    static constexpr int RefreshMinutes = 5;

    TeamsTimelineController(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                            std::vector<std::shared_ptr<ITeamsTimelineMessageSource>> timelineMessageSources,
                            std::shared_ptr<ITeamsController> teamsController,
                            std::shared_ptr<Tarnwick::Time::ITimeController> timeController);
    ~TeamsTimelineController() override;
    TeamsTimelineController(const TeamsTimelineController&) = delete;
    TeamsTimelineController& operator=(const TeamsTimelineController&) = delete;

    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<MessageList>& Messages()
        const override {
        return messages_;
    }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<bool>& HasUserUnseenMessages()
        const override {
        return hasUserUnseenMessages_;
    }
    [[nodiscard]] Platform::Async::Task<MessageList> UpdateTimelineMessages(
        Platform::Async::CancellationToken ct) override;
    void NotifyTimelineMessagesSeen() override;

    void Initialize() override;
    void Dispose() override;

    // When the player last looked at the feed; none before the first look.
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> MessagesLastSeen() const;

private:
    [[nodiscard]] Platform::Async::Task<MessageList> GetTimelineMessagesAsync(
        Platform::Async::CancellationToken ct);
    void UpdateHasUserUnseenMessages(const MessageList& messages);
    void RefreshInBackground();

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::vector<std::shared_ptr<ITeamsTimelineMessageSource>> timelineMessageSources_;
    std::shared_ptr<ITeamsController> teamsController_;
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController_;
    // The game context's lifetime: the timer, the subscriptions and the refreshes started here.
    Platform::Async::CancellationTokenSource lifetime_;
    Platform::Reactive::ReactiveProperty<MessageList> messages_{MessageList()};
    Platform::Reactive::ReactiveProperty<bool> hasUserUnseenMessages_{false};
    std::vector<Platform::Subscription> subscriptions_;
    // Each refresh's number; a refresh that ends after a later one has published is dropped.
    uint64_t refreshes_ = 0;
    uint64_t published_ = 0;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
