/*
 * Loads the registered templates one by one, audits their references and puts a copy of those with
 * a RectTransform on a temporary canvas. The copy's tree is walked to see that unmasked rectangles
 * fit the canvas and that a raycast can reach the interactable controls. Counts and problems
 * gather in one report, which can also be returned as JSON. Layout has to be up to date before
 * corners are read or rays cast, and a copy is destroyed before the next template is loaded.
 */
#include "Platform/Automation/TemplateCheck.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/TemplateAudit.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventHandlers.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/ExecuteEvents.h"
#include "Platform/Ui/Mask.h"
#include "Platform/Ui/RectMask2D.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UiFactory.h"
#include "Platform/Ui/UiPath.h"

namespace Platform::Automation {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

// Above every screen of the game, so nothing of the game covers the copy.
constexpr int CheckSortingOrder = 32760;
// Rounding of layout and scaling.
constexpr float Slack = 2.0F;

// The object a tap on `object` presses: the nearest one up the chain that takes presses.
const GameObject* Handler(const GameObject* object) {
    // The walk starts with the object itself. A null object gives null, so a raycast that hits
    // nothing needs no separate case.
    for (const Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr;
         t = t->Parent()) {
        const GameObject& up = t->GetGameObject();
        if (Ui::ExecuteEvents::CanHandle<Ui::IPointerClickHandler>(up) ||
            Ui::ExecuteEvents::CanHandle<Ui::IPointerDownHandler>(up) ||
            Ui::ExecuteEvents::CanHandle<Ui::IDragHandler>(up)) {
            return &up;
        }
    }
    return nullptr;
}

// Looks at the ancestors up to and including root, so a mask on the object itself does not exempt
// it. Having the component is enough; whether it is enabled is not asked.
bool UnderMask(const GameObject& object, const GameObject& root) {
    for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        const GameObject& up = t->GetGameObject();
        if (up.GetComponent<Ui::Mask>() != nullptr || up.GetComponent<Ui::RectMask2D>() != nullptr) {
            return true;
        }
        if (&up == &root) {
            return false;
        }
    }
    return false;
}

std::array<Vector2, 4> ScreenCorners(const Ui::RectTransform& rect, const Ui::Camera* camera) {
    std::array<Vector2, 4> corners;
    const auto world = rect.GetWorldCorners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = Ui::RectTransformUtility::WorldToScreenPoint(camera, world[i]);
    }
    return corners;
}

// Root's own name is left out: a Label in a Panel directly below root gives "Panel/Label".
std::string Relative(const GameObject& object, const GameObject& root) {
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform().Parent(); t != nullptr && &t->GetGameObject() != &root;
         t = t->Parent()) {
        path = t->GetGameObject().Name() + "/" + path;
    }
    return path;
}

