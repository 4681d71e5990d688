/*
 * Plays the invite service inside the process, with users, identities, friends, referrals, sent
 * invites and claimed codes kept in memory and written to one JSON state file. The public methods
 * forward to a shared State object, which checks a request, changes the signed-in user's record,
 * saves, and schedules the matching callback for a later frame. Init or SwitchUser has to succeed
 * first; until then the requests that need a user answer with a not-initialized error. Friends and
 * referrals added before a sign-in wait in pending lists until Init moves them into the user's
 * record. Referral data likewise waits until a listener is set.
 */
#include "Platform/Services/Invites/LocalInviteService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <map>
#include <system_error>
#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/Hash.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Files.h"
#include "Platform/Services/Invites/InviteIconHost.h"
#include "Platform/Services/Invites/InviteSettings.h"

namespace Platform::Services::Invites {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// This path is taken under the persistent path, the three below it among the streaming assets;
// Shared() puts them together.
constexpr const char* kSharedStateFile = "invites/state.json";
constexpr const char* kChannelsFile = "Invites/channels.json";
constexpr const char* kPromoCodesFile = "Invites/promo-codes.json";
constexpr const char* kIconsFolder = "Invites/icons";

// Somebody the user brought in. The id need not have a record in users_, since UserOf can describe
// an unknown id as well.
struct Referral {
    std::string id;
    std::string event;
    bool suspicious = false;
};

// What is remembered of a send that ended as Sent; cancelled and failed sends leave no entry.
struct SentInvite {
    std::string channel;
    std::string subject;
};

// What is kept of one service user. The user's id is not repeated here, as it is the key of the
// record in users_.
struct UserRecord {
    // Provider id to the user's id at that provider, so a user has at most one identity per
    // provider.
    std::map<std::string, std::string> identities;
    std::vector<Referral> referred;
    std::vector<std::string> friends;
    std::vector<SentInvite> sent;
    std::vector<std::string> claims;
};

// Non-string values are skipped, because get<std::string>() would throw on them; anything but an
// object gives an empty map.
std::map<std::string, std::string> StringMap(const json& object) {
    std::map<std::string, std::string> map;
    if (object.is_object()) {
        for (const auto& [name, value] : object.items()) {
            if (value.is_string()) {
                map[name] = value.get<std::string>();
            }
        }
    }
    return map;
}

// The list counterpart of StringMap: ["a", 1, "b"] gives "a" and "b", and anything but an array
// gives an empty list.
std::vector<std::string> StringList(const json& array) {
    std::vector<std::string> list;
    if (array.is_array()) {
        for (const auto& value : array) {
            if (value.is_string()) {
                list.push_back(value.get<std::string>());
            }
        }
    }
    return list;
}

// Empty text gives no channels and no message, since ReadFixture has already logged a file it
// could not read.
std::vector<InviteChannel> ReadChannels(const std::string& text) {
    std::vector<InviteChannel> channels;
    if (text.empty()) {
        return channels;
    }
    // With false as the last argument a syntax error yields a discarded value instead of an
    // exception. Such a value is not an object, so broken JSON ends in the same error message as a
    // missing list.
    const auto document = json::parse(text, nullptr, false);
    const auto list = document.is_object() ? document.find("channels") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        Engine::Debug::LogError(std::string("The invite channels could not be read: ") + kChannelsFile +
                                " needs a \"channels\" list");
        return channels;
    }
    for (const auto& entry : *list) {
        // A missing id reads as null here and fails the string test. The object test must stay
        // first, since value() throws on anything else.
        if (!entry.is_object() || !entry.value("id", json()).is_string()) {
            Engine::Debug::LogWarning("An invite channel without an id is left out");
            continue;
        }
        InviteChannel channel;
        channel.Id = entry.value("id", "");
        // An entry with nothing but the id "sms" is shown under the name "sms", with no icon and
        // display order 0.
        channel.Name = entry.value("name", channel.Id);
        channel.IconImageUrl = entry.value("iconImageUrl", "");
        // Read as plain JSON first, so that an order such as "3" or 1.5 falls back to 0 instead of
        // throwing or being cut off.
        const auto order = entry.value("displayOrder", json(0));
        channel.DisplayOrder = order.is_number_integer() ? order.get<int>() : 0;
        channels.push_back(std::move(channel));
    }
    return channels;
}

