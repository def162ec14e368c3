/*
 * Encodes a lost request as an ordinary error, so that decoding it throws a BackendFailure like
 * any other.
 */
#include "protocol/transport.hpp"

#include "protocol/wire.hpp"

namespace quorvane {

std::string UnreachableAnswer(std::string details, std::string_view message) {
    return wire::EncodeError(
        {.code = BackendError::Code::Unreachable, .message = std::string(message), .details = std::move(details)});
}

}  // namespace quorvane
