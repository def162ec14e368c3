/*
 * Holds the untemplated half of the JSON coding: checks, parsing, dumping and the unpacking of
 * answers. Bad input becomes a BackendFailure here, so callers do not meet the JSON library's own
 * parse and UTF-8 exceptions.
 */
#include "protocol/wire.hpp"

#include <fmt/format.h>

namespace quorvane::wire {

void Expect(bool valid, std::string_view field) {
    if (!valid) {
        throw BackendFailure(BackendError::Code::BadRequest, fmt::format("Missing or invalid value: {}", field));
    }
}

// The shared null makes a missing member read like an explicit null: an optional stays empty, and
// a required value fails in Expect.
const Json& Member(const Json& object, std::string_view name) {
    static const Json Absent;
    const auto found = object.find(name);
    return found == object.end() ? Absent : *found;
}

Json Parse(std::string_view text) {
    // The parser's own message quotes the input, which may hold a password.
    Json json = Json::parse(text, nullptr, false);
    // With exceptions turned off, malformed text parses to a discarded value, which is no object
    // either. Valid JSON such as [1] fails here too.
    if (!json.is_object()) {
        throw BackendFailure(BackendError::Code::BadRequest, "The message is not a JSON object in UTF-8");
    }
    return json;
}

std::string Dump(const Json& json) {
    try {
        return json.dump();
    } catch (const Json::type_error&) {
        throw BackendFailure(BackendError::Code::BadRequest, "A text is not valid UTF-8");
    }
}

std::string EncodeError(const BackendError& error) {
    return Dump({{"error", Write(error)}});
}

Json ResultOf(std::string_view answer) {
    Json json = Parse(answer);
    if (const auto error = Read<std::optional<BackendError>>(Member(json, "error"), "error")) {
        throw BackendFailure(error->code, error->message, error->details);
    }
    // A missing "result" becomes null here, and the strict Read then decides whether the type
    // allows that.
    return std::move(json["result"]);
}

}  // namespace quorvane::wire
