#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "Platform/Dialogue/Value.h"
#include "Platform/Engine/Component.h"

namespace Platform::Dialogue {

// The script variables of a dialogue runner, kept for the life of the object. Names carry their "$".
class InMemoryVariableStorage : public Engine::Component {
public:
    void SetValue(const std::string& name, double number) { variables_[name] = number; }
    void SetValue(const std::string& name, int number) { variables_[name] = static_cast<double>(number); }
    void SetValue(const std::string& name, std::string text) { variables_[name] = std::move(text); }
    void SetValue(const std::string& name, const char* text) { variables_[name] = std::string(text); }
    void SetValue(const std::string& name, bool flag) { variables_[name] = flag; }
    void SetValue(const std::string& name, std::nullptr_t) { variables_[name] = nullptr; }
    void SetValue(const std::string& name, Value value) { variables_[name] = std::move(value); }

    // Nothing for a name never set.
    [[nodiscard]] std::optional<Value> TryGetValue(const std::string& name) const;
    [[nodiscard]] bool Contains(const std::string& name) const { return variables_.contains(name); }
    void Clear() { variables_.clear(); }

private:
    std::map<std::string, Value> variables_;
};

}  // namespace Platform::Dialogue
