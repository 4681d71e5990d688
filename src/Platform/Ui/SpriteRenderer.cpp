/*
 * Keeps one shared list of the enabled sprite renderers: enabling appends, while disabling or
 * destruction removes.
 */
#include "Platform/Ui/SpriteRenderer.h"

#include <algorithm>

namespace Platform::Ui {
namespace {

std::vector<SpriteRenderer*>& Registered() {
    static std::vector<SpriteRenderer*> renderers;
    return renderers;
}

}  // namespace

SpriteRenderer::~SpriteRenderer() {
    // Destruction need not follow a disable, and the list holds raw pointers that would otherwise
    // dangle.
    std::erase(Registered(), this);
}

void SpriteRenderer::OnEnable() {
    auto& renderers = Registered();
    if (std::find(renderers.begin(), renderers.end(), this) == renderers.end()) {
        renderers.push_back(this);
    }
}

void SpriteRenderer::OnDisable() {
    std::erase(Registered(), this);
}

const std::vector<SpriteRenderer*>& SpriteRenderer::AllRenderers() {
    return Registered();
}

}  // namespace Platform::Ui
