#include "backend/connection.hpp"

#include <stdexcept>

#include "engine/frame_loop.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::Connection {
namespace {

std::unique_ptr<BackendClient> client;
const ResetAtShutdown Reset{client};

}  // namespace

void Open(std::shared_ptr<Transport> transport) {
    client = std::make_unique<BackendClient>(std::move(transport));
    FrameLoop::AtFrameStart([] { client->Poll(); });
}

BackendClient& Client() {
    if (!client) {
        throw std::logic_error("the game is not connected to a back end");
    }
    return *client;
}

}  // namespace quorvane::Connection
