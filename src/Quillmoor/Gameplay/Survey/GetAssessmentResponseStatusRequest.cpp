/*
 * Asks the survey service whether a player has completed the survey and turns the reply into a
 * Response. Create builds the GET with its bearer header and time-out and hands it to the
 * constructor. Send then awaits the answer, throws if it failed, and otherwise parses the body
 * through the two contracts, Response's holding Data's as a member.
 */
#include "Quillmoor/Gameplay/Survey/GetAssessmentResponseStatusRequest.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/WebResponse.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"
#include "Quillmoor/GameSave/Serialization/OptionJsonTraits.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {

using StatusRequest = GetAssessmentResponseStatusRequest;

const Platform::Json::ClassContract<StatusRequest::Response::Data>&
StatusRequest::Response::Data::JsonContract() {
    using D = StatusRequest::Response::Data;
    // Built once and shared. The strings are the member names looked up in the JSON, so renaming a
    // C++ field must leave them as they are.
    static const auto contract = Platform::Json::ClassContract<D>()
                                     .Field("completed", &D::completed)
                                     .Field("completed_at", &D::completed_at);
    return contract;
}

const Platform::Json::ClassContract<StatusRequest::Response>& StatusRequest::Response::JsonContract() {
    using R = StatusRequest::Response;
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("code", &R::code)
                                     .Field("data", &R::data)
                                     .Field("message", &R::message);
    return contract;
}

std::unique_ptr<StatusRequest> StatusRequest::Create(const std::string& uri, const std::string& apiKey,
                                                     const std::string& playerId) {
    // StatusPath ends in "id=", so the player id must come last; it is appended without escaping.
    auto request = Platform::Engine::WebRequest::Get(uri + StatusPath + playerId);
    request.SetHeader("Authorization", "Bearer " + apiKey);
    request.SetTimeoutMs(TimeoutMs);
    return std::make_unique<StatusRequest>(std::move(request));
}

StatusRequest::GetAssessmentResponseStatusRequest(Platform::Engine::WebRequest request)
    : request_(std::make_unique<Platform::Engine::WebRequest>(std::move(request))) {}

Platform::Async::Task<StatusRequest::Response> StatusRequest::Send(Platform::Async::CancellationToken ct) {
    if (!request_) {
        throw std::runtime_error("The survey status request was already disposed");
    }
    // The coroutine keeps its own copy, so a Dispose during the wait below, which resets request_,
    // does not destroy the request being sent.
    const Platform::Engine::WebRequest request = *request_;
    const Platform::Engine::WebResponse answer = co_await request.Send(ct);
    if (!answer.IsSuccess()) {
        // The address carries the player's id and the header the key: neither goes into the error.
        const bool answered = answer.result == Platform::Engine::WebRequestResult::ProtocolError;
        // Only a protocol error has a status to report: 404 ends the message in "HTTP 404", while
        // other failures end it in the answer's error text.
        throw std::runtime_error("The survey status request failed: " +
                                 (answered ? "HTTP " + std::to_string(answer.status) : answer.error));
    }
    auto parsed = Platform::Json::FromJson<Response>(answer.body);
    if (!parsed) {
        throw std::runtime_error("The survey status answer does not read: " + parsed.Error().ToString());
    }
    co_return std::move(parsed).Value();
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
