#pragma once

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Helpshift/IHelpshiftController.h"

namespace Tarnwick::Quillmoor::Helpshift {

// Takes the desk's place where its SDK is missing: each call only writes a log line.
class DummyHelpshiftController final : public IHelpshiftController,
                                       public Platform::Di::IInitializable,
                                       public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<IHelpshiftController>;

    void Initialize() override;
    void Dispose() override;
    void ShowSupportChatUI() override;
    void ShowFAQsUI() override;
};

}  // namespace Tarnwick::Quillmoor::Helpshift
