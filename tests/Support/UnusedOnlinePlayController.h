/*
 * Gives every server call a default that fails inside the returned task, so an unexpected call
 * surfaces as an exception when the test awaits it. The overrides share Fail(), which wraps the
 * exception from Failure() in a task of the wanted result type; the two player getters return an
 * empty option instead.
 */
#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Testing {

// The game-server calls a test does not use: each fails with std::logic_error, the player has no id or name.
// A fake derives from it and answers the calls its test relies on.
class UnusedOnlinePlayController : public OnlinePlay::IOnlinePlayController {
public:
    // Has no default argument, which is why the one call without a result spells out
    // Platform::Async::Task<> in full.
    template <class T>
    using Task = Platform::Async::Task<T>;

    // Empty rather than failing, so code that merely checks for a player sees one who has no id.
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUserID() const override { return {}; }
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUsername() const override { return {}; }
    Task<OnlinePlay::ConfigResponseObject> GetConfig(OnlinePlay::GetConfigPayload, Ct) override {
        return Fail<OnlinePlay::ConfigResponseObject>();
    }
    Task<OnlinePlay::GetUserProfilesResult> GetUserProfiles(std::vector<std::string>,
                                                            std::vector<std::string>, Ct) override {
        return Fail<OnlinePlay::GetUserProfilesResult>();
    }
    Task<OnlinePlay::AuthenticationResult> ReAuthenticate(Ct) override {
        return Fail<OnlinePlay::AuthenticationResult>();
    }
    Task<Tarnwick::Common::Option<std::shared_ptr<const OnlinePlay::IGiftResponse>>> GetGifts(Ct) override {
        return Fail<Tarnwick::Common::Option<std::shared_ptr<const OnlinePlay::IGiftResponse>>>();
    }
    Task<std::vector<OnlinePlay::GiftModel>> ConsumeGifts(Ct) override {
        return Fail<std::vector<OnlinePlay::GiftModel>>();
    }
    Task<Tarnwick::Common::Option<std::string>> GetLegacyPlayerState(Ct) override {
        return Fail<Tarnwick::Common::Option<std::string>>();
    }
    Platform::Async::Task<> DeleteLegacyPlayerState(Ct) override {
        return Platform::Async::Task<>::FromException(Failure());
    }
    Task<OnlinePlay::SetTownNameResponse> SetTownName(std::string, Ct) override {
        return Fail<OnlinePlay::SetTownNameResponse>();
    }

protected:
    // Builds the exception without throwing it, so the call itself returns normally and the error
    // travels in the task.
    static std::exception_ptr Failure() { return std::make_exception_ptr(std::logic_error("not used here")); }
    // T is the result type, not the task type, and must be named by the caller since no argument
    // lets it be deduced.
    template <class T>
    static Task<T> Fail() {
        return Task<T>::FromException(Failure());
    }
};

}  // namespace Tarnwick::Quillmoor::Testing
