#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace Platform::Ui {
class Texture;
}

namespace Platform::Services::SocialNetwork {

// The answer of a graph request: a dictionary, a texture (pictures), or an error.
struct GraphResult {
    std::optional<nlohmann::json> resultDictionary;
    std::shared_ptr<const Ui::Texture> texture;
    std::string error;
};

}  // namespace Platform::Services::SocialNetwork
