#pragma once

#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"

namespace Tarnwick::Quillmoor::VisualProgression {

class TaskPopup;

// The automation command "dump-task-screen [FILE]": {"open", "view" ("map" or "renovation"),
// "completingTask", "mapZoomLevel", "cards": [{"id", "state", "level", "progress", "claimInteractable"}]}
// with the cards of the list shown, in child order. Without a task screen: {"open": false, "cards": []}.
class TaskScreenDumpCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    static constexpr const char* CommandName = "dump-task-screen";

    TaskScreenDumpCommand() = default;
    ~TaskScreenDumpCommand() override;
    TaskScreenDumpCommand(const TaskScreenDumpCommand&) = delete;
    TaskScreenDumpCommand& operator=(const TaskScreenDumpCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] static std::string ToJson(const TaskPopup* popup);

private:
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
