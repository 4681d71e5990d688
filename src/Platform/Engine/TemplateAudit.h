#pragma once

#include <string>
#include <vector>

namespace Platform::Engine {

class GameObject;

// What a check over the game's templates needs to know of them.
namespace TemplateAudit {

// Every path a template is registered under, in order.
[[nodiscard]] std::vector<std::string> RegisteredPaths();

// The wired references of the components below `root` (itself included) that lead out of it: to an object
// outside the tree or to one destroyed. A copy of the tree would keep them pointing there. One line each:
// "<component type> on '<object path>'".
[[nodiscard]] std::vector<std::string> ReferencesLeaving(const GameObject& root);

}  // namespace TemplateAudit

}  // namespace Platform::Engine
