#include "backend/connection.hpp"

#include <stdexcept>

#include "backend/gateway.hpp"
#include "backend/machine_texts.hpp"
#include "engine/frame_loop.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::Connection {
namespace {

std::unique_ptr<BackendClient> client;
const ResetAtShutdown Reset{client};

}  // namespace

void Open(std::shared_ptr<Transport> transport) {
    client = std::make_unique<BackendClient>(std::move(transport));
    // Whatever was asked, a session that has lost its account can only end.
    client->OnDeviceTaken([] { Calculator::LoadForceQuitPanel(MachineTexts::Get(MachineTexts::Text::DeviceTaken)); });
    FrameLoop::AtFrameStart([] { client->Poll(); });
}

BackendClient& Client() {
    if (!client) {
        throw std::logic_error("the game is not connected to a back end");
    }
    return *client;
}

}  // namespace quorvane::Connection