// Every string member besides "code" becomes a property: {"code": "A", "gift": "hat", "n": 1}
// gives code "A" with gift "hat", and n is dropped.
std::map<std::string, PromoCode> ReadPromoCodes(const std::string& text) {
    std::map<std::string, PromoCode> codes;
    if (text.empty()) {
        return codes;
    }
    const auto document = json::parse(text, nullptr, false);
    const auto list = document.is_object() ? document.find("codes") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        Engine::Debug::LogError(std::string("The promo codes could not be read: ") + kPromoCodesFile +
                                " needs a \"codes\" list");
        return codes;
    }
    for (const auto& entry : *list) {
        if (!entry.is_object() || !entry.value("code", json()).is_string()) {
            Engine::Debug::LogWarning("A promo code without its code is left out");
            continue;
        }
        PromoCode code;
        code.Code = entry.value("code", "");
        for (const auto& [name, value] : entry.items()) {
            if (name != "code" && value.is_string()) {
                code.Properties[name] = value.get<std::string>();
            }
        }
        // The key is copied out before the assignment moves the code's contents. When a code is
        // listed twice, the later entry replaces the earlier one.
        codes[code.Code] = std::move(code);
    }
    return codes;
}

}  // namespace

// Holds everything behind the public class. It must be owned by a shared_ptr, because Later takes
// weak_from_this() to find out whether the service still exists when an answer is due.
class LocalInviteService::State : public std::enable_shared_from_this<State> {
public:
    // The channel and code lists are parsed from options_, which works because options_ is
    // declared before them. Nothing called from here may use Later: weak_from_this() is still
    // empty during construction, so the answer would be dropped.
    explicit State(Options options)
        : options_(std::move(options)),
          channels_(ReadChannels(options_.channelsJson)),
          codes_(ReadPromoCodes(options_.promoCodesJson)) {
        // Brings back the users but no sign-in, as the file does not say who was signed in; each
        // new State needs Init or SwitchUser again.
        Load();
    }

    [[nodiscard]] bool Initialized() const { return initialized_; }

    // Signs in as the user holding the identity, creating one if needed. On a refusal nothing
    // changes, so a user signed in earlier stays signed in.
    void Init(const Identity& identity, Done onSuccess, Failure onError) {
        if (auto refusal = CheckIdentity(identity, true)) {
            // The callback and the error are moved into the lambda, since it runs after this
            // method has returned and its locals are gone.
            Later([onError = std::move(onError), error = std::move(*refusal)] { onError(error); });
            return;
        }
        current_ = UserHolding(identity, true);
        provider_ = identity.ProviderId;
        initialized_ = true;
        // Needs current_ to be set already, and comes before Save so that the merged entries reach
        // the state file.
        MergePending();
        Save();
        Later([onSuccess = std::move(onSuccess)] { onSuccess(); });
    }

    [[nodiscard]] std::optional<ServiceUser> Current() const {
        if (current_.empty()) {
            return std::nullopt;
        }
        return UserOf(current_);
    }

    // Links a further identity to the signed-in user. Exactly one of the three callbacks is
    // scheduled, and only the success path changes or saves anything.
    void AddIdentity(const Identity& identity, Done onSuccess,
                     std::function<void(const ServiceUser&)> onConflict, Failure onFailure) {
        if (auto refusal = NotReady()) {
            Later([onFailure = std::move(onFailure), error = std::move(*refusal)] { onFailure(error); });
            return;
        }
        // Passing false leaves a failure set by SetSignInFailure out of account; it concerns Init
        // only.
        if (auto refusal = CheckIdentity(identity, false)) {
            Later([onFailure = std::move(onFailure), error = std::move(*refusal)] { onFailure(error); });
            return;
        }
        const std::string holder = UserHolding(identity, false);
        // An empty holder means the identity is free. If the current user holds it already, the
        // call goes on and succeeds without changing the record.
        if (!holder.empty() && holder != current_) {
            // The holder is described now, so the callback gets the state at the time of the call.
            // SwitchUser with the same identity would sign in as that holder.
            Later([onConflict = std::move(onConflict), user = UserOf(holder)] { onConflict(user); });
            return;
        }
        // Replaces an earlier identity of the same provider, as the map has one slot for each.
        users_[current_].identities[identity.ProviderId] = identity.ProviderUserId;
        Save();
        Later([onSuccess = std::move(onSuccess)] { onSuccess(); });
    }

