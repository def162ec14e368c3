#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/settings.hpp"

namespace quorvane::server {

class Backend;

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;
using HttpResponse = boost::beast::http::response<boost::beast::http::string_body>;

/// Takes the answer to a request, on the thread that has it.
using Done = std::function<void(HttpResponse)>;

/// Carries out a request that has arrived whole. It may wait for the database, so it belongs on a request thread. The
/// answer goes to `done`, before this returns or later from a thread that checks a password; `request` need not last
/// that long. `peer` is the address of the machine at the other end of the connection; the player's is that, or the
/// one that a proxy of `proxies.trustedProxies` names.
void Answer(Backend& backend, const HttpRequest& request, const std::string& peer, const Settings& proxies,
            const Done& done);

/// An answer with a line of text, for errors.
HttpResponse TextAnswer(boost::beast::http::status status, unsigned version, std::string_view text);

}  // namespace quorvane::server
