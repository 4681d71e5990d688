/*
 * Runs UpdateRect before each canvas render while the component is enabled.
 */
#include "Quillmoor/UI/Common/SafeArea/BeforeRenderFitter.h"

#include "Platform/Ui/Canvas.h"

namespace Tarnwick::Quillmoor::UI::SafeArea {

void BeforeRenderFitter::OnEnable() {
    *beforeRender_ = Platform::Ui::Canvas::WillRenderCanvases().Subscribe([this] { UpdateRect(); });
}

void BeforeRenderFitter::OnDisable() {
    // Ended first, so no later UpdateRect can claim the rectangle again after Clear.
    beforeRender_->Dispose();
    tracker_->Clear();
}

}  // namespace Tarnwick::Quillmoor::UI::SafeArea
