/*
 * Gives a one-time reward for a social log-in and reminds players who are not logged in.
 * Initialize hooks the object into two callers: a log-in leads to OnPostLoginFlow, and the idle
 * flow leads to Handle. TryClaimRewardDuringStartup covers a player who is logged in but has no
 * reward yet. The paths share their state through the save, which keeps the claimed mark, the
 * reminder count and the time of the last reminder.
 */
#include "Quillmoor/FacebookLogInReward/FacebookLogInRewardController.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Di/Container.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Facebook/IFacebookController.h"
#include "Quillmoor/Facebook/UI/FacebookConnectSuccessUIHandle.h"
#include "Quillmoor/Facebook/UI/FacebookConnectSuccessUIRoot.h"
#include "Quillmoor/FacebookLogInReward/Config/IFacebookLogInRewardConfig.h"
#include "Quillmoor/GameSave/Commands/CompositeSaveCommand.h"
#include "Quillmoor/GameSave/Commands/Facebook/MarkLogInRewardClaimedFacebookCommand.h"
#include "Quillmoor/GameSave/Commands/Facebook/RecordLogInReminderShownFacebookCommand.h"
#include "Quillmoor/GameSave/Commands/GiftBox/AddGiftCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyFacebookSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTutorialSave.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::FacebookLogInReward {
namespace {

namespace Commands = GameSave::General::Commands;

// An empty string counts as blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

}  // namespace

FacebookLogInRewardController::FacebookLogInRewardController(
    std::shared_ptr<Facebook::IFacebookController> facebookController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
    std::shared_ptr<const ConfigOption> facebookLogInRewardConfig,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate, Platform::Di::Container& container,
    std::shared_ptr<Time::ITimeController> timeController,
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController)
    : facebookController(std::move(facebookController)),
      gameSaveController(std::move(gameSaveController)),
      uiRootController(std::move(uiRootController)),
      facebookLogInRewardConfig(std::move(facebookLogInRewardConfig)),
      itemSettingsAggregate(std::move(itemSettingsAggregate)),
      container_(container),
      timeController(std::move(timeController)),
      playerLevelAggregate(std::move(playerLevelAggregate)),
      applicationFlowController(std::move(applicationFlowController)) {
    // The members are checked through this, because the parameters of the same names have been
    // moved from and would read as null.
    if (!this->facebookController || !this->gameSaveController || !this->uiRootController ||
        !this->itemSettingsAggregate || !this->timeController || !this->playerLevelAggregate ||
        !this->applicationFlowController) {
        throw std::invalid_argument("FacebookLogInRewardController is missing a service");
    }
}

FacebookLogInRewardController::~FacebookLogInRewardController() = default;

// Cannot be done in the constructor: shared_from_this needs a shared pointer that already owns the
// object.
void FacebookLogInRewardController::Initialize() {
    facebookController->RegisterPostLoginHandler(shared_from_this());
    applicationFlowController->RegisterIdleHandler(shared_from_this());
}

void FacebookLogInRewardController::Dispose() {
    // Must run while a shared pointer still owns the object. In the destructor shared_from_this
    // would throw, so the destructor does not unregister.
    const auto self = shared_from_this();
    facebookController->UnRegisterPostLoginHandler(self);
    applicationFlowController->UnRegisterIdleHandler(self);
}

// A missing or null save counts as not given.
bool FacebookLogInRewardController::HasGivenLogInReward() const {
    bool given = false;
    for (const auto& save : gameSaveController->GetReadOnlySave()->FacebookSave()) {
        given = save && save->HasGivenLogInReward();
    }
    return given;
}

Platform::Async::Task<> FacebookLogInRewardController::OnPostLoginFlow(
    Platform::Async::CancellationToken ct) {
    if (!facebookController->IsLoggedIn()) {
        co_return;
    }
    // A player who was rewarded before still gets the confirmation, in its reload state.
    if (HasGivenLogInReward()) {
        const auto shown = ShowSuccessPopupWithoutReward(ct);
        co_await shown;
        co_return;
    }
    const auto claimed = ShowSuccessPopupAndClaimReward(ct);
    co_await claimed;
}

Platform::Async::Task<> FacebookLogInRewardController::TryClaimRewardDuringStartup(
    Platform::Async::CancellationToken ct) {
    // Stays false without a tutorial save, so the startup claim waits until a save says the
    // tutorial is completed.
    bool tutorialCompleted = false;
    for (const auto& tutorial : gameSaveController->GetReadOnlySave()->TutorialSave()) {
        tutorialCompleted = tutorial && tutorial->IsCompleted();
    }
    if (!facebookController->IsLoggedIn() || !tutorialCompleted || HasGivenLogInReward()) {
        co_return;
    }
    const auto claimed = ShowSuccessPopupAndClaimReward(ct);
    co_await claimed;
}

Platform::Async::Task<> FacebookLogInRewardController::Handle(Platform::Async::CancellationToken ct) {
    return TryShowLogInReminder(std::move(ct));
}

