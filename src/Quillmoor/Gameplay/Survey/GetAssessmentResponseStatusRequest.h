#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Engine/WebRequest.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {

// The survey service's answer to whether the player has completed the survey: one GET with the API key as
// bearer token. A silent service ends the wait after TimeoutMs like any other failure.
class GetAssessmentResponseStatusRequest final : public Platform::IDisposable {
public:
    static constexpr int TimeoutMs = 10000;
    static constexpr const char* StatusPath = "/v1/assessment/user/status?id=";

    // The answer's body. Members it does not know are ignored; absent ones keep their defaults.
    class Response {
    public:
        class Data {
        public:
            bool completed = false;
            int64_t completed_at = 0;

            static const Platform::Json::ClassContract<Data>& JsonContract();
        };

        int32_t code = 0;
        Tarnwick::Common::Option<Data> data;
        std::string message;

        static const Platform::Json::ClassContract<Response>& JsonContract();
    };

    // `playerId` is the enciphered id's text form: digits only, so it needs no escaping.
    [[nodiscard]] static std::unique_ptr<GetAssessmentResponseStatusRequest> Create(
        const std::string& uri, const std::string& apiKey, const std::string& playerId);

    explicit GetAssessmentResponseStatusRequest(Platform::Engine::WebRequest request);
    ~GetAssessmentResponseStatusRequest() override = default;
    GetAssessmentResponseStatusRequest(const GetAssessmentResponseStatusRequest&) = delete;
    GetAssessmentResponseStatusRequest& operator=(const GetAssessmentResponseStatusRequest&) = delete;

    // The request as it goes out; null once disposed.
    [[nodiscard]] const Platform::Engine::WebRequest* Request() const { return request_.get(); }

    // Sends once and parses the answer. A transport failure, a time-out, an HTTP error status or a body that
    // is not the answer's JSON fail with std::runtime_error; so does a disposed request.
    [[nodiscard]] Platform::Async::Task<Response> Send(Platform::Async::CancellationToken ct = {});

    void Dispose() override { request_.reset(); }

private:
    std::unique_ptr<Platform::Engine::WebRequest> request_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
