#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Testing {

// Keeps every show request (root type, handle, template name, blocking) and hands it on to the real
// screen controller, so a test sees both what was asked and what came on screen.
class RecordingUIRootController final : public Tarnwick::UI::IUIRootController {
public:
    explicit RecordingUIRootController(std::shared_ptr<Tarnwick::UI::IUIRootController> inner)
        : inner_(std::move(inner)) {}

    [[nodiscard]] bool HasAnyBlockingUI() const override { return inner_->HasAnyBlockingUI(); }
    void Show(ShowUIRequest request) override {
        requests.push_back(request);
        inner_->Show(std::move(request));
    }

    std::vector<ShowUIRequest> requests;

private:
    std::shared_ptr<Tarnwick::UI::IUIRootController> inner_;
};

}  // namespace Tarnwick::Quillmoor::Testing
