#include "app/application.hpp"

#include "engine/frame_loop.hpp"
#include "engine/scene/scene.hpp"
#include "platform/profile.hpp"

namespace quorvane {

Application::Application(const GameOptions& options) {
    Profile::Open(options.profile);
    // TODO(backend): connect to options.server, or open the embedded back end.
    Scene::LoadNow("Login");
}

Application::~Application() {
    FrameLoop::Shutdown();
}

}  // namespace quorvane
