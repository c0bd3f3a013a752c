/*
 * Looks up a draw function by the material's shader name and runs it on the chosen render target.
 */
#include "engine/assets/Graphics.h"

#include <map>

#include "engine/assets/SlotLayerShader.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

// A function-local static, so the built-in shader is present before the first lookup or
// registration.
std::map<std::string, Graphics::FullTargetShader>& Shaders() {
    static std::map<std::string, Graphics::FullTargetShader> shaders{
        {SlotLayerShader::kName, [](const Material& m) { return SlotLayerShader::Draw(m); }},
    };
    return shaders;
}

}  // namespace

bool Graphics::Blit(RenderTexture* target, const Material& material) {
    if (!RenderDevice::IsAttached()) return false;
    const auto it = Shaders().find(material.shaderName());
    // Checked before the target is pushed, so an unknown or empty shader leaves the target stack
    // alone.
    if (it == Shaders().end() || !it->second) return false;
    if (!target) return it->second(material);
    RenderDevice::PushRenderTarget(target);
    const bool drawn = it->second(material);
    // Runs whether or not the draw succeeded, keeping push and pop paired.
    RenderDevice::PopRenderTarget();
    return drawn;
}

void Graphics::RegisterShader(const std::string& shaderName, FullTargetShader shader) {
    Shaders()[shaderName] = std::move(shader);
}

bool Graphics::HasShader(const std::string& shaderName) { return Shaders().count(shaderName) > 0; }

}  // namespace engine
