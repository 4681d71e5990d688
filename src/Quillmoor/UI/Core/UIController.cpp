#include "Quillmoor/UI/Core/UIController.h"

namespace Tarnwick::Quillmoor::UI {

std::shared_ptr<UIController> UIController::Factory::Create() const {
    return std::make_shared<UIController>();
}

}  // namespace Tarnwick::Quillmoor::UI
