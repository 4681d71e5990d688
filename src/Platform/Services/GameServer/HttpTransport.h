#pragma once

#include <string>

#include "Platform/Services/GameServer/ITransport.h"

namespace Platform::Services::GameServer {

// Speaks the API over HTTP(S) to a real deployment or to quillmoor-server. Request bodies go out gzipped and
// gzipped answers are inflated. Each request runs on a worker; the answer arrives on the main thread.
class HttpTransport final : public ITransport {
public:
    // "scheme://host:port".
    explicit HttpTransport(std::string baseUrl);

    Async::Task<WireResponse> SendAsync(WireRequest request, TimeSpan timeout,
                                        Async::CancellationToken ct) override;

    [[nodiscard]] const std::string& BaseUrl() const { return baseUrl_; }

private:
    std::string baseUrl_;
};

}  // namespace Platform::Services::GameServer
