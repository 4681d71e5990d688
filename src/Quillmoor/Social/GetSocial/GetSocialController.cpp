/*
 * Signs the player in to the invite service as the game server's user and runs what depends on
 * that: referral users, friends, invites, identity links and promo codes. GetSocialCall turns the
 * SDK's callbacks into tasks. SetupAsync retries the sign-in until it holds, then fills the shared
 * model and adds friends. Without a sign-in, UpdateReferralUsers, SendInvite and GetFriends give
 * up early, while ClaimPromoCode waits for a limited time. A claimed code is parsed, checked
 * against the game's catalogue, granted, recorded in the save and announced. Callbacks that use
 * the controller look at its alive flag first.
 */
#include "Quillmoor/Social/GetSocial/GetSocialController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Scheduler.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ResolveException.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Quillmoor/DeepLinking/DeepLinks.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/ClaimPromoCodeCommand.h"
#include "Quillmoor/GameSave/Commands/PlayerMetadata/DownloadPromoCodeCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerMetadataSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/PlayerResources/Rewards/IApplyPlayerRewardCommand.h"
#include "Quillmoor/PlayerResources/UI/GenericRewardingPopupPresenter.h"
#include "Quillmoor/Social/GetSocial/GetSocialCall.h"
#include "Quillmoor/Social/GetSocial/GetSocialErrorException.h"
#include "Quillmoor/Social/GetSocial/GetSocialInviteChannelWrapper.h"
#include "Quillmoor/Social/GetSocial/GetSocialModel.h"
#include "Quillmoor/Social/GetSocial/GetSocialService.h"
#include "Quillmoor/Social/GetSocial/PromoCodeClaimedSignal.h"
#include "Quillmoor/Social/GetSocial/ReferralUsersUpdatedSignal.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/ConnectionFailure/ConnectionFailureUIRoot.h"
#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::Social {

namespace Invites = Platform::Services::Invites;
using Platform::TimeSpan;
using Platform::Async::Task;
using Tarnwick::Common::Option;
using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

