#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Analytics::Testing {

// A game-server session that knows its user id and nothing else.
class UserSession final : public Platform::Services::GameServer::ISession {
public:
    explicit UserSession(std::string userId) : userId_(std::move(userId)) {}
    [[nodiscard]] const std::string& AuthToken() const override { return empty_; }
    [[nodiscard]] const std::string& RefreshToken() const override { return empty_; }
    [[nodiscard]] int64_t ExpireTime() const override { return 0; }
    [[nodiscard]] int64_t RefreshExpireTime() const override { return 0; }
    [[nodiscard]] int64_t CreateTime() const override { return 0; }
    [[nodiscard]] const std::string& UserId() const override { return userId_; }
    [[nodiscard]] const std::string& Username() const override { return empty_; }
    [[nodiscard]] const std::map<std::string, std::string>& Vars() const override { return vars_; }
    [[nodiscard]] bool Created() const override { return false; }
    [[nodiscard]] bool HasExpired(Platform::DateTime) const override { return false; }
    [[nodiscard]] bool HasRefreshExpired(Platform::DateTime) const override { return false; }

private:
    std::string userId_;
    std::string empty_;
    std::map<std::string, std::string> vars_;
};

// Installs a log capture for its lifetime.
class CapturedLog {
public:
    CapturedLog() : previous_(Platform::Engine::Debug::GetLogHandler()) {
        Platform::Engine::Debug::SetLogHandler(capture_);
    }
    ~CapturedLog() { Platform::Engine::Debug::SetLogHandler(previous_); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Every message of any kind, in order.
    [[nodiscard]] std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& entry : capture_->Entries()) {
            messages.push_back(entry.message);
        }
        return messages;
    }
    [[nodiscard]] int CountContaining(const std::string& text) const {
        int count = 0;
        for (const auto& message : Messages()) {
            count += message.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    [[nodiscard]] Platform::Testing::LogCapture& Capture() { return *capture_; }

private:
    std::shared_ptr<Platform::Testing::LogCapture> capture_ =
        std::make_shared<Platform::Testing::LogCapture>();
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previous_;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Testing