Platform::Async::Task<> FacebookLogInRewardController::ShowSuccessPopupAndClaimReward(
    Platform::Async::CancellationToken ct) {
    // Stays empty unless the configured id is not blank and names an existing item. The check
    // comes before any change to the save, so a bad id does not use up the one-time reward.
    std::string rewardItemId;
    for (const auto& config : *facebookLogInRewardConfig) {
        if (config && !IsBlank(config->RewardItemIdentifier()) &&
            itemSettingsAggregate->DoesItemExist(config->RewardItemIdentifier())) {
            rewardItemId = config->RewardItemIdentifier();
        }
    }
    if (rewardItemId.empty()) {
        // Left unclaimed: the next log-in or start tries again.
        co_return;
    }
    // Gift and claimed mark travel in one command. Saved separately, a stop between the two could
    // leave the gift without the mark, and the next start would give it again.
    Commands::CompositeSaveCommand claim(
        {std::make_shared<Commands::GiftBox::AddGiftCommand>(rewardItemId, true),
         std::make_shared<Commands::Facebook::MarkLogInRewardClaimedFacebookCommand>()});
    // Saved before the popup shows, so closing or cancelling the popup cannot lose the reward.
    gameSaveController->ModifySave(claim, true);
    // Comes after the save, so the board loads its gift visual with the new gift in place. Without
    // an item manager this is skipped and the gift stays in the save.
    if (Board::IItemManager* board = ResolveItemManager()) {
        board->LoadCurrentGiftVisual();
    }
    const auto shown = ShowSuccessPopup(true, ct);
    co_await shown;
}

Platform::Async::Task<> FacebookLogInRewardController::ShowSuccessPopupWithoutReward(
    Platform::Async::CancellationToken ct) {
    return ShowSuccessPopup(false, std::move(ct));
}

Platform::Async::Task<> FacebookLogInRewardController::ShowSuccessPopup(
    bool hasReward, Platform::Async::CancellationToken ct) {
    const auto handle = uiRootController->ShowUI<Facebook::UI::FacebookConnectSuccessUIRoot>(
        std::make_shared<Facebook::UI::FacebookConnectSuccessUIHandle>(hasReward), std::move(ct), {}, true);
    return handle->OnComplete();
}

// Shows the log-in flow if no condition speaks against it. With start level 5, a cooldown of 3
// days and a maximum of 2, a player at level 5 who saw one reminder 4 days ago gets the second;
// after exactly 3 days, or with two already shown, nothing happens.
Platform::Async::Task<> FacebookLogInRewardController::TryShowLogInReminder(
    Platform::Async::CancellationToken ct) {
    std::shared_ptr<const Config::IFacebookLogInRewardConfig> config;
    for (const auto& value : *facebookLogInRewardConfig) {
        config = value;
    }
    if (!config) {
        co_return;
    }
    // The claimed check also spares players who took the reward and logged out later.
    if (playerLevelAggregate->PlayerLevel() < config->LogInReminderStartLevel() ||
        facebookController->IsLoggedIn() || HasGivenLogInReward() || HasSeenReminderRecently(*config) ||
        HasSeenReminderOftenEnough(*config)) {
        co_return;
    }
    // Counted before the screen shows, so a reminder the player closes counts.
    gameSaveController->ModifySave(
        Commands::Facebook::RecordLogInReminderShownFacebookCommand(timeController->CurrentUtc()), true);
    const auto flow = facebookController->ShowLogInFlow(ct);
    co_await flow;
}

// Without a save or an earlier reminder the answer is false, so the first reminder has no cooldown
// to wait for. A last time in the future, as after the clock was set back, gives a negative
// difference and counts as recent.
bool FacebookLogInRewardController::HasSeenReminderRecently(
    const Config::IFacebookLogInRewardConfig& config) const {
    bool recently = false;
    for (const auto& save : gameSaveController->GetReadOnlySave()->FacebookSave()) {
        if (!save) {
            continue;
        }
        for (const auto& lastShown : save->LastShownLogInReminderUtcTime()) {
            // Shown again only once the cooldown has passed strictly.
            recently = timeController->CurrentUtc() - lastShown <= config.LogInReminderCooldownDuration();
        }
    }
    return recently;
}

// The limit itself is enough: with a maximum of 2, a count of 2 answers true. A missing save
// answers false.
bool FacebookLogInRewardController::HasSeenReminderOftenEnough(
    const Config::IFacebookLogInRewardConfig& config) const {
    bool often = false;
    for (const auto& save : gameSaveController->GetReadOnlySave()->FacebookSave()) {
        often = save && save->LogInReminderShownCount() >= config.LogInReminderMaxCount();
    }
    return often;
}

// Looked up at each call and not injected, so this controller works when no item manager can be
// resolved. The raw pointer owns nothing: use it at once and do not store it.
Board::IItemManager* FacebookLogInRewardController::ResolveItemManager() {
    return container_.TryResolve<Board::IItemManager>().get();
}

}  // namespace Tarnwick::Quillmoor::FacebookLogInReward
