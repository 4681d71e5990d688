/*
 * Turns the SDK's callbacks into awaitable tasks and its loosely typed answers into plain strings.
 * Each request creates a completion source, hands a copy to the callback and waits through
 * AwaitSdkAnswer, which also covers cancellation. The only state is the shared SDK pointer, which
 * the constructor requires to be set.
 */
#include "Quillmoor/Facebook/FacebookDefaultImplementation.h"

#include <stdexcept>
#include <utility>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Services/SocialNetwork/ISocialNetworkSdk.h"
#include "Quillmoor/Facebook/AwaitSdkAnswer.h"

namespace Tarnwick::Quillmoor::Facebook {
namespace {

using Platform::Services::SocialNetwork::GraphResult;
using Platform::Services::SocialNetwork::LoginResult;

// An empty string counts as blank too, as the search then finds nothing.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

}  // namespace

FacebookDefaultImplementation::FacebookDefaultImplementation(
    std::shared_ptr<Platform::Services::SocialNetwork::ISocialNetworkSdk> sdk)
    : sdk_(std::move(sdk)) {
    if (!sdk_) {
        throw std::invalid_argument("FacebookDefaultImplementation needs the SDK");
    }
}

Tarnwick::Common::Option<std::string> FacebookDefaultImplementation::TokenStringForAuthentication() const {
    const auto token = sdk_->CurrentAccessToken();
    // Blank text is treated like a missing token, so a value returned here always has at least one
    // visible character to send.
    if (!token || IsBlank(token->tokenString)) {
        return {};
    }
    return token->tokenString;
}

Platform::Async::Task<> FacebookDefaultImplementation::LogIn(std::vector<std::string> permissions,
                                                             Platform::Async::CancellationToken ct) {
    Platform::Async::TaskCompletionSource<> source;
    // The result is not passed on: the task completes for any outcome, and the caller must check
    // the SDK's log-in state afterwards.
    sdk_->LogInWithReadPermissions(std::move(permissions),
                                   [source](const LoginResult&) { source.TrySetResult(); });
    return AwaitSdkAnswer(std::move(source), std::move(ct));
}

Platform::Async::Task<std::vector<std::string>> FacebookDefaultImplementation::GetFriendIDs(
    Platform::Async::CancellationToken ct) {
    Platform::Async::TaskCompletionSource<GraphResult> source;
    sdk_->GraphGet("/me/friends?fields=id",
                   [source](const GraphResult& result) { source.TrySetResult(result); });
    const auto answer = AwaitSdkAnswer(std::move(source), std::move(ct));
    const GraphResult result = co_await answer;
    std::vector<std::string> ids;
    // An answer of the wrong shape gives an empty list and no exception, so callers cannot tell it
    // from having no friends.
    if (!result.resultDictionary || !result.resultDictionary->is_object()) {
        co_return ids;
    }
    const auto data = result.resultDictionary->find("data");
    if (data == result.resultDictionary->end() || !data->is_array()) {
        co_return ids;
    }
    // With data of [{"id":"1"},{"id":2},7] only "1" is kept: 2 is not a string and 7 is not an
    // object.
    for (const auto& entry : *data) {
        if (!entry.is_object()) {
            continue;
        }
        if (const auto id = entry.find("id"); id != entry.end() && id->is_string()) {
            ids.push_back(id->get<std::string>());
        }
    }
    co_return ids;
}

}  // namespace Tarnwick::Quillmoor::Facebook
