#pragma once

namespace Tarnwick::Quillmoor::Helpshift {

// The support desk.
class IHelpshiftController {
public:
    virtual ~IHelpshiftController() = default;

    // The support desk's frequently asked questions.
    virtual void ShowFAQsUI() = 0;

protected:
    IHelpshiftController() = default;
    IHelpshiftController(const IHelpshiftController&) = default;
    IHelpshiftController& operator=(const IHelpshiftController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Helpshift
