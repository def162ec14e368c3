/*
 * Brings the game up in a window and takes it down again. `PlayInWindow` opens the profile, places
 * the window where the preferences say, then constructs an `Application`, which connects to a back
 * end and loads the Login scene. `FrameLoop::Run` holds control until the window closes, after
 * which its place is stored for the next run.
 */
#include "app/application.hpp"

#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "backend/account/background_checker.hpp"
#include "backend/account/quit.hpp"
#include "backend/connection.hpp"
#include "backend/machine_texts.hpp"
#include "engine/frame_loop.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/canvas.hpp"
#include "engine/scene/scene.hpp"
#include "engine/window/window.hpp"
#include "platform/device.hpp"
#include "platform/preferences.hpp"
#include "platform/profile.hpp"
#include "protocol/http_endpoint.hpp"
#include "protocol/threaded_transport.hpp"
#include "server/backend.hpp"
#include "server/services/services.hpp"

namespace quorvane {
namespace {

/// "x y width height" of the game's window as it last closed.
constexpr std::string_view WindowPlaceKey = "WindowPlace";

// Gives a place only when four numbers can be read in a row: "100 80 1280 720" fills all four
// fields, while "100 80 1280" fails at the height and leaves the placement to `Window`.
std::optional<PixelPlace> RememberedPlace() {
    PixelPlace place;
    std::istringstream words{Preferences::GetString(WindowPlaceKey)};
    if (words >> place.x >> place.y >> place.width >> place.height) {
        return place;
    }
    return std::nullopt;
}

std::shared_ptr<Transport> OpenProfileAndConnect(const GameOptions& options) {
    Profile::Open(options.profile);
    if (options.server.empty()) {
        std::shared_ptr<server::Backend> backend = server::OpenEmbedded(Profile::Folder(), options.developersBuild);
        // Has to come before the move below, which empties `backend`.
        WitnessProfileSecrets(backend);
        return std::make_shared<ThreadedTransport>(std::move(backend));
    }
    return std::make_shared<ThreadedTransport>(ConnectTo(options.server));
}

}  // namespace

Application::Application(const GameOptions& options) : Application(OpenProfileAndConnect(options)) {}

Application::Application(std::shared_ptr<Transport> transport) {
    Connection::Open(std::move(transport));
    BackgroundChecker::Start();
    FrameLoop::OnClose(Quit::ReleaseDevice);
    Scene::LoadNow("Login");
}

Application::~Application() {
    FrameLoop::Shutdown();
}

void WitnessProfileSecrets(const std::shared_ptr<server::Backend>& backend) {
    // The weak pointer keeps this callback from prolonging the back end's life; once the back end
    // is gone, `lock` gives null and the answer is false.
    Device::SetSecretWitness([weak = std::weak_ptr(backend)](std::string_view file) {
        const std::shared_ptr<server::Backend> held = weak.lock();
        return held && held->MadeAccountForSecretOf(file == Device::DeviceIdFile ? server::CustomIdLogin
                                                                                 : server::GameServicesLogin);
    });
}

int RefuseStart(std::string_view program, const std::exception& reason) {
    fmt::print(stderr, "{}: {}\n", program, reason.what());
    Window::ShowError(MachineTexts::Get(MachineTexts::Text::CannotStart), reason.what());
    return EXIT_FAILURE;
}

void PlayInWindow(const char* title, const GameOptions& options, const std::function<void()>& onStart) {
    // The window opens where the profile remembers it.
    Profile::Open(options.profile);
    Window window{title, RememberedPlace()};
    window.SetIcon(Sprite::Load("emblem/crystal"));
    Canvas::SetScreenSize(window.Size());
    // Declared after `window` and so destroyed before it: `FrameLoop::Shutdown` runs while the
    // window still exists.
    const Application application{options};
    if (onStart) {
        onStart();
    }
    FrameLoop::Run(window);
    // Reached only when the loop returns normally; an exception leaves the stored place as it was.
    const PixelPlace place = window.WindowedPlace();
    Preferences::SetString(WindowPlaceKey, fmt::format("{} {} {} {}", place.x, place.y, place.width, place.height));
}

}  // namespace quorvane
