#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Services/Invites/IInviteService.h"

namespace Platform::Services::Invites {

// The invite service the game plays against on the desktop and in tests. Its channels and promo codes come
// from fixtures (content/Invites/); what each user got (identities, referred users, friends, invites sent,
// codes claimed) is kept in a state file, so a user can look at it. A sign-in needs a user id and the token
// the game server issued for it; a code can be claimed once per user. It answers on later frames, never
// inside the call. Scripts play the other players: users referred, friends, the link the game was opened
// from and what the player does in a channel's screen.
class LocalInviteService final : public IInviteService {
public:
    enum class SendOutcome { Sent, Cancel, Error };

    // The error codes of its refusals.
    static constexpr int NotInitializedError = 1;
    static constexpr int InvalidIdentityError = 2;
    static constexpr int TokenRefusedError = 3;
    static constexpr int SignInRefusedError = 4;
    static constexpr int UnknownPromoCodeError = 5;
    static constexpr int PromoCodeClaimedError = 6;
    static constexpr int UnknownChannelError = 7;
    static constexpr int SendFailedError = 8;

    struct Options {
        // Checks the identity tokens; empty: every sign-in is refused.
        std::string identityKey;
        // Keeps what each user got across runs; empty: memory only.
        std::filesystem::path stateFile;
        // {"channels": [{"id", "name", "iconImageUrl", "displayOrder"}]}
        std::string channelsJson;
        // {"codes": [{"code", "rewards" (text), other properties (text)}]}
        std::string promoCodesJson;
        // The icons an "iconImageUrl" of "icons/NAME.png" names, served on a loopback port from the first
        // channel list on; empty: such addresses are given as they are.
        std::filesystem::path iconsFolder;
    };

    explicit LocalInviteService(Options options);
    ~LocalInviteService() override;
    LocalInviteService(const LocalInviteService&) = delete;
    LocalInviteService& operator=(const LocalInviteService&) = delete;

    // The game's service: made on first use with the configured key, the content's fixtures and a state
    // file in the persistent data folder.
    static std::shared_ptr<LocalInviteService> Shared();
    static void ReleaseShared();

    [[nodiscard]] bool IsInitialized() const override;
    void Init(Identity identity, Done onSuccess, Failure onError) override;
    [[nodiscard]] std::optional<ServiceUser> CurrentUser() const override;
    void AddIdentity(Identity identity, Done onSuccess, std::function<void(const ServiceUser&)> onConflict,
                     Failure onFailure) override;
    void SwitchUser(Identity identity, Done onSuccess, Failure onFailure) override;
    void SetOnReferralDataReceivedListener(std::function<void(const ReferralData&)> listener) override;
    void GetAvailableChannels(std::function<void(std::vector<InviteChannel>)> onSuccess,
                              Failure onFailure) override;
    void Send(InviteContent content, std::string channelId, Done onSuccess, Done onCancel,
              Failure onFailure) override;
    void GetReferredUsers(ReferralUsersQuery query, std::function<void(PagingResult<ReferralUser>)> onSuccess,
                          Failure onFailure) override;
    void ClaimPromoCode(std::string code, std::function<void(PromoCode)> onSuccess,
                        Failure onFailure) override;
    void GetFriends(std::string userId, std::function<void(PagingResult<ServiceUser>)> onSuccess,
                    Failure onFailure) override;
    void AddFriends(std::vector<std::string> userIds, std::function<void(int)> onSuccess,
                    Failure onFailure) override;

    // The next sign-ins fail with the text (none: they are checked again).
    void SetSignInFailure(std::optional<std::string> text);
    // A user who installed through the signed-in user's link (before a sign-in: the next user's).
    void AddReferral(std::string userId, bool suspicious);
    // A friend of the signed-in user (before a sign-in: the next user's).
    void AddFriend(std::string userId);
    // The link the game was opened from, given to the listener on a later frame (held until there is one).
    void DeliverReferralData(ReferralData data);
    // What the player does in the next channel screens, in order; nothing queued: the invite is sent.
    void QueueSendOutcome(SendOutcome outcome);
    // "sent", "cancel", "error"; none for anything else.
    static std::optional<SendOutcome> ParseSendOutcome(std::string_view word);

    // {"initialized", "userId", "identities", "referred": [{"id", "event", "suspicious"}], "friends",
    // "sent": [{"channel", "subject"}], "claims"}; the signed-in user's, never a token.
    [[nodiscard]] std::string DumpJson() const;

private:
    class State;
    std::shared_ptr<State> state_;
};

}  // namespace Platform::Services::Invites
