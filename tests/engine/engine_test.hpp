#pragma once

#include "engine/scene/scene.hpp"
#include "support/engine/play_test.hpp"

namespace quorvane {

inline void UseTestScenes() {
    Scene::SetFolder(QUORVANE_TESTS_FOLDER "/engine/scenes");
}

/// Plays with the scenes and styles of this folder.
class EngineTest : public PlayTest {
protected:
    void SetUp() override { Boot(); }
    void Boot() override { UseTestScenes(); }
};

}  // namespace quorvane
