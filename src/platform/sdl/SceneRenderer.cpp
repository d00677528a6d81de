// The registered renderer factory.
#include "platform/sdl/SceneRenderer.h"

namespace {
// Built on the first call, so a factory may be registered during static initialisation, whatever
// order the files start in.
SceneRenderer::Factory& Slot() {
    static SceneRenderer::Factory factory;
    return factory;
}
}  // namespace

void SceneRenderer::Register(Factory factory) {
    Slot() = std::move(factory);
}

std::unique_ptr<SceneRenderer> SceneRenderer::Create(GlTextureCache& textures) {
    return Slot() ? Slot()(textures) : nullptr;
}