    // Needs no earlier Init, since it sets the user, the provider and the initialized flag itself.
    // An identity nobody holds gets a new user, as in Init.
    void SwitchUser(const Identity& identity, Done onSuccess, Failure onFailure) {
        if (auto refusal = CheckIdentity(identity, false)) {
            Later([onFailure = std::move(onFailure), error = std::move(*refusal)] { onFailure(error); });
            return;
        }
        current_ = UserHolding(identity, true);
        provider_ = identity.ProviderId;
        initialized_ = true;
        Save();
        Later([onSuccess = std::move(onSuccess)] { onSuccess(); });
    }

    // Data that came in before there was a listener is scheduled for it at once. Setting an empty
    // function makes later data wait again.
    void SetListener(std::function<void(const ReferralData&)> listener) {
        listener_ = std::move(listener);
        FlushReferralData();
    }

    // New data goes through the held list even when a listener is set, so there is a single path
    // for delivery.
    void DeliverReferralData(ReferralData data) {
        heldReferralData_.push_back(std::move(data));
        FlushReferralData();
    }

    void Channels(std::function<void(std::vector<InviteChannel>)> onSuccess, Failure onFailure) {
        if (auto refusal = NotReady()) {
            Later([onFailure = std::move(onFailure), error = std::move(*refusal)] { onFailure(error); });
            return;
        }
        Later([onSuccess = std::move(onSuccess), channels = ServedChannels()] { onSuccess(channels); });
    }

    // The channels with their icons' addresses on the icon host, which starts with the first list.
    [[nodiscard]] std::vector<InviteChannel> ServedChannels() {
        if (!iconHostTried_ && !options_.iconsFolder.empty()) {
            // Set before the attempt, so a host that could not start is not tried again with every
            // list.
            iconHostTried_ = true;
            iconHost_ = InviteIconHost::Start(options_.iconsFolder);
        }
        // The addresses are resolved on a copy, and channels_ keeps the texts as they were read.
        // Without a host the copy goes out unresolved.
        std::vector<InviteChannel> channels = channels_;
        if (iconHost_) {
            for (auto& channel : channels) {
                channel.IconImageUrl = iconHost_->Resolve(channel.IconImageUrl);
            }
        }
        return channels;
    }

    // No invite leaves the process: the next queued outcome decides which callback runs, and with
    // an empty queue the send succeeds.
    void Send(const InviteContent& content, const std::string& channelId, Done onSuccess, Done onCancel,
              Failure onFailure) {
        // Refusals are settled before the queue is touched. With Cancel queued, a send to an
        // unknown channel fails and leaves Cancel for the next accepted send.
        std::optional<InviteError> refusal = NotReady();
        if (!refusal && std::none_of(channels_.begin(), channels_.end(),
                                     [&](const InviteChannel& channel) { return channel.Id == channelId; })) {
            refusal = InviteError{UnknownChannelError, "There is no invite channel '" + channelId + "'."};
        }
        if (refusal) {
            Later([onFailure = std::move(onFailure), error = std::move(*refusal)] { onFailure(error); });
            return;
        }
        const SendOutcome outcome = sendOutcomes_.empty() ? SendOutcome::Sent : sendOutcomes_.front();
        if (!sendOutcomes_.empty()) {
            sendOutcomes_.pop_front();
        }
        switch (outcome) {
            case SendOutcome::Sent:
                // Only this outcome changes the record, so only this one saves. Of the content,
                // just the subject is kept.
                users_[current_].sent.push_back({channelId, content.Subject});
                Save();
                Later([onSuccess = std::move(onSuccess)] { onSuccess(); });
                return;
            case SendOutcome::Cancel:
                Later([onCancel = std::move(onCancel)] { onCancel(); });
                return;
            case SendOutcome::Error:
                Later([onFailure = std::move(onFailure), channelId] {
                    onFailure(InviteError{SendFailedError,
                                          "The invite through '" + channelId + "' could not be sent."});
                });
                return;
        }
    }

