/*
 * Answers each request with one that has already failed.
 */
#include "engine/render/AsyncGpuReadback.h"

namespace engine {

AsyncGpuReadbackRequest AsyncGpuReadback::Request(RenderTexture*) { return AsyncGpuReadbackRequest{}; }

}  // namespace engine
