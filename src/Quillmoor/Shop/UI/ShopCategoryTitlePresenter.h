#pragma once

#include <memory>
#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Image;
class RectTransform;
}  // namespace Platform::Ui
namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}

namespace Tarnwick::Quillmoor::Shop {

// A section's title on the shop screen: its text, its icon, and the countdowns to its end and its refresh.
class ShopCategoryTitlePresenter final : public Platform::Engine::Component {
public:
    ShopCategoryTitlePresenter() = default;
    ShopCategoryTitlePresenter(const ShopCategoryTitlePresenter&) = default;

    // Set in the template; the countdowns may be missing.
    Platform::Engine::ObjectRef<Platform::Localization::Localize> titleText;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> RefreshHolder;
    Platform::Engine::ObjectRef<Platform::Ui::Image> iconImage;
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> SectionEndTime;
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> RefreshInTime;

    // The section id, set when the title is made.
    std::string categoryId;

    void SetRemainingTime(std::shared_ptr<Time::ITimeController> clock, Platform::DateTime time);
    void SetRefreshTime(std::shared_ptr<Time::ITimeController> clock, Platform::DateTime time);

    // The first active title of the section under `content`; null when the section has none.
    [[nodiscard]] static Platform::Ui::RectTransform* FindTitle(const Platform::Engine::Transform& content,
                                                                const std::string& sectionId);
};

}  // namespace Tarnwick::Quillmoor::Shop
