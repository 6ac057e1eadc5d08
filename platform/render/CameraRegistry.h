#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"

namespace platform {

class Camera;

/// The running cameras of an engine, in the order they started running, so that the main
/// camera is found without walking the scenes.
class CameraRegistry final : public EngineSystem {
public:
    explicit CameraRegistry(Engine&) {}

    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(cameras_, &camera); }
    const std::vector<Camera*>& cameras() const { return cameras_; }

private:
    std::vector<Camera*> cameras_;
};

}  // namespace platform
