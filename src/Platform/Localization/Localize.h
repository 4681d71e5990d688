#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Localization {

// Shows the translation of a term in the text on its own game object, in the current language, with its
// parameters filled in; it is localised again whenever it is enabled, its term changes or the language
// changes. A term without a translation shows the term key itself, with a warning.
class Localize : public Engine::Component {
public:
    Localize() = default;
    explicit Localize(std::string term) : term_(std::move(term)) {}
    Localize(const Localize&) = default;

    // Localises `text` (a text component) by `term` from now on.
    static Localize& AttachTo(Engine::Component& text, std::string_view term);

    [[nodiscard]] const std::string& Term() const { return term_; }
    void SetTerm(std::string term);

    // Writes the translation into the text. Without `force` nothing is done when neither the term nor
    // the language changed since the last time.
    void OnLocalize(bool force = false);

    // The language code the text was last localised in; empty before.
    [[nodiscard]] const std::string& LocalizedLanguage() const { return *lastLanguage_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
    Engine::RuntimeOnly<std::string> lastLanguage_;
    Engine::RuntimeOnly<std::string> lastTerm_;
    Engine::RuntimeOnly<bool> localizedOnce_;
};

}  // namespace Platform::Localization
