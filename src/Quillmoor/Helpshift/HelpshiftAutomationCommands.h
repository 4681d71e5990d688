#pragma once

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"

namespace Tarnwick::Quillmoor::Helpshift {

// "dump-support-desk [FILE]" writes what the local support desk was given: {"installed", "domain",
// "user", "tags", "customIssueFields", "enableLogging", "hasPushToken", "pushesHandled", "screens"}.
class HelpshiftAutomationCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    static constexpr const char* DumpCommandName = "dump-support-desk";

    HelpshiftAutomationCommands() = default;
    ~HelpshiftAutomationCommands() override { Dispose(); }
    HelpshiftAutomationCommands(const HelpshiftAutomationCommands&) = delete;
    HelpshiftAutomationCommands& operator=(const HelpshiftAutomationCommands&) = delete;

    void Initialize() override;
    void Dispose() override { dumpRegistration_.Dispose(); }

private:
    Platform::Subscription dumpRegistration_;
};

}  // namespace Tarnwick::Quillmoor::Helpshift
