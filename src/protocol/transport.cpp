#include "protocol/transport.hpp"

#include "protocol/wire.hpp"

namespace quorvane {

std::string UnreachableAnswer(std::string details) {
    return wire::EncodeError({.code = BackendError::Code::Unreachable,
                              .message = std::string(BackendText::Unreachable),
                              .details = std::move(details)});
}

}  // namespace quorvane
