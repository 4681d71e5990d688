/*
 * Sits in front of another log handler and drops formatted lines whose severity rank is below the
 * one fixed at construction. The threshold and the incoming type go through the same ranking.
 */
#pragma once

#include <memory>

#include "Platform/Engine/IEngineLogHandler.h"
#include "Platform/Engine/LogType.h"

namespace Platform::Automation {

// Passes on log lines at or above a level (Log < Warning < Error, Assert, Exception) to another handler.
class LogLevelFilter final : public Engine::IEngineLogHandler {
public:
    LogLevelFilter(std::shared_ptr<Engine::IEngineLogHandler> next, Engine::LogType least)
        : next_(std::move(next)), least_(Severity(least)) {}

    void LogFormat(Engine::LogType type, const Engine::Object* context, const std::string& message) override {
        if (Severity(type) >= least_) {
            next_->LogFormat(type, context, message);
        }
    }
    // No threshold check is needed: the highest threshold rank is 2, the rank an exception has
    // anyway.
    void LogException(const std::exception& exception, const Engine::Object* context) override {
        next_->LogException(exception, context);
    }

    static int Severity(Engine::LogType type) {
        switch (type) {
            case Engine::LogType::Log:
                return 0;
            case Engine::LogType::Warning:
                return 1;
            // Error, Assert and Exception share this rank, so choosing one of them as threshold
            // lets the same lines through.
            default:
                return 2;
        }
    }

private:
    std::shared_ptr<Engine::IEngineLogHandler> next_;
    int least_;
};

}  // namespace Platform::Automation
