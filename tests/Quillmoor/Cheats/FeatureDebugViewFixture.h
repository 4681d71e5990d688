#pragma once

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::Cheats::Testing {

// A UI fixture that opens a feature's debug view from its template the way the debug menu does: an
// inactive copy, the control registered, then the copy activated.
class FeatureDebugViewFixture : public Platform::Testing::UiFixture {
protected:
    void TearDown() override {
        UiFixture::TearDown();
        Platform::Engine::Resources::Clear();
    }

    template <class TView, class TControl>
    TView& Open(const char* templatePath, std::shared_ptr<TControl> control) {
        TView::RegisterTemplate();
        auto* original = Platform::Engine::Resources::LoadTemplate(templatePath);
        EXPECT_NE(original, nullptr) << templatePath;
        const bool wasActive = original->ActiveSelf();
        original->SetActive(false);
        auto* copy = Platform::Engine::Object::Instantiate(*original, &Root());
        original->SetActive(wasActive);
        auto* view = copy->template GetComponent<TView>();
        view->RegisterControl(std::shared_ptr<DebugSystem::IDebugControl>(std::move(control)));
        copy->SetActive(true);
        LayOut();
        return *view;
    }
};

}  // namespace Tarnwick::Quillmoor::Cheats::Testing
