/*
 * Finds the UI rectangle by a checked cast of the object's transform.
 */
#include "Platform/Ui/UIBehaviour.h"

#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

RectTransform* UIBehaviour::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

}  // namespace Platform::Ui
