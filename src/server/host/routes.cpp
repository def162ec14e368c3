/*
 * Turns one whole request into one answer, handed to `done`. Answer refuses encoded bodies first,
 * then works out the client's address, which both the API and the form route pass to the back end,
 * and picks the route by method and path. The form route answers before Answer returns, while the
 * API route leaves its answer to a callback that the back end is given.
 */
#include "server/host/routes.hpp"

#include <fmt/format.h>

#include "protocol/http_endpoint.hpp"
#include "server/backend.hpp"
#include "server/host/http_host.hpp"
#include "server/host/web_form.hpp"
#include "server/services/client_address.hpp"

namespace quorvane::server {
namespace {

namespace http = boost::beast::http;

constexpr std::size_t MaxFormBytes = 8192;
constexpr std::string_view FormType = "application/x-www-form-urlencoded";
/// What a proxy in front of the server adds. Only a trusted proxy is believed.
constexpr std::string_view ForwardedHeader = "X-Forwarded-For";

/// The values of every such header, joined as one.
std::string Joined(const HttpRequest& request, std::string_view name) {
    std::string joined;
    for (auto [field, end] = request.equal_range(name); field != end; ++field) {
        // A separator goes in only once there is text before it: "a" and "b, c" give "a, b, c".
        joined += joined.empty() ? "" : ", ";
        joined += field->value();
    }
    return joined;
}

http::status RecordForm(Backend& backend, const HttpRequest& request, const std::string& client) {
    // Only the start is compared, so parameters such as "; charset=utf-8" may follow the type.
    const bool isForm = request[http::field::content_type].substr(0, FormType.size()) == FormType;
    // The size is checked before decoding. A wrong type, a body over the limit and a broken escape
    // all end as null, and so as the same 400.
    const auto fields = isForm && request.body().size() <= MaxFormBytes
                            ? DecodeForm(request.body())
                            : std::optional<std::multimap<std::string, std::string>>();
    if (!fields || fields->empty()) {
        return http::status::bad_request;
    }
    std::string text;
    // A multimap runs in order of names, not as sent: "b=2&a=1" is recorded as "a: 1", then "b:
    // 2". Equal names keep the order they came in.
    for (const auto& [name, value] : *fields) {
        text += fmt::format("{}: {}\n", name, value);
    }
    switch (backend.RecordWebForm(text, client)) {
        case Backend::FormOutcome::Stored:
            return http::status::no_content;
        case Backend::FormOutcome::TooMany:
            return http::status::too_many_requests;
        case Backend::FormOutcome::Failed:
            // Shares the 503 below the switch.
            break;
    }
    return http::status::service_unavailable;
}

}  // namespace

HttpResponse TextAnswer(http::status status, unsigned version, std::string_view text) {
    HttpResponse response(status, version);
    response.set(http::field::content_type, "text/plain");
    response.body() = text;
    // Sets Content-Length from the body, so it must come after the body is filled.
    response.prepare_payload();
    return response;
}

void Answer(Backend& backend, const HttpRequest& request, const std::string& peer, const Settings& proxies,
            const Done& done) {
    // A compressed body could unpack to any size.
    if (request.count(http::field::content_encoding) != 0) {
        done(TextAnswer(http::status::unsupported_media_type, request.version(), "Bodies are never compressed"));
        return;
    }
    const std::string client = ClientAddress(peer, Joined(request, ForwardedHeader), proxies);
    const std::string_view target = request.target();
    // Without a '?', find gives npos and substr keeps the whole target; "/a?b=1" gives "/a".
    const std::string_view path = target.substr(0, target.find('?'));
    if (request.method() == http::verb::post && path == ApiPath) {
        // The callback holds its own copies of `done` and the version, because it may run after
        // `request` is gone.
        backend.Handle(request.body(), client, [done, version = request.version()](std::string body) {
            // Answers are never compressed either: it would let a stranger spend the server's time.
            HttpResponse response(http::status::ok, version);
            response.set(http::field::content_type, "application/json");
            response.body() = std::move(body);
            response.prepare_payload();
            done(std::move(response));
        });
        return;
    }
    if (request.method() == http::verb::post && path == WebLogPath) {
        HttpResponse response(RecordForm(backend, request, client), request.version());
        // The body is empty here, and the stated length of zero tells a client that keeps the
        // connection where the answer ends.
        response.prepare_payload();
        done(std::move(response));
        return;
    }
    // A known path with another method, such as a GET of ApiPath, ends here too.
    done(TextAnswer(http::status::not_found, request.version(), "Not found"));
}

}  // namespace quorvane::server
