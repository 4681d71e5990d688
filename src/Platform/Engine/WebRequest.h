#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/WebResponse.h"

namespace Platform::Engine {

enum class HttpMethod { Get, Post, Put, Delete };

// One HTTP(S) request. Send() runs it on a worker thread and completes on the main thread with the
// response; transport failures are a response too (ConnectionError or Timeout with an error text), never
// an empty success. Only a cancelled token ends the task as cancelled, at once, aborting the transfer.
// HTTPS checks the server's certificate against the system's trusted roots.
class WebRequest {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    WebRequest() = default;
    WebRequest(HttpMethod method, std::string url) : method_(method), url_(std::move(url)) {}

    static WebRequest Get(std::string url) { return {HttpMethod::Get, std::move(url)}; }
    static WebRequest Delete(std::string url) { return {HttpMethod::Delete, std::move(url)}; }
    static WebRequest Post(std::string url, std::string body, std::string contentType = "application/json");
    static WebRequest Put(std::string url, std::string body, std::string contentType = "application/json");

    WebRequest& SetHeader(std::string name, std::string value);
    WebRequest& SetBody(std::string body, std::string contentType);
    // Whole seconds or fractions; 0 or less means the default of 30 s.
    WebRequest& SetTimeoutMs(int milliseconds);

    [[nodiscard]] HttpMethod Method() const { return method_; }
    [[nodiscard]] const std::string& Url() const { return url_; }
    [[nodiscard]] const Headers& RequestHeaders() const { return headers_; }
    [[nodiscard]] const std::string& Body() const { return body_; }
    [[nodiscard]] const std::string& ContentType() const { return contentType_; }
    [[nodiscard]] int TimeoutMs() const { return timeoutMs_; }

    [[nodiscard]] Platform::Async::Task<WebResponse> Send(Platform::Async::CancellationToken ct = {}) const;

    // The blocking transfer itself (what Send runs on the worker). Not for the main thread.
    [[nodiscard]] WebResponse Perform() const;

private:
    struct Shared;
    [[nodiscard]] WebResponse Perform(Shared& shared) const;

    HttpMethod method_ = HttpMethod::Get;
    std::string url_;
    Headers headers_;
    std::string body_;
    std::string contentType_;
    int timeoutMs_ = 30000;
};

}  // namespace Platform::Engine
