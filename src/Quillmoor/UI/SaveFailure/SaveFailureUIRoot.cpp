#include "Quillmoor/UI/SaveFailure/SaveFailureUIRoot.h"

#include <stdexcept>
#include <string>

#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureUITemplate.h"

namespace Tarnwick::Quillmoor::UI {

void SaveFailureUIRoot::Init() {
    if (Platform::Ui::Text* reason = ReasonText()) {
        Platform::Localization::Localize::AttachTo(*reason,
                                                   SaveFailureUITemplate::ReasonTerm(UIHandle()->Failure()));
    }
}

Platform::Async::Task<> SaveFailureUIRoot::Idle(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* button = OkButton();
    if (button == nullptr) {
        throw std::logic_error("SaveFailureUIRoot needs its OkButton");
    }
    return button->OnClickAsync(ct);
}

void SaveFailureUIRoot::HandleAndroidBackButtonPressed() {
    if (Platform::Ui::Button* button = OkButton()) {
        button->OnClick().Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::UI