void CheckOnScreen(const std::string& name, const GameObject& copy, TemplateCheck::Report& report) {
    auto& problems = report.problems;
    // Layout still pending would leave old corners behind, so it is forced through before any are
    // read.
    Ui::Canvas::ForceUpdateCanvases();
    Ui::Canvas* canvas = Ui::Canvas::Of(copy);
    const Ui::Camera* camera = canvas != nullptr ? canvas->RootCanvas().EventCamera() : nullptr;
    const auto* canvasRect =
        canvas != nullptr ? canvas->RootCanvas().GetGameObject().GetComponent<Ui::RectTransform>() : nullptr;
    if (canvasRect == nullptr) {
        return;
    }
    const auto bounds = ScreenCorners(*canvasRect, camera);
    // Taking the extremes of all four corners makes their order irrelevant. With Slack at 2, a
    // corner at -1.5 still counts as inside a canvas that starts at 0.
    const float minX = std::min({bounds[0].x, bounds[1].x, bounds[2].x, bounds[3].x}) - Slack;
    const float maxX = std::max({bounds[0].x, bounds[1].x, bounds[2].x, bounds[3].x}) + Slack;
    const float minY = std::min({bounds[0].y, bounds[1].y, bounds[2].y, bounds[3].y}) - Slack;
    const float maxY = std::max({bounds[0].y, bounds[1].y, bounds[2].y, bounds[3].y}) + Slack;

    // Depth-first walk with its own stack. Children are pushed after the two checks for hidden
    // objects, so an inactive object or a switched-off canvas takes its whole subtree out of the
    // check.
    std::vector<const GameObject*> pending{&copy};
    while (!pending.empty()) {
        const GameObject* object = pending.back();
        pending.pop_back();
        if (!object->ActiveInHierarchy()) {
            continue;
        }
        // A switched-off canvas draws nothing and takes no taps (a tab's hidden page).
        if (const auto* own = object->GetComponent<Ui::Canvas>();
            own != nullptr && !own->Enabled() && object != &copy) {
            continue;
        }
        // Pushed before the rectangle tests below, so the children of an object without a
        // RectTransform are still visited.
        for (int i = 0; i < object->GetTransform().ChildCount(); ++i) {
            pending.push_back(&object->GetTransform().GetChild(i)->GetGameObject());
        }
        const auto* rect = object->GetComponent<Ui::RectTransform>();
        if (rect == nullptr || object == &copy || UnderMask(*object, copy)) {
            continue;
        }
        const auto corners = ScreenCorners(*rect, camera);
        ++report.rectangles;
        const bool inside = std::all_of(corners.begin(), corners.end(), [&](Vector2 p) {
            return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
        });
        if (!inside) {
            problems.push_back(name + ": " + Relative(*object, copy) + " lies outside the canvas");
        }

        const auto* selectable = object->GetComponent<Ui::Selectable>();
        // A selectable that has no press handler of its own leaves the tap to an ancestor, so it
        // is not counted as a control.
        if (selectable == nullptr || !selectable->IsInteractable() || Handler(object) != object) {
            continue;
        }
        ++report.controls;
        // Somewhere on the control a tap reaches it: its centre, or a point of a 5 x 5 grid over it.
        bool reachable = false;
        // The centre comes first, then grid points row by row until one is reached. For i = 8, (i
        // - 1) % 5 is 2 and (i - 1) / 5 is 1, so u = 0.5 and v = 0.3.
        for (int i = 0; i < 25 && !reachable; ++i) {
            const float u = i == 0 ? 0.5F : 0.1F + 0.2F * static_cast<float>((i - 1) % 5);
            const float v = i == 0 ? 0.5F : 0.1F + 0.2F * static_cast<float>((i - 1) / 5);
            // Corners 0 and 3 span the bottom edge, 1 and 2 the top. Going along both edges by u
            // and then between them by v keeps the point on the control even when it is rotated.
            const Vector2 bottom = corners[0] + (corners[3] - corners[0]) * u;
            const Vector2 top = corners[1] + (corners[2] - corners[1]) * u;
            const Vector2 point = bottom + (top - bottom) * v;
            // The ray may hit a child such as a label. Handler climbs from there to whatever takes
            // the press, so a control's own plain children do not count as covering it.
            reachable = Handler(Ui::EventSystem::Raycast(point).GameObject()) == object;
        }
        if (!reachable) {
            problems.push_back(name + ": " + Relative(*object, copy) +
                               " takes taps but something drawn after it covers it");
        }
    }
}

}  // namespace

TemplateCheck::Report TemplateCheck::Run() {
    Report report;
    for (const std::string& path : Engine::TemplateAudit::RegisteredPaths()) {
        GameObject* master = Engine::Resources::LoadTemplate(path);
        // Reported but not added to the template count, which covers those that loaded.
        if (master == nullptr) {
            report.problems.push_back(path + ": does not build");
            continue;
        }
        ++report.templates;
        for (const std::string& leaving : Engine::TemplateAudit::ReferencesLeaving(*master)) {
            report.problems.push_back(path + ": a reference of " + leaving + " leads out of the template");
        }
        // The reference audit above applies to every loaded template; the rest needs a rectangle
        // to lay out.
        if (master->GetComponent<Ui::RectTransform>() == nullptr) {
            continue;
        }
        auto* holder = GameObject::Create("TemplateCheck");
        Ui::UiFactory::MakeDesignCanvas(*holder, CheckSortingOrder);
        auto* copy = Engine::Object::Instantiate(*master, &holder->GetTransform(), false);
        if (auto* rect = copy->GetComponent<Ui::RectTransform>()) {
            rect->Stretch();
        }
        // The walk skips inactive objects, so an inactive copy would pass with nothing checked.
        copy->SetActive(true);
        CheckOnScreen(path, *copy, report);
        // Removed at once, because the next copy uses the same sorting order and this one could
        // otherwise catch its raycasts.
        Engine::Object::DestroyImmediate(holder);
    }
    return report;
}

std::string TemplateCheck::Json() {
    const Report report = Run();
    // The ordered variant writes the keys in the order they are set here.
    nlohmann::ordered_json document;
    document["templates"] = report.templates;
    document["rectangles"] = report.rectangles;
    document["controls"] = report.controls;
    document["problems"] = report.problems;
    return document.dump(2);
}

}  // namespace Platform::Automation