    // Answers with all matching referrals in a single page; Event is the one field of the query
    // that is looked at, and an empty Event matches every referral.
    void Referred(const ReferralUsersQuery& query, std::function<void(PagingResult<ReferralUser>)> onSuccess,
                  Failure onFailure) {
        if (auto refusal = NotReady()) {
            Later([onFailure = std::move(onFailure), error = std::move(*refusal)] { onFailure(error); });
            return;
        }
        PagingResult<ReferralUser> page;
        for (const auto& referral : users_[current_].referred) {
            if (!query.Event.empty() && referral.event != query.Event) {
                continue;
            }
            ReferralUser user;
            // Assigns only the base part of the ReferralUser, filling the id, name and identities
            // in one step; the event fields follow below.
            static_cast<ServiceUser&>(user) = UserOf(referral.id);
            user.Event = referral.event;
            user.EventData["$suspicious"] = referral.suspicious ? "true" : "false";
            page.Entries.push_back(std::move(user));
        }
        Later([onSuccess = std::move(onSuccess), page = std::move(page)] { onSuccess(page); });
    }

    // Claims are kept per user, so after a switch another user can claim the same code. The checks
    // run in the order not initialized, unknown, claimed, and the first that fails decides the
    // error.
    void Claim(const std::string& code, std::function<void(PromoCode)> onSuccess, Failure onFailure) {
        std::optional<InviteError> refusal = NotReady();
        const auto found = codes_.find(code);
        if (!refusal && found == codes_.end()) {
            refusal = InviteError{UnknownPromoCodeError, "There is no promo code '" + code + "'."};
        }
        if (!refusal && HasClaimed(code)) {
            refusal =
                InviteError{PromoCodeClaimedError, "The promo code '" + code + "' was claimed already."};
        }
        if (refusal) {
            Later([onFailure = std::move(onFailure), error = std::move(*refusal)] { onFailure(error); });
            return;
        }
        users_[current_].claims.push_back(code);
        Save();
        // The iterator from above is still good, because codes_ does not change after
        // construction. The promo code is copied into the lambda.
        Later([onSuccess = std::move(onSuccess), promo = found->second] { onSuccess(promo); });
    }

    // Any user's friends can be asked for, not just the signed-in user's. An id without a record
    // gives an empty page rather than an error.
    void Friends(const std::string& userId, std::function<void(PagingResult<ServiceUser>)> onSuccess,
                 Failure onFailure) {
        if (auto refusal = NotReady()) {
            Later([onFailure = std::move(onFailure), error = std::move(*refusal)] { onFailure(error); });
            return;
        }
        PagingResult<ServiceUser> page;
        // Looked up with find, since the index operator would create a record for an unknown id.
        if (const auto user = users_.find(userId); user != users_.end()) {
            for (const auto& id : user->second.friends) {
                page.Entries.push_back(UserOf(id));
            }
        }
        Later([onSuccess = std::move(onSuccess), page = std::move(page)] { onSuccess(page); });
    }

    // Ids are taken without checking that such users exist. The answer is the size of the whole
    // list, not the number added: with friends [a], adding [a, b, b] leaves [a, b] and answers 2.
    void AddFriends(const std::vector<std::string>& ids, std::function<void(int)> onSuccess,
                    Failure onFailure) {
        if (auto refusal = NotReady()) {
            Later([onFailure = std::move(onFailure), error = std::move(*refusal)] { onFailure(error); });
            return;
        }
        auto& friends = users_[current_].friends;
        for (const auto& id : ids) {
            AddUnique(friends, id);
        }
        Save();
        Later([onSuccess = std::move(onSuccess), count = static_cast<int>(friends.size())] {
            onSuccess(count);
        });
    }

    // While a text is set, every Init is refused with it, even with a good token; std::nullopt
    // ends that.
    void SetSignInFailure(std::optional<std::string> text) { signInFailure_ = std::move(text); }

    // The event is fixed, so a query for a different event leaves these referrals out. Unlike
    // friends, the same id can be listed more than once.
    void AddReferral(std::string userId, bool suspicious) {
        Referral referral{std::move(userId), "app_install", suspicious};
        if (current_.empty()) {
            // Pending entries are not part of the state file; they live in memory until Init
            // merges them.
            pendingReferred_.push_back(std::move(referral));
        } else {
            users_[current_].referred.push_back(std::move(referral));
        }
        Save();
    }

    void AddFriend(std::string userId) {
        if (current_.empty()) {
            AddUnique(pendingFriends_, std::move(userId));
        } else {
            AddUnique(users_[current_].friends, std::move(userId));
        }
        Save();
    }

    // Outcomes are used in the order they were queued, one for each accepted Send.
    void QueueSendOutcome(SendOutcome outcome) { sendOutcomes_.push_back(outcome); }

