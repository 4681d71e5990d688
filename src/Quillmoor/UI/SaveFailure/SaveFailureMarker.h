#pragma once

#include <string_view>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Button.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine

namespace Tarnwick::Quillmoor::UI {

// The main screen's small sign that progress is not being saved: "SaveFailureMarker" under the resource
// header on the right, its "Badge" (an icon over "Label") shown while saving fails. A tap on the badge
// brings the notice back. The save-failure notice controller drives it.
class SaveFailureMarker final : public Platform::Engine::Component {
public:
    static constexpr std::string_view ObjectName = "SaveFailureMarker";
    static constexpr std::string_view LabelTerm = "SaveFailure/Marker";

    SaveFailureMarker() = default;
    SaveFailureMarker(const SaveFailureMarker&) = default;

    // Builds the marker, hidden, under `parent` (the main screen's safe area), `top` pixels below its top.
    static SaveFailureMarker& Build(Platform::Engine::Transform& parent, float top);

    void SetShown(bool shown);
    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] Platform::Ui::Button* Badge() const { return badge_.Get(); }

private:
    Platform::Engine::ObjectRef<Platform::Ui::Button> badge_;
};

}  // namespace Tarnwick::Quillmoor::UI
