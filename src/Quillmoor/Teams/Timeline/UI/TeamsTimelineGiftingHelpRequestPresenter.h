#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingHelpRequestTimelineMessage.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineMessagePresenterBaseOf.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineRowParts.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Localization {
class LocalizationParamsManager;
class Localize;
}  // namespace Platform::Localization
namespace Platform::Ui {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Items {
class ItemSpriteCatalog;
}
namespace Tarnwick::Quillmoor::Teams::Gifting {
class IReadOnlyTeamsGiftingHelpRequest;
class ITeamsGiftingController;
}  // namespace Tarnwick::Quillmoor::Teams::Gifting

namespace Tarnwick::Quillmoor::Teams::Timeline {

// A help request in the feed: who asks for which item, the helps so far, and the one action the player has
// on it (help a team mate, cancel or claim their own). Its look follows the request's state; after a help
// it updates itself without waiting for the next refresh. While an action runs its buttons rest.
class TeamsTimelineGiftingHelpRequestPresenter final
    : public TeamsTimelineMessagePresenterBaseOf<Gifting::ITeamsGiftingHelpRequestTimelineMessage> {
public:
    enum class Look { None, OwnOpen, OwnClaimable, OtherHelp, OtherHelped, OtherComplete };

    static constexpr const char* HelpFailedWarning = "Giving help was not successful";
    static constexpr const char* CancelFailedWarning = "Cancel help request was not successful";
    static constexpr const char* ClaimFailedWarning = "Claim help request was not successful";
    static constexpr float ProgressSeconds = 0.3F;

    // Template settings.
    // The requester's avatar view (an IPlayerAvatarPresenter).
    Platform::Engine::ObjectRef<Platform::Engine::Component> PlayerAvatarPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ItemImage;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> MessageLabel;
    Platform::Engine::ObjectRef<Platform::Localization::LocalizationParamsManager> LocalizationParamsManager;
    std::string LocalizationParamPlayer = "PLAYER";
    std::string OwnOpenRequestMessageTerm = "TeamDashboard/Timeline/Message/Gifting/Posted";
    std::string OwnClaimableRequestMessageTerm = "TeamDashboard/Timeline/Message/Gifting/Claim";
    std::string OtherOpenRequestMessageTerm = "TeamDashboard/Timeline/Message/Gifting/Found";
    Platform::Engine::ObjectRef<Platform::Ui::Button> HelpButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> CancelButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ClaimButton;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> CoinsAnimationContainer;
    Platform::Engine::ObjectRef<Platform::Ui::Image> OwnRequestOpenBackground;
    Platform::Engine::ObjectRef<Platform::Ui::Image> OwnRequestCompleteBackground;
    Platform::Engine::ObjectRef<Platform::Ui::Image> OtherRequestOpenBackground;
    Platform::Engine::ObjectRef<Platform::Ui::Image> OtherRequestCompleteBackground;
    Platform::Engine::ObjectRef<Platform::Ui::Text> ProgressLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Slider> ProgressSlider;
    std::shared_ptr<Items::ItemSpriteCatalog> ItemSpriteCatalog;

    // The requester of the request shown; none before a set-up.
    [[nodiscard]] Tarnwick::Common::Option<std::string> UserID() const;
    [[nodiscard]] Look CurrentLook() const { return *look_; }
    [[nodiscard]] static const char* LookName(Look look);
    // True at or after the request's decay time, and when the row has no clock or no request.
    [[nodiscard]] bool IsCurrentDisplayedHelpRequestDecayed() const;
    [[nodiscard]] bool IsActionRunning() const { return *actionRunning_; }

    void InjectDependencies(Platform::Di::Container& container) override;

    void OnHelpButtonClick();
    void OnCancelButtonClick();
    void OnClaimButtonClick();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Setup(const Gifting::ITeamsGiftingHelpRequestTimelineMessage& timelineMessage) override;

private:
    using RequestPtr = std::shared_ptr<const Gifting::IReadOnlyTeamsGiftingHelpRequest>;

    [[nodiscard]] Platform::Async::Task<> HelpAsync(
        std::shared_ptr<Gifting::ITeamsGiftingController> controller, RequestPtr request,
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> CancelAsync(
        std::shared_ptr<Gifting::ITeamsGiftingController> controller, RequestPtr request,
        Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> ClaimAsync(
        std::shared_ptr<Gifting::ITeamsGiftingController> controller, RequestPtr request,
        Platform::Async::CancellationToken ct);
    void ShowLook(Look look);
    void ShowProgress();
    void SetActionRunning(bool running);
    void HideRow();

    Platform::Engine::RuntimeOnly<std::shared_ptr<Gifting::ITeamsGiftingController>> teamsGiftingController_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<Tarnwick::Time::ITimeController>> timeController_;
    Platform::Engine::RuntimeOnly<RequestPtr> currentDisplayedHelpRequest_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<VisualEffects::IVisualEffectsController>>
        visualEffectsController_;
    Platform::Engine::RuntimeOnly<int32_t> displayedHelpsGiven_;
    Platform::Engine::RuntimeOnly<int32_t> displayedRequiredHelps_;
    Platform::Engine::RuntimeOnly<Look> look_;
    Platform::Engine::RuntimeOnly<bool> actionRunning_;
    // Counts set-ups, so an action tells whether the row still shows its request.
    Platform::Engine::RuntimeOnly<uint64_t> shown_;
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> buttons_;
    Platform::Engine::RuntimeOnly<TeamsTimelineRowParts::TemplateParameters> templateParameters_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