    // Also works before a sign-in: userId is then null, and referred and friends show the pending
    // lists. The ordered JSON type keeps the members in the order they are set here.
    [[nodiscard]] std::string Dump() const {
        ordered_json dump;
        dump["initialized"] = initialized_;
        const auto user = users_.find(current_);
        dump["userId"] = current_.empty() ? ordered_json() : ordered_json(current_);
        // Stands in when there is no record, so the code below needs no special case. It has to
        // outlive the reference taken on the next line.
        const UserRecord empty;
        const UserRecord& record = user == users_.end() ? empty : user->second;
        dump["identities"] = ordered_json::object();
        for (const auto& [provider, id] : record.identities) {
            dump["identities"][provider] = id;
        }
        auto referred = ordered_json::array();
        for (const auto& referral : current_.empty() ? pendingReferred_ : record.referred) {
            // Each inner pair starts with a string, so the library builds an object from the list
            // and not an array of arrays.
            referred.push_back(
                {{"id", referral.id}, {"event", referral.event}, {"suspicious", referral.suspicious}});
        }
        dump["referred"] = std::move(referred);
        dump["friends"] = current_.empty() ? pendingFriends_ : record.friends;
        auto sent = ordered_json::array();
        for (const auto& invite : record.sent) {
            sent.push_back({{"channel", invite.channel}, {"subject", invite.subject}});
        }
        dump["sent"] = std::move(sent);
        dump["claims"] = record.claims;
        return dump.dump(2);
    }

private:
    // Keeps the order of first adding and drops repeats; ids are compared exactly, including case.
    static void AddUnique(std::vector<std::string>& list, std::string id) {
        if (std::find(list.begin(), list.end(), id) == list.end()) {
            list.push_back(std::move(id));
        }
    }

    // Answers for the signed-in user, and false when there is no record; being const, it cannot
    // create one by asking.
    [[nodiscard]] bool HasClaimed(const std::string& code) const {
        const auto user = users_.find(current_);
        return user != users_.end() && std::find(user->second.claims.begin(), user->second.claims.end(),
                                                 code) != user->second.claims.end();
    }

    // Returns the error to answer with, or nothing when a user is signed in, so callers can test
    // and use it in one if.
    [[nodiscard]] std::optional<InviteError> NotReady() const {
        if (initialized_ && !current_.empty()) {
            return std::nullopt;
        }
        return InviteError{NotInitializedError, "The invite service is not initialized."};
    }

    // Returns nothing for a good identity, else the first error found: the set sign-in failure,
    // then missing ids, then the token. Callers run it before changing any state.
    [[nodiscard]] std::optional<InviteError> CheckIdentity(const Identity& identity, bool signIn) const {
        if (signIn && signInFailure_) {
            return InviteError{SignInRefusedError, *signInFailure_};
        }
        if (identity.ProviderId.empty() || identity.ProviderUserId.empty()) {
            return InviteError{InvalidIdentityError, "The identity needs a provider and a user id."};
        }
        // Without a key no token is good.
        const std::string expected =
            options_.identityKey.empty()
                ? std::string()
                : InviteSettings::TokenFor(options_.identityKey, identity.ProviderUserId);
        // The token is computed again from the key and the user id and compared with the one
        // given. The test for empty is needed because, without a key, expected is empty and would
        // equal an empty access token.
        if (expected.empty() || !ConstantTimeEquals(expected, identity.AccessToken)) {
            return InviteError{TokenRefusedError, "The identity's access token was refused."};
        }
        return std::nullopt;
    }

    // The service user holding the identity; with `create`, a new user when nobody holds it.
    std::string UserHolding(const Identity& identity, bool create) {
        // Goes through all users in id order and returns the first that holds exactly this
        // provider and user id.
        for (const auto& [id, record] : users_) {
            const auto held = record.identities.find(identity.ProviderId);
            if (held != record.identities.end() && held->second == identity.ProviderUserId) {
                return id;
            }
        }
        if (!create) {
            return {};
        }
        // The provider's user id serves as the service id unless it is taken. If "ann" exists and
        // holds a different identity, the new user becomes "ann-2", then "ann-3".
        std::string id = identity.ProviderUserId;
        for (int n = 2; users_.count(id) != 0; ++n) {
            id = identity.ProviderUserId + "-" + std::to_string(n);
        }
        // Creates the record in memory only; Init and SwitchUser save afterwards.
        users_[id].identities[identity.ProviderId] = identity.ProviderUserId;
        return id;
    }

