#pragma once

namespace Tarnwick::Quillmoor::Helpshift {

// The support desk. Each screen goes out labelled with the player's and the build's current state.
class IHelpshiftController {
public:
    virtual ~IHelpshiftController() = default;

    // The conversation with the support team.
    virtual void ShowSupportChatUI() = 0;
    // The frequently asked questions.
    virtual void ShowFAQsUI() = 0;

protected:
    IHelpshiftController() = default;
    IHelpshiftController(const IHelpshiftController&) = default;
    IHelpshiftController& operator=(const IHelpshiftController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Helpshift
