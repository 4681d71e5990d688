/*
 * Turns the JSON content file into three lists of strings and copies them into the scene's
 * Tutorial. Load reads the file and hands it to Parse, and ApplyTo then resolves the control paths
 * against the canvas.
 */
#include "Quillmoor/Gameplay/PromptTutorial/LegacyTutorialSceneData.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/Gameplay/PromptTutorial/Tutorial.h"
#include "Quillmoor/Utilities/StreamingAssetsUtility.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

namespace {

// A missing key gives an empty list, but a wrong type throws, and Parse catches it.
std::vector<std::string> Texts(const nlohmann::ordered_json& document, const char* key) {
    std::vector<std::string> texts;
    const auto found = document.find(key);
    if (found == document.end()) {
        return texts;
    }
    if (!found->is_array()) {
        throw std::invalid_argument(std::string(key) + " is not a list");
    }
    for (const auto& entry : *found) {
        if (!entry.is_string()) {
            throw std::invalid_argument(std::string(key) + " holds something other than text");
        }
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

}  // namespace

// Reading is all or nothing: with "ForceSpawns": ["A", 1] the number throws, and the tutorialTexts
// already read are dropped too.
LegacyTutorialSceneData LegacyTutorialSceneData::Parse(std::string_view json) {
    try {
        const auto document = nlohmann::ordered_json::parse(json);
        if (!document.is_object()) {
            throw std::invalid_argument("the document is not an object");
        }
        LegacyTutorialSceneData data;
        data.tutorialTexts = Texts(document, "tutorialTexts");
        data.ForceSpawns = Texts(document, "ForceSpawns");
        data.disableTransforms = Texts(document, "disableTransforms");
        return data;
    } catch (const std::exception& error) {
        TWDebug::LogError(std::string("The legacy tutorial's data cannot be read: ") + error.what());
        return {};
    }
}

LegacyTutorialSceneData LegacyTutorialSceneData::Load() {
    try {
        // Parse handles its own errors, so the catch below is for a file that cannot be loaded.
        return Parse(Utilities::StreamingAssetsUtility::LoadTextFile(ContentPath));
    } catch (const std::exception& error) {
        TWDebug::LogError(std::string("The legacy tutorial's data cannot be read: ") + error.what());
        return {};
    }
}

void LegacyTutorialSceneData::ApplyTo(Tutorial& tutorial, Platform::Engine::Transform& canvas) const {
    tutorial.tutorialTexts = tutorialTexts;
    tutorial.ForceSpawns = ForceSpawns;
    // Clearing first lets a second call replace the entries instead of appending to them.
    tutorial.disableTransforms.clear();
    for (const auto& path : disableTransforms) {
        auto* found = canvas.Find(path);
        if (found == nullptr) {
            TWDebug::LogWarning("The legacy tutorial's control '" + path + "' is not in the scene.");
        }
        // Tutorial addresses these entries by number: if the second of three paths is missing, the
        // third must still be entry 2.
        tutorial.disableTransforms.emplace_back(found != nullptr ? &found->GetGameObject() : nullptr);
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