    // A user as others see them: a known user with their identities, anyone else as a user of the sign-in
    // provider with the same id.
    [[nodiscard]] ServiceUser UserOf(const std::string& id) const {
        ServiceUser user;
        user.Id = id;
        // No display names are stored, so the id takes their place.
        user.DisplayName = id;
        if (const auto known = users_.find(id); known != users_.end()) {
            user.Identities = known->second.identities;
        } else if (!provider_.empty()) {
            user.Identities[provider_] = id;
        }
        return user;
    }

    // Call it only with current_ set, or the entries would land in a record under an empty id.
    // Referrals are appended as they are, while friends already in the record are skipped.
    void MergePending() {
        auto& record = users_[current_];
        for (auto& referral : pendingReferred_) {
            record.referred.push_back(std::move(referral));
        }
        // The entries have been moved from but are still in the list; without clearing, the next
        // Init would add their leftovers.
        pendingReferred_.clear();
        for (auto& id : pendingFriends_) {
            AddUnique(record.friends, std::move(id));
        }
        pendingFriends_.clear();
    }

    // Without a listener the data simply stays held. Otherwise each item is scheduled on its own
    // and the list emptied, so no item is delivered twice.
    void FlushReferralData() {
        if (!listener_) {
            return;
        }
        for (auto& data : heldReferralData_) {
            // The lambda takes its own copy of the listener, so items already scheduled go to this
            // one even if it is replaced meanwhile.
            Later([listener = listener_, data = std::move(data)] { listener(data); });
        }
        heldReferralData_.clear();
    }

    // Every answer waits for a later frame; one for a service that is gone by then is dropped.
    static Async::Task<> AnswerLater(std::weak_ptr<State> weak, std::function<void()> act) {
        // The weak pointer and the action are parameters taken by value, so they live in the
        // coroutine across this wait. Being static, it holds no this pointer that could outlive
        // the object.
        co_await Async::DelayFrame(1);
        if (weak.lock()) {
            act();
        }
    }

    // Whatever is passed in must own what it uses, because it runs after the caller's arguments
    // and locals are gone. The weak pointer keeps waiting answers from prolonging the life of
    // State.
    void Later(std::function<void()> act) { Async::Forget(AnswerLater(weak_from_this(), std::move(act))); }

    // A missing file is the normal first run and passes silently. An unreadable one is logged and
    // the service starts empty, and the next Save replaces that file.
    void Load() {
        if (options_.stateFile.empty() || !Engine::Files::Exists(options_.stateFile)) {
            return;
        }
        const auto read = Engine::Files::ReadAllText(options_.stateFile);
        // A failed read becomes a null value, which is not an object and so leads to the same
        // warning as broken JSON.
        const auto document = read.ok ? json::parse(read.text, nullptr, false) : json();
        const auto users = document.is_object() ? document.find("users") : document.end();
        if (!document.is_object() || users == document.end() || !users->is_object()) {
            Engine::Debug::LogWarning("The invite service's state " + options_.stateFile.string() +
                                      " could not be read; it starts empty");
            return;
        }
        for (const auto& [id, entry] : users->items()) {
            // Such an entry is skipped because value() below works only on objects.
            if (!entry.is_object()) {
                continue;
            }
            UserRecord record;
            // Members missing from the entry load as empty, so a record of {} is a valid user
            // without identities, friends or claims.
            record.identities = StringMap(entry.value("identities", json::object()));
            for (const auto& referral : entry.value("referred", json::array())) {
                if (referral.is_object() && referral.value("id", json()).is_string()) {
                    // A referral with only an id gets the same event as AddReferral gives and
                    // counts as not suspicious.
                    record.referred.push_back({referral.value("id", ""),
                                               referral.value("event", "app_install"),
                                               referral.value("suspicious", false)});
                }
            }
            record.friends = StringList(entry.value("friends", json::array()));
            for (const auto& invite : entry.value("sent", json::array())) {
                if (invite.is_object()) {
                    record.sent.push_back({invite.value("channel", ""), invite.value("subject", "")});
                }
            }
            record.claims = StringList(entry.value("claims", json::array()));
            users_[id] = std::move(record);
        }
    }

