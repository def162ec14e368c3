/*
 * Sends a form on a thread of its own and hands back a `Request` to poll or wait on. `PostForm`
 * starts `Send` and keeps a copy of each request until a later call finds it done. A refused
 * address, no answer and a status outside 200 to 299 all come out as false.
 */
#include "platform/http.hpp"

#include <httplib.h>

#include "platform/url.hpp"

namespace quorvane::Http {
namespace {

// Applies to connecting, reading and writing separately, so a request may take longer in all.
constexpr std::chrono::seconds Timeout{5};

bool Send(const std::string& address, const Form& form) {
    const auto url = Url::Parse(address);
    if (!url || (!url->secure && !url->IsLoopback())) {
        return false;
    }
    std::string body;
    for (const auto& [name, value] : form) {
        using httplib::detail::encode_query_param;
        // Encoding keeps a `&` inside a value from starting a new field: a=1 and b=x&y give
        // "a=1&b=x%26y".
        body += (body.empty() ? "" : "&") + encode_query_param(name) + "=" + encode_query_param(value);
    }
    httplib::Client client{url->origin};
    client.set_connection_timeout(Timeout);
    client.set_read_timeout(Timeout);
    client.set_write_timeout(Timeout);
    client.set_tcp_nodelay(true);
    const auto answer = client.Post(url->path, body, "application/x-www-form-urlencoded");
    return answer && answer->status / 100 == 2;
}

}  // namespace

bool Request::IsDone() const {
    return accepted_.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
}

Request PostForm(const std::string& address, Form form) {
    // Holding every request keeps a caller that drops its own from blocking until the answer comes.
    static std::vector<Request> underWay;
    std::erase_if(underWay, [](const Request& request) { return request.IsDone(); });
    return underWay.emplace_back(std::async(std::launch::async, Send, address, std::move(form)).share());
}

}  // namespace quorvane::Http
