#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Ui {
class Image;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Items {

// The star badge of an item: its star level on a regular star, or the max-level star alone.
class StarLevelPresenter : public Platform::Engine::Component {
public:
    // Out of line: the references' types are only declared here.
    StarLevelPresenter();
    StarLevelPresenter(const StarLevelPresenter& other);
    ~StarLevelPresenter() override;

    Platform::Engine::ObjectRef<Platform::Ui::Text> StarLevelLabel;
    Platform::Engine::ObjectRef<Platform::Ui::Image> Background;
    Platform::Engine::ObjectRef<Platform::Ui::Image> RegularStar;
    Platform::Engine::ObjectRef<Platform::Ui::Image> MaxLevelStar;

    void SetupWithLevel(int32_t starLevel, bool isMaxLevel);
    void SetupHidden();

    // The badge's template: background, the two stars and the label, `size` canvas units square.
    static StarLevelPresenter& Create(Platform::Engine::Transform& parent, float size);
};

}  // namespace Tarnwick::Quillmoor::Items