    // Writes all users anew each time, in the shape that Load reads. A failed write is logged
    // only, and the request that caused it still succeeds. With no state file everything stays in
    // memory.
    void Save() const {
        if (options_.stateFile.empty()) {
            return;
        }
        ordered_json users = ordered_json::object();
        for (const auto& [id, record] : users_) {
            ordered_json entry;
            // The library turns the map into an object and, below, the string lists into arrays.
            entry["identities"] = record.identities;
            auto referred = ordered_json::array();
            for (const auto& referral : record.referred) {
                referred.push_back(
                    {{"id", referral.id}, {"event", referral.event}, {"suspicious", referral.suspicious}});
            }
            entry["referred"] = std::move(referred);
            entry["friends"] = record.friends;
            auto sent = ordered_json::array();
            for (const auto& invite : record.sent) {
                sent.push_back({{"channel", invite.channel}, {"subject", invite.subject}});
            }
            entry["sent"] = std::move(sent);
            entry["claims"] = record.claims;
            users[id] = std::move(entry);
        }
        // The error code is there to keep this call from throwing and is not looked at; if the
        // folder is missing after all, the write below fails and logs the reason.
        std::error_code ec;
        std::filesystem::create_directories(options_.stateFile.parent_path(), ec);
        if (const auto written =
                Engine::Files::WriteAllText(options_.stateFile, ordered_json{{"users", users}}.dump(2));
            !written.ok) {
            Engine::Debug::LogError("The invite service's state could not be written: " + written.error);
        }
    }

    // Must stay the first member: channels_ and codes_ are initialized from it, and members are
    // initialized in the order of declaration.
    Options options_;
    // Null until the first channel list is asked for, and afterwards too if the host could not
    // start.
    std::unique_ptr<InviteIconHost> iconHost_;
    bool iconHostTried_ = false;
    // In the order of the document; DisplayOrder is passed on but not used for sorting here.
    std::vector<InviteChannel> channels_;
    std::map<std::string, PromoCode> codes_;
    // Keyed by service user id. Adding a user leaves references to the other records valid, as
    // std::map does not move its elements.
    std::map<std::string, UserRecord> users_;
    // The signed-in service user; empty before a sign-in.
    std::string current_;
    // The provider of the identity the user signed in with.
    std::string provider_;
    // Turns true with the first successful Init or SwitchUser and is not reset afterwards.
    bool initialized_ = false;
    std::optional<std::string> signInFailure_;
    std::vector<Referral> pendingReferred_;
    std::vector<std::string> pendingFriends_;
    std::deque<SendOutcome> sendOutcomes_;
    std::function<void(const ReferralData&)> listener_;
    // Filled only while no listener is set, apart from the moment between delivery and flush.
    std::vector<ReferralData> heldReferralData_;
};

namespace {

// Created on first use, so it does not depend on the initialization order of other static objects.
// Returned by reference so that ReleaseShared can empty it.
std::shared_ptr<LocalInviteService>& SharedSlot() {
    static std::shared_ptr<LocalInviteService> shared;
    return shared;
}

std::string ReadFixture(const char* relative) {
    auto read = Engine::Files::ReadStreamingAsset(relative);
    if (!read.ok) {
        Engine::Debug::LogError("The invite service has no " + std::string(relative) + ": " + read.error);
        return {};
    }
    // The move is written out because returning a member of a local variable would otherwise copy
    // it.
    return std::move(read.text);
}

}  // namespace

LocalInviteService::LocalInviteService(Options options)
    : state_(std::make_shared<State>(std::move(options))) {}

LocalInviteService::~LocalInviteService() = default;

// Built on the first call and kept until ReleaseShared. Problems with the key or the files are
// logged and do not prevent the service from being made.
std::shared_ptr<LocalInviteService> LocalInviteService::Shared() {
    auto& shared = SharedSlot();
    if (!shared) {
        auto key = InviteSettings::ReadIdentityKey();
        // The service is still created without a key, but CheckIdentity then refuses every
        // identity, so nobody can sign in.
        if (!key.error.empty()) {
            Engine::Debug::LogError("The invite service has no identity key: " + key.error);
        }
        Options options;
        options.identityKey = std::move(key.key);
        // Without a persistent path the file name stays empty, which turns off loading and saving;
        // an empty icons folder below likewise keeps the icon host from starting.
        options.stateFile = Engine::Files::PersistentPath(kSharedStateFile).value_or(std::filesystem::path());
        options.channelsJson = ReadFixture(kChannelsFile);
        options.promoCodesJson = ReadFixture(kPromoCodesFile);
        options.iconsFolder =
            Engine::Files::StreamingAssetPath(kIconsFolder).value_or(std::filesystem::path());
        shared = std::make_shared<LocalInviteService>(std::move(options));
    }
    return shared;
}

