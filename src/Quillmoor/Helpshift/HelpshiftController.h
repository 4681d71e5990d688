#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Helpshift/IHelpshiftController.h"

namespace Tarnwick::Quillmoor::Helpshift {

// Stands in for the support desk until it is built: asking for it logs that it is not there.
class HelpshiftController final : public IHelpshiftController {
public:
    using Interfaces = Platform::Di::Interfaces<IHelpshiftController>;

    void ShowFAQsUI() override;
};

}  // namespace Tarnwick::Quillmoor::Helpshift
