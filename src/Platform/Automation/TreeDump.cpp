/*
 * Builds the snapshot in one pass over the active game objects, giving each an entry whose
 * optional keys depend on the components found on it. A key whose component is missing is left out
 * rather than written as null, so a reader must test for it. Ordered JSON keeps insertion order,
 * which makes the order of the assignments the order in the output. The frame number is added last
 * and ties the entries to one moment of the engine's clock.
 */
#include "Platform/Automation/TreeDump.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Time.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Dropdown.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"

namespace Platform::Automation {
namespace {

// Rounds to the nearest hundredth, halves away from zero: 12.346 becomes about 12.35, -0.128 about
// -0.13.
float Round2(float v) {
    return std::round(v * 100.0F) / 100.0F;
}

// Projects the corners to the screen and takes the box around them, so a rotated element reports
// its enclosing box. The size is rounded from the exact extremes: with edges at 0.004 and 10.008,
// x is 0 and width 10, although the right edge alone would round to 10.01.
nlohmann::ordered_json ScreenRect(const Ui::RectTransform& rect) {
    Ui::Canvas* canvas = Ui::Canvas::Of(rect.GetGameObject());
    const Ui::Camera* camera = canvas != nullptr ? canvas->RootCanvas().EventCamera() : nullptr;
    // Inverted infinities let the first corner set all four bounds.
    float minX = INFINITY;
    float minY = INFINITY;
    float maxX = -INFINITY;
    float maxY = -INFINITY;
    for (const auto& corner : rect.GetWorldCorners()) {
        const auto p = Ui::RectTransformUtility::WorldToScreenPoint(camera, corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {{"x", Round2(minX)},
            {"y", Round2(minY)},
            {"width", Round2(maxX - minX)},
            {"height", Round2(maxY - minY)}};
}

}  // namespace

std::string TreeDump::ToJson() {
    // An explicit array prints as [] when nothing is found; a default-constructed value would
    // print as null.
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (auto* object : Engine::Object::FindObjectsOfType<Engine::GameObject>(false)) {
        nlohmann::ordered_json entry;
        entry["path"] = Ui::UiPath::Of(*object);
        entry["name"] = object->Name();
        entry["active"] = object->ActiveInHierarchy();
        if (const auto* rect = dynamic_cast<const Ui::RectTransform*>(&object->GetTransform())) {
            entry["rect"] = ScreenRect(*rect);
        }
        // An input field takes precedence over a text on the same object, and a disabled text
        // yields no key.
        if (const auto* field = object->GetComponent<Ui::InputField>()) {
            entry["text"] = field->GetText();  // what was typed, without the caret its label shows
        } else if (const auto* text = object->GetComponent<Ui::Text>(); text != nullptr && text->Enabled()) {
            entry["text"] = text->PlainText();
        }
        if (const auto* selectable = object->GetComponent<Ui::Selectable>(); selectable != nullptr) {
            entry["interactable"] = selectable->IsInteractable();
        }
        if (const auto* dropdown = object->GetComponent<Ui::Dropdown>(); dropdown != nullptr) {
            nlohmann::ordered_json options = nlohmann::ordered_json::array();
            for (const auto& option : dropdown->Options()) {
                options.push_back(option.text);
            }
            // The JSON library turns a brace list of pairs that start with strings into an object,
            // not a nested array.
            entry["dropdown"] = {{"value", dropdown->Value()}, {"options", std::move(options)}};
        }
        if (const auto* animator = object->GetComponent<Engine::Animator>(); animator != nullptr) {
            nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
            for (const auto& parameter : animator->Parameters()) {
                switch (parameter.type) {
                    case Engine::Animator::ParameterType::Float:
                        parameters[parameter.name] = parameter.value;
                        break;
                    case Engine::Animator::ParameterType::Int:
                        // The cast makes this a JSON integer.
                        parameters[parameter.name] = static_cast<int64_t>(parameter.value);
                        break;
                    default:
                        // Every type other than Float and Int is written as true or false.
                        parameters[parameter.name] = parameter.value != 0;
                        break;
                }
            }
            entry["animator"] = {{"state", animator->CurrentState()}, {"parameters", std::move(parameters)}};
        }
        objects.push_back(std::move(entry));
    }
    nlohmann::ordered_json document;
    document["frame"] = Engine::Time::FrameCount();
    document["objects"] = std::move(objects);
    // With its default error handling dump throws on a string that is not valid UTF-8, so names
    // and texts must be valid.
    return document.dump(2);
}

}  // namespace Platform::Automation