// Holders of the old pointer keep their instance. The next Shared() reads the key and files again,
// and the sign-in, queued outcomes and held referral data do not carry over.
void LocalInviteService::ReleaseShared() {
    SharedSlot().reset();
}

bool LocalInviteService::IsInitialized() const {
    return state_->Initialized();
}

// As in the methods below, State receives the request by reference only for the length of the call
// and copies what a later answer needs, while the callbacks are moved along.
void LocalInviteService::Init(Identity identity, Done onSuccess, Failure onError) {
    state_->Init(identity, std::move(onSuccess), std::move(onError));
}

std::optional<ServiceUser> LocalInviteService::CurrentUser() const {
    return state_->Current();
}

void LocalInviteService::AddIdentity(Identity identity, Done onSuccess,
                                     std::function<void(const ServiceUser&)> onConflict, Failure onFailure) {
    state_->AddIdentity(identity, std::move(onSuccess), std::move(onConflict), std::move(onFailure));
}

void LocalInviteService::SwitchUser(Identity identity, Done onSuccess, Failure onFailure) {
    state_->SwitchUser(identity, std::move(onSuccess), std::move(onFailure));
}

void LocalInviteService::SetOnReferralDataReceivedListener(
    std::function<void(const ReferralData&)> listener) {
    state_->SetListener(std::move(listener));
}

void LocalInviteService::GetAvailableChannels(std::function<void(std::vector<InviteChannel>)> onSuccess,
                                              Failure onFailure) {
    state_->Channels(std::move(onSuccess), std::move(onFailure));
}

void LocalInviteService::Send(InviteContent content, std::string channelId, Done onSuccess, Done onCancel,
                              Failure onFailure) {
    state_->Send(content, channelId, std::move(onSuccess), std::move(onCancel), std::move(onFailure));
}

void LocalInviteService::GetReferredUsers(ReferralUsersQuery query,
                                          std::function<void(PagingResult<ReferralUser>)> onSuccess,
                                          Failure onFailure) {
    state_->Referred(query, std::move(onSuccess), std::move(onFailure));
}

void LocalInviteService::ClaimPromoCode(std::string code, std::function<void(PromoCode)> onSuccess,
                                        Failure onFailure) {
    state_->Claim(code, std::move(onSuccess), std::move(onFailure));
}

void LocalInviteService::GetFriends(std::string userId,
                                    std::function<void(PagingResult<ServiceUser>)> onSuccess,
                                    Failure onFailure) {
    state_->Friends(userId, std::move(onSuccess), std::move(onFailure));
}

void LocalInviteService::AddFriends(std::vector<std::string> userIds, std::function<void(int)> onSuccess,
                                    Failure onFailure) {
    state_->AddFriends(userIds, std::move(onSuccess), std::move(onFailure));
}

void LocalInviteService::SetSignInFailure(std::optional<std::string> text) {
    state_->SetSignInFailure(std::move(text));
}

void LocalInviteService::AddReferral(std::string userId, bool suspicious) {
    state_->AddReferral(std::move(userId), suspicious);
}

void LocalInviteService::AddFriend(std::string userId) {
    state_->AddFriend(std::move(userId));
}

void LocalInviteService::DeliverReferralData(ReferralData data) {
    state_->DeliverReferralData(std::move(data));
}

void LocalInviteService::QueueSendOutcome(SendOutcome outcome) {
    state_->QueueSendOutcome(outcome);
}

// The words must match exactly, in lower case; "Sent" or an empty word gives no outcome.
std::optional<LocalInviteService::SendOutcome> LocalInviteService::ParseSendOutcome(std::string_view word) {
    if (word == "sent") {
        return SendOutcome::Sent;
    }
    if (word == "cancel") {
        return SendOutcome::Cancel;
    }
    if (word == "error") {
        return SendOutcome::Error;
    }
    return std::nullopt;
}

std::string LocalInviteService::DumpJson() const {
    return state_->Dump();
}

}  // namespace Platform::Services::Invites