namespace {

// Falls back to the term itself, so a missing translation shows up as text such as
// "Social/Invites/Text" and not as an empty string.
std::string Localized(const char* term) {
    return Platform::Localization::LocalizationManager::GetTranslation(term).value_or(term);
}

// Renders a refused reward for the log with the same member names that ParseRewardsFromPromoCode
// reads, so the line can be compared with the code's "rewards" text. The doubled braces print as
// single ones.
std::string Describe(const GetSocialController::Reward& reward) {
    return fmt::format("{{\"ItemData\": \"{}\", \"ResourceAmount\": {}, \"resourceType\": {}}}",
                       reward.ItemData, reward.ResourceAmount, static_cast<int>(reward.resourceType));
}

// Settles the promise as the task ends.
Task<> SettleAfter(Task<> task, GetSocialCall<void>::Promise promise) {
    // The outcome goes into the promise and is not thrown, because LinkIdentity forgets this task
    // and nobody awaits it. Cancellation is caught ahead of the catch-all so that the waiting side
    // sees a canceled task and not a failed one.
    std::exception_ptr failure;
    bool canceled = false;
    try {
        co_await task;
    } catch (const Platform::Async::OperationCanceledException&) {
        canceled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (canceled) {
        promise.Cancel();
    } else if (failure) {
        promise.Fail(failure);
    } else {
        promise.Resolve();
    }
}

// Keeps the screen's handle until the player closed it.
Task<> HoldUntilClosed(std::shared_ptr<General::UI::ConnectionFailureUIHandle> handle) {
    // The handle is a by-value parameter and so lives in the coroutine's frame until this wait
    // ends. GetFriends does not wait for it, so a reference to its temporary would dangle.
    co_await handle->OnComplete();
}

}  // namespace

// The popup layer arrives as a Lazy because it may not be resolvable yet when the controller is
// built. WaitForPopups deals with that by trying again.
GetSocialController::GetSocialController(
    std::shared_ptr<GetSocialService> service, std::shared_ptr<GetSocialModel> model,
    std::shared_ptr<Platform::Di::SignalBus> signalBus,
    std::shared_ptr<PlayerResources::Rewards::IApplyPlayerRewardCommand> applyPlayerReward,
    std::shared_ptr<OnlinePlay::IOnlinePlayController> onlinePlayController,
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
    std::shared_ptr<Tarnwick::Time::ITimeController> timeController,
    Platform::Di::Lazy<UI::UIController> uiController,
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController)
    : service_(std::move(service)),
      model_(std::move(model)),
      signalBus_(std::move(signalBus)),
      applyPlayerReward_(std::move(applyPlayerReward)),
      onlinePlayController_(std::move(onlinePlayController)),
      gameSaveController_(std::move(gameSaveController)),
      timeController_(std::move(timeController)),
      uiController_(std::move(uiController)),
      uiRootController_(std::move(uiRootController)) {}

// The referral listener and the identity conflict callback can arrive after the controller is
// gone. They hold only a weak pointer to this flag, so they find it expired, or false if something
// still shares it, and leave the members alone.
GetSocialController::~GetSocialController() {
    *alive_ = false;
}

// Asks the SDK each time and keeps no flag of its own, so a wait such as the one in ClaimPromoCode
// notices a sign-in that SetupAsync completes meanwhile.
bool GetSocialController::IsInitialized() const {
    return service_->Sdk().IsInitialized();
}

// Doubles the delay up to the longest one. With a limit of 60 seconds, 20 gives 40, and 40 gives
// 60 because 80 is over the limit; from there it stays at 60.
TimeSpan GetSocialController::NextRetryDelay(TimeSpan current) {
    const TimeSpan longest = TimeSpan::FromSeconds(LongestRetryDelaySeconds);
    const TimeSpan doubled = TimeSpan::FromTicks(current.Ticks() * 2);
    return doubled > longest ? longest : doubled;
}

// Each pass of the loop either completes the setup or marks itself failed and waits. Cancellation
// is the only exception that leaves the loop; other errors are logged and lead to another try. The
// referral users and friends are requested only after the loop, since both need the signed-in
// user.
Task<> GetSocialController::SetupAsync(Ct ct) {
    TimeSpan retryDelay = TimeSpan::FromSeconds(FirstRetryDelaySeconds);
    bool isInitComplete = false;
    while (!isInitComplete) {
        std::exception_ptr failure;
        bool failed = false;
        try {
            // An SDK that is already signed in needs no second sign-in, so the loop ends and the
            // work after it still runs.
            if (IsInitialized()) {
                isInitComplete = true;
            } else if (!onlinePlayController_->GetPlayerUserID().HasValue()) {
                // Signing in without a game-server account would make a user nobody can sign in as again.
                TWDebug::LogWarning("GetSocial: no game-server user id yet, no sign-in made.");
                failed = true;
            } else {
                const Task<Option<Invites::InviteError>> init = InitWithIdentity(ct);
                const Option<Invites::InviteError> error = co_await init;
                // A missing token is an expected state, so it gets a warning and another try.
                // Other errors are thrown to the handler below, which leads to the same wait but
                // logs them as exceptions.
                if (error.Exists([](const Invites::InviteError& e) { return e.ErrorCode == NoTokenError; })) {
                    // The game server cannot hand one out now (offline, or its own storage fails).
                    TWDebug::LogWarning("GetSocial: the game server gave no token yet, no sign-in made.");
                    failed = true;
                } else if (error.HasValue()) {
                    throw GetSocialErrorException(error.GetOrElse({}));
                }
            }
            if (!failed && !isInitComplete) {
                // The SDK keeps the listener and may call it after this controller is destroyed.
                // Capturing the flag weakly lets the listener notice that before it touches the
                // captured this.
                std::weak_ptr<bool> alive = alive_;
                service_->Sdk().SetOnReferralDataReceivedListener(
                    [this, alive](const Invites::ReferralData& data) {
                        if (const auto living = alive.lock(); living && *living) {
                            HandleReferralDataReceived(data);
                        }
                    });
                isInitComplete = true;
            }
        } catch (const Platform::Async::OperationCanceledException&) {
            // Rethrown ahead of the catch-all, which would otherwise take a cancellation for a
            // failed try and go round again.
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        // The failure is carried out of the handler because C++ does not allow co_await inside a
        // catch block, and the retry has to wait.
        if (failure) {
            TWDebug::LogException(failure);
            failed = true;
        }
        if (failed) {
            // The wait comes before the doubling, so the first retry follows after
            // FirstRetryDelaySeconds and the second after twice that, within the limit of
            // NextRetryDelay.
            co_await Platform::Async::Delay(retryDelay, ct, Platform::Async::DelayType::Realtime);
            retryDelay = NextRetryDelay(retryDelay);
        }
    }
    const Task<> referralUsers = UpdateReferralUsers(ct);
    const Task<> friends = AddFriends(ct);
    // Setup ends only when both parts have ended. For AddFriends that means the request was handed
    // to the SDK, not that the friends were added.
    co_await Platform::Async::WhenAll(referralUsers, friends);
}

// The caller gets a list in any case: a failed request, cancellation included, is logged and gives
// an empty one.
Task<std::vector<std::shared_ptr<const IInviteChannel>>> GetSocialController::GetInvitePlatforms(Ct ct) {
    std::vector<Invites::InviteChannel> channels;
    std::exception_ptr failure;
    try {
        const Task<std::vector<Invites::InviteChannel>> request = service_->GetInvitePlatforms(ct);
        channels = co_await request;
    } catch (...) {
        failure = std::current_exception();
    }
    std::vector<std::shared_ptr<const IInviteChannel>> wrapped;
    if (failure) {
        TWDebug::LogException(failure);
        co_return wrapped;
    }
    // The stable sort keeps the service's order among channels with equal DisplayOrder: orders 2,
    // 1, 2 become 1, then the first 2, then the second.
    std::stable_sort(channels.begin(), channels.end(),
                     [](const Invites::InviteChannel& a, const Invites::InviteChannel& b) {
                         return a.DisplayOrder < b.DisplayOrder;
                     });
    for (auto& channel : channels) {
        wrapped.push_back(std::make_shared<GetSocialInviteChannelWrapper>(std::move(channel)));
    }
    co_return wrapped;
}

// Replaces the model's whole list with the received page. A failed request throws out of the
// await, so the old list stays and no signal is fired.
Task<> GetSocialController::UpdateReferralUsers(Ct ct) {
    if (!IsInitialized()) {
        TWDebug::LogError("Tried to update referral users when GetSocial is not initialized.");
        co_return;
    }
    const Task<Invites::PagingResult<Invites::ReferralUser>> request =
        service_->GetAppInstallReferralUsers(ct);
    Invites::PagingResult<Invites::ReferralUser> page = co_await request;
    // The model is filled before the signal goes out, so that handlers reading it find the new
    // users.
    model_->SetReferralUsers(std::move(page.Entries));
    signalBus_->Fire(ReferralUsersUpdatedSignal{});
}

Option<Invites::ServiceUser> GetSocialController::CurrentUser() const {
    if (!IsInitialized()) {
        TWDebug::LogError("GetSocial user cannot be accessed before GetSocial is initialized!");
    }
    const std::optional<Invites::ServiceUser> user = service_->Sdk().CurrentUser();
    return user ? Option<Invites::ServiceUser>(*user) : Option<Invites::ServiceUser>();
}

// Gives none both when there is no current user and when the user lacks this identity; callers
// cannot tell the two apart.
Option<std::string> GetSocialController::GetIdentity(const std::string& identityName) {
    return CurrentUser().Match(
        [&](const Invites::ServiceUser& user) {
            const auto found = user.Identities.find(identityName);
            return found == user.Identities.end() ? Option<std::string>()
                                                  : Option<std::string>(found->second);
        },
        [] { return Option<std::string>(); });
}

// Sign-in and linking both build the identity here, so they use the same provider name.
// LinkNakamaIdentity looks for that name to see whether the identity is already there.
Invites::Identity GetSocialController::CreateNakamaIdentity(std::string userID, std::string accessToken) {
    return Invites::Identity::Custom(NAKAMA_IDENTITY_NAME, std::move(userID), std::move(accessToken));
}

// Reports the result as a value: none means signed in, otherwise the error. A missing user id or
// token is returned the same way before the SDK is called. Cancellation still ends the task as
// canceled, and SetupAsync relies on that to stop retrying.
Task<Option<Invites::InviteError>> GetSocialController::InitWithIdentity(Ct ct) {
    const std::string userId = onlinePlayController_->GetPlayerUserID().GetOrElse({});
    if (userId.empty()) {
        co_return Option<Invites::InviteError>(
            Invites::InviteError{0, "There is no game-server user to sign in as."});
    }
    // Read before each sign-in: the game server issues it for this user only.
    const Task<Option<std::string>> tokenRequest = onlinePlayController_->GetInviteServiceToken(ct);
    const Option<std::string> token = co_await tokenRequest;
    if (!token.HasValue()) {
        co_return Option<Invites::InviteError>(
            Invites::InviteError{NoTokenError, "The game server gave no token for the invite service."});
    }
    using Call = GetSocialCall<Option<Invites::InviteError>>;
    const Invites::Identity identity = CreateNakamaIdentity(userId, token.GetOrElse({}));
    // Run invokes the lambda before it returns, so capturing the local identity by reference is
    // enough. The SDK's callbacks come later and hold their own copy of the promise.
    const Task<Option<Invites::InviteError>> signIn =
        Call::Run(ct, [this, &identity](const Call::Promise& promise) {
            service_->Sdk().Init(
                identity, [promise] { promise.Resolve(Option<Invites::InviteError>()); },
                [promise](const Invites::InviteError& error) {
                    promise.Resolve(Option<Invites::InviteError>(error));
                });
        });
    co_return co_await signIn;
}

// Does nothing when there is no current user or the user already carries the identity, so repeated
// calls add no second one. A missing id or token is logged and ends the task normally; only the
// link itself can fail it.
Task<> GetSocialController::LinkNakamaIdentity(Ct ct) {
    const Option<Invites::ServiceUser> user = CurrentUser();
    if (!user.HasValue() || user.Exists([](const Invites::ServiceUser& u) {
            return u.Identities.count(NAKAMA_IDENTITY_NAME) != 0;
        })) {
        co_return;
    }
    const std::string userId = onlinePlayController_->GetPlayerUserID().GetOrElse({});
    if (userId.empty()) {
        TWDebug::LogWarning("GetSocial: no game-server user id, the identity is not linked.");
        co_return;
    }
    const Task<Option<std::string>> tokenRequest = onlinePlayController_->GetInviteServiceToken(ct);
    const Option<std::string> token = co_await tokenRequest;
    if (!token.HasValue()) {
        TWDebug::LogWarning("GetSocial: the game server gave no token, the identity is not linked.");
        co_return;
    }
    const Task<> link = LinkIdentity(CreateNakamaIdentity(userId, token.GetOrElse({})), ct);
    co_await link;
}

// Only turns the link's "promo_code" parameter into a signal; nothing is claimed here. Referral
// data without that parameter is ignored.
void GetSocialController::HandleReferralDataReceived(const Invites::ReferralData& referralData) {
    const auto code = referralData.LinkParams.find("promo_code");
    if (code != referralData.LinkParams.end()) {
        signalBus_->Fire(DeepLinking::DeepLinks::ClaimPromoCode(code->second));
    }
}

// An empty page ends here without a call to the SDK. Otherwise the ids are handed over and the
// task ends without waiting for the answer; the callbacks are static functions, so they need no
// living controller.
Task<> GetSocialController::AddFriends(Ct ct) {
    const Task<Invites::PagingResult<Invites::ReferralUser>> request = service_->GetAllReferralUsers(ct);
    const Invites::PagingResult<Invites::ReferralUser> page = co_await request;
    if (page.Entries.empty()) {
        co_return;
    }
    std::vector<std::string> ids;
    for (const auto& user : page.Entries) {
        ids.push_back(user.Id);
    }
    service_->Sdk().AddFriends(std::move(ids), &GetSocialController::FriendsUpdated,
                               &GetSocialController::AddFriendsFailed);
}

void GetSocialController::AddFriendsFailed(const Invites::InviteError& error) {
    TWDebug::LogError(error.ToString());
}

void GetSocialController::FriendsUpdated(int /*newFriendCount*/) {}

// There are three ways out: the identity is added, the SDK reports another user who already has
// it, or the call fails. On a conflict the promise stays open until LinkConflict ends, so awaiting
// this task covers the switch to the other user as well.
Task<> GetSocialController::LinkIdentity(Invites::Identity identity, Ct ct) {
    if (!service_->Sdk().CurrentUser()) {
        co_return;
    }
    using Call = GetSocialCall<void>;
    const std::weak_ptr<bool> alive = alive_;
    const Task<> added = Call::Run(ct, [this, &identity, ct, alive](const Call::Promise& promise) {
        service_->Sdk().AddIdentity(
            identity,
            [promise] {
                LinkSuccess();
                promise.Resolve();
            },
            [this, promise, identity, ct, alive](const Invites::ServiceUser& conflictUser) {
                if (const auto living = alive.lock(); !living || !*living) {
                    promise.Cancel();
                    return;
                }
                Platform::Async::Forget(SettleAfter(LinkConflict(identity, conflictUser, ct), promise));
            },
            [promise](const Invites::InviteError& error) {
                LinkFailure(error);
                promise.Fail(error);
            });
    });
    co_await added;
}

void GetSocialController::LinkSuccess() {}

// Settles the conflict by switching the SDK to the user who owns the identity. The identity alone
// is enough for that, so the reported user goes unused. Afterwards CurrentUser can be a different
// user than before.
Task<> GetSocialController::LinkConflict(Invites::Identity identity, Invites::ServiceUser /*conflictUser*/,
                                         Ct ct) {
    using Call = GetSocialCall<void>;
    const Task<> switched = Call::Run(ct, [this, &identity](const Call::Promise& promise) {
        service_->Sdk().SwitchUser(
            identity,
            [promise] {
                LinkSuccess();
                promise.Resolve();
            },
            [promise](const Invites::InviteError& error) {
                LinkFailure(error);
                promise.Fail(error);
            });
    });
    co_await switched;
}

void GetSocialController::LinkFailure(const Invites::InviteError& error) {
    TWDebug::LogError(error.ToString());
}

// None and an empty list mean different things. None says that "rewards" is absent or not a list,
// and ClaimPromoCode then only records the code. A list whose entries were all skipped comes back
// empty and still goes through RewardPlayer.
Option<GetSocialController::Rewards> GetSocialController::ParseRewardsFromPromoCode(
    const Invites::PromoCode& promoCode) {
    const auto text = promoCode.Properties.find("rewards");
    if (text == promoCode.Properties.end()) {
        TWDebug::LogWarning("Promo code '" + promoCode.Code + "' has no rewards; nothing is granted.");
        return Option<Rewards>();
    }
    // The false argument turns parse exceptions off. Malformed text gives a discarded value, which
    // is not an array, so it takes the same path as valid JSON of another type.
    const auto document = nlohmann::json::parse(text->second, nullptr, false);
    if (!document.is_array()) {
        TWDebug::LogWarning("The rewards of promo code '" + promoCode.Code +
                            "' are not a list of rewards; nothing is granted.");
        return Option<Rewards>();
    }
    Rewards rewards;
    for (const auto& entry : document) {
        // An absent member reads as null, which the checks below accept and turn into a default:
        // an empty string or 0.
        const auto member = [&](const char* name) {
            const auto found = entry.is_object() ? entry.find(name) : entry.end();
            return entry.is_object() && found != entry.end() ? *found : nlohmann::json();
        };
        const auto item = member("ItemData");
        const auto amount = member("ResourceAmount");
        const auto kind = member("resourceType");
        // One bad member skips only its own entry; the rest of the list is still read. An amount
        // written as 5.0 is a floating-point number in JSON and fails here, while 5 passes.
        const bool readable = entry.is_object() && (item.is_null() || item.is_string()) &&
                              (amount.is_null() || amount.is_number_integer()) &&
                              (kind.is_null() || kind.is_number_integer());
        if (!readable) {
            TWDebug::LogWarning("A reward of promo code '" + promoCode.Code +
                                "' does not read and is skipped: " + entry.dump());
            continue;
        }
        // Narrows to 32 bits by clamping, since a plain cast would wrap: 3000000000 becomes
        // 2147483647 and not -1294967296. A null gives 0, and CheckRewards refuses 0 as an amount.
        const auto clamp = [](const nlohmann::json& value) {
            const int64_t number = value.is_null() ? 0 : value.get<int64_t>();
            return static_cast<int32_t>(std::clamp<int64_t>(number, INT32_MIN, INT32_MAX));
        };
        // The cast does not test whether the number names a known kind; CheckRewards does that
        // before anything is granted.
        rewards.emplace_back(item.is_null() ? std::string() : item.get<std::string>(), clamp(amount),
                             static_cast<Kind>(clamp(kind)));
    }
    return rewards;
}

// Returns the rewards that pass, in their order, and logs the others with the reason. One refused
// reward does not hold back the rest.
GetSocialController::Rewards GetSocialController::CheckRewards(const Rewards& rewards,
                                                               const std::string& promoCode) const {
    // The catalogue of the game context the popup layer serves.
    std::shared_ptr<Items::IItemSettingsAggregate> items;
    // If the catalogue cannot be resolved, items stays null and rewards of kind Item are all
    // refused below, while those of kind Res do not need it. RewardPlayer therefore waits for the
    // popups before it calls this.
    try {
        if (const auto container = uiController_.Value()->GameContainer()) {
            items = container->TryResolve<Items::IItemSettingsAggregate>();
        }
    } catch (const Platform::Di::ResolveException&) {
    }
    Rewards checked;
    for (const auto& reward : rewards) {
        const int kind = static_cast<int>(reward.resourceType);
        // An empty text means accepted. The chain stops at the first reason, and the kind comes
        // first because the amount limit depends on it. Both ends of the amount range are allowed.
        std::string refusal;
        if (kind < static_cast<int>(Kind::Item) || kind > static_cast<int>(Kind::Res)) {
            refusal = "its kind is not one a promo code grants";
        } else if (const int most = reward.resourceType == Kind::Item ? MaxItemRewardAmount : MaxRewardAmount;
                   reward.ResourceAmount < 1 || reward.ResourceAmount > most) {
            refusal = fmt::format("its amount is outside 1 to {}", most);
        } else if (reward.resourceType == Kind::Item && (!items || !items->DoesItemExist(reward.ItemData))) {
            // An item must exist in the catalogue, but a resource is known only by its prefix, in
            // capitals: "RES_WOOD" passes, "WOOD" and "res_wood" do not.
            refusal = "the game has no such item";
        } else if (reward.resourceType == Kind::Res &&
                   !(reward.ItemData.starts_with("RES_") || reward.ItemData.starts_with("CUR_"))) {
            refusal = "the game has no such resource";
        }
        if (refusal.empty()) {
            checked.push_back(reward);
        } else {
            TWDebug::LogWarning("A reward of promo code '" + promoCode + "' is skipped, " + refusal + ": " +
                                Describe(reward));
        }
    }
    return checked;
}

// Stamps the claim with the time controller's UTC time. ClaimPromoCode calls this for a code
// without readable rewards, RewardPlayer after granting.
void GetSocialController::RecordClaimed(const std::string& promoCode) {
    GameSave::General::Commands::PlayerMetadata::ClaimPromoCodeCommand claimed(promoCode,
                                                                               timeController_->CurrentUtc());
    gameSaveController_->ModifySave(claimed, true);
}

// The ranges are spelled out so that the result does not depend on the locale, as std::isalnum
// would. "SPRING-24" passes; an empty code, "A B" and letters outside ASCII fail. The length is
// counted in bytes.
bool GetSocialController::IsValidPromoCode(std::string_view code) {
    return !code.empty() && code.size() <= MaxPromoCodeLength &&
           std::all_of(code.begin(), code.end(), [](unsigned char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-';
           });
}

// The form is checked first, so a malformed code neither waits for the sign-in nor reaches the
// save or the service. Errors from the service leave through the await and go to the caller.
Task<> GetSocialController::ClaimPromoCode(std::string code, Ct ct) {
    if (!IsValidPromoCode(code)) {
        TWDebug::LogWarning("The promo code '" + code + "' is not claimed: a code is 1 to " +
                            std::to_string(MaxPromoCodeLength) + " letters, digits, '_' or '-'.");
        co_return;
    }
    // The clock counts milliseconds, hence the factor 1000 on the limit. The loop looks once per
    // frame and ends on sign-in or when time is up, so the state has to be tested again after it.
    const double start = Platform::Async::Scheduler::Main().Now().realtimeMs;
    while (!IsInitialized() &&
           Platform::Async::Scheduler::Main().Now().realtimeMs - start < PromoCodeWaitSeconds * 1000.0) {
        co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
    }
    if (!IsInitialized()) {
        TWDebug::LogError(
            fmt::format("Cannot claim promo code after {0} seconds: GetSocial is still not initialized.",
                        PromoCodeWaitSeconds));
        co_return;
    }
    // One entry per code: a code tried or claimed before keeps its entry.
    const bool recorded = gameSaveController_->GetReadOnlySave()->PlayerMetadataSave().Exists(
        [&](const auto& metadata) { return metadata && metadata->HasPromoCode(code); });
    // The entry is written before the service is asked, so the save already knows the code if the
    // request throws or is canceled.
    if (!recorded) {
        GameSave::General::Commands::PlayerMetadata::DownloadPromoCodeCommand download(code);
        gameSaveController_->ModifySave(download, true);
    }
    const Task<Invites::PromoCode> claim = service_->ClaimPromoCode(code, ct);
    const Invites::PromoCode promoCode = co_await claim;
    const Option<Rewards> rewards = ParseRewardsFromPromoCode(promoCode);
    if (!rewards.HasValue()) {
        // The service counts the code as used: keep it from being tried again.
        RecordClaimed(code);
        co_return;
    }
    const Task<> reward = RewardPlayer(rewards.GetOrElse({}), code, ct);
    co_await reward;
}

// Waits without a time limit, so only the token ends the wait for a popup layer that never comes.
// A failed resolve counts as "not yet" and is tried again on the next frame.
Task<std::shared_ptr<UI::UIController>> GetSocialController::WaitForPopups(Ct ct) {
    std::shared_ptr<UI::UIController> popups;
    while (!popups) {
        try {
            popups = uiController_.Value();
        } catch (const Platform::Di::ResolveException&) {
        }
        if (!popups) {
            co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
        }
    }
    const Task<bool> installed = popups->PopupsInstalledTask();
    co_await installed;
    // PopupsInstalledTask takes no token, so a cancellation during that wait is noticed only here.
    ct.ThrowIfCancellationRequested();
    co_return popups;
}

// The order matters. The claim is recorded only after the rewards are applied, so if applying them
// throws, the code is not marked as claimed. It is recorded before the popup, so a cancellation
// during that wait does not lose the record.
Task<> GetSocialController::RewardPlayer(Rewards rewards, std::string promoCode, Ct ct) {
    // The rewards are checked against the game's catalogue, which is there once the popups are.
    const Task<std::shared_ptr<UI::UIController>> popups = WaitForPopups(ct);
    (void)co_await popups;
    const Rewards granted = CheckRewards(rewards, promoCode);
    const Task<> apply = applyPlayerReward_->Execute(granted, PromoCodeRewardReason, ct);
    co_await apply;
    RecordClaimed(promoCode);
    // The signal and the popup carry the checked list, so they show what was granted and not what
    // the code listed.
    signalBus_->Fire(PromoCodeClaimedSignal{granted});
    const Task<> popup = DeferredRewardPopupQueue(granted, ct);
    co_await popup;
}

// Waits for the popups itself and so does not rely on the caller having done it. The task ends
// once the popup is queued, not when the player closes it.
Task<> GetSocialController::DeferredRewardPopupQueue(Rewards rewards, Ct ct) {
    const Task<std::shared_ptr<UI::UIController>> waiting = WaitForPopups(ct);
    const std::shared_ptr<UI::UIController> popups = co_await waiting;
    popups->QuePopup(RewardPopupName, GenericRewardingPopupPresenter::Payload{std::move(rewards)});
}

// The texts are looked up on each call, so an invite uses the translation that is current when it
// is sent.
Invites::InviteContent GetSocialController::GetDefaultInviteContent() {
    return Invites::InviteContent{Localized("Social/Invites/Subject"), Localized("Social/Invites/Text")};
}

// Without a sign-in the player gets the connection failure screen, and the task ends normally once
// it is closed. With one, the task ends as the SDK reports: normally when sent, canceled when the
// player backs out, with an exception on an error.
Task<> GetSocialController::SendInvite(std::string channelId, Ct ct) {
    if (!IsInitialized()) {
        TWDebug::LogError("Tried to send invite when GetSocial is not initialized.");
        const auto handle = General::UI::ConnectionFailureUIRoot::Show(*uiRootController_, ct);
        co_await handle->OnComplete();
        co_return;
    }
    using Call = GetSocialCall<void>;
    // The token can end this task while the SDK still holds the callbacks, so they copy channelId;
    // a reference into this frame would dangle by then.
    const Task<> sent = Call::Run(ct, [this, &channelId](const Call::Promise& promise) {
        service_->Sdk().Send(
            GetDefaultInviteContent(), channelId, [promise] { promise.Resolve(); },
            [promise, channelId] {
                TWDebug::LogWarning("Get Social: Canceled invite from channel '" + channelId + "'");
                promise.Cancel();
            },
            [promise, channelId](const Invites::InviteError& error) {
                TWDebug::LogError("Get Social: Error invite from channel '" + channelId + "'");
                TWDebug::LogError(error.ToString());
                promise.Fail(error);
            });
    });
    co_await sent;
}

// Puts a service error into the response's Error and does not throw it; the token still cancels
// the task. This is no coroutine, yet the reference to userId holds, because Run makes the call
// before it returns.
Task<GetSocialFriendsResponse> GetSocialController::QueryFriends(std::string userId, Ct ct) {
    using Call = GetSocialCall<GetSocialFriendsResponse>;
    return Call::Run(ct, [this, &userId](const Call::Promise& promise) {
        service_->Sdk().GetFriends(
            userId,
            [promise](Invites::PagingResult<Invites::ServiceUser> page) {
                GetSocialFriendsResponse response;
                response.Result = std::move(page);
                promise.Resolve(std::move(response));
            },
            [promise](const Invites::InviteError& error) {
                GetSocialFriendsResponse response;
                response.Error = error;
                promise.Resolve(std::move(response));
            });
    });
}

// Both a missing sign-in and a service error give an empty list, so the caller cannot tell them
// from a player without friends; the log can.
Task<std::vector<Invites::ServiceUser>> GetSocialController::GetFriends(Ct ct) {
    if (!IsInitialized()) {
        TWDebug::LogError("Tried to get friends when GetSocial is not initialized.");
        // Shown without waiting: the caller goes on with the other friends it has.
        Platform::Async::Forget(
            HoldUntilClosed(General::UI::ConnectionFailureUIRoot::Show(*uiRootController_, ct)));
        co_return std::vector<Invites::ServiceUser>();
    }
    const std::optional<Invites::ServiceUser> user = service_->Sdk().CurrentUser();
    const Task<GetSocialFriendsResponse> query = QueryFriends(user ? user->Id : std::string(), ct);
    const GetSocialFriendsResponse response = co_await query;
    // QueryFriends fills either Result or Error, so after an error Result has no value and the
    // Match below gives the empty list.
    response.Error.MatchSome([](const Invites::InviteError& error) { TWDebug::LogError(error.ToString()); });
    co_return response.Result.Match([](const auto& page) { return page.Entries; },
                                    [] { return std::vector<Invites::ServiceUser>(); });
}

}  // namespace Tarnwick::Quillmoor::Social
