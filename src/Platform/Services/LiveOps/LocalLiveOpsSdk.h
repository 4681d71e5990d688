#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Async/Task.h"
#include "Platform/Services/LiveOps/ILiveOpsSdk.h"
#include "Platform/Services/LiveOps/RemoteConfigsModule.h"

namespace Platform::Services::LiveOps {

// The live-ops service the game plays against locally. A start with a well-formed API key opens the
// session on the next frame and loads the remote configs of content/LiveOps/remote-configs.json (a JSON
// array of objects) on the frame after; a script can hold back either for the next start. A key of
// another form never gets a session. Every attribute list and event is a record of the analytics log
// under "liveops", each value typed as the game gave it; callbacks get success on the next frame.
class LocalLiveOpsSdk final : public ILiveOpsSdk {
public:
    // What the next start brings: both events, only the session, or neither.
    enum class StartOutcome { Ok, SessionOnly, None };

    static constexpr std::string_view RemoteConfigsFile = "LiveOps/remote-configs.json";

    LocalLiveOpsSdk() = default;
    ~LocalLiveOpsSdk() override = default;
    LocalLiveOpsSdk(const LocalLiveOpsSdk&) = delete;
    LocalLiveOpsSdk& operator=(const LocalLiveOpsSdk&) = delete;

    void Initialize(const std::string& apiKey, const std::string& userId) override;
    void Start() override;
    [[nodiscard]] Event<>& OnSessionInitialized() override { return onSessionInitialized_; }
    [[nodiscard]] LiveOps::RemoteConfigsModule* RemoteConfigsModule() override { return &remoteConfigs_; }
    void SetAttributes(std::vector<PlayerAttribute> attributes, Callback callback) override;
    void AssignEvent(PlayerEvent playerEvent, Callback callback) override;

    // Scripts the next start; later starts bring both events again.
    void SetNextStartOutcome(StartOutcome outcome) { nextStart_ = outcome; }
    // "ok", "session-only", "none".
    [[nodiscard]] static std::optional<StartOutcome> ParseStartOutcome(std::string_view word);

    // {"initialized", "userId" (null before), "apiKeyValid", "started", "attributes" (the latest value of
    // each, in the order first set: {"name", "type", "value"}), "activeRemoteConfigs" (null until loaded)};
    // never the key.
    [[nodiscard]] nlohmann::ordered_json DumpState() const;

    // The remote configs of the content file: each object of its array, in order. A missing file means
    // none; anything else that does not read is logged.
    [[nodiscard]] static std::vector<RemoteConfig> ReadRemoteConfigs();

private:
    Async::Task<> AnswerStart(std::weak_ptr<int> alive, StartOutcome outcome);
    void Later(Callback callback);

    Event<> onSessionInitialized_;
    LiveOps::RemoteConfigsModule remoteConfigs_;
    bool initialized_ = false;
    bool validKey_ = false;
    bool started_ = false;
    std::optional<std::string> userId_;
    StartOutcome nextStart_ = StartOutcome::Ok;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> attributes_;
    // Answers for an SDK that is gone by then are dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Platform::Services::LiveOps
