/*
 * Checks how web addresses are judged and how a form is sent. Links go to a substitute opener that
 * notes them, addresses are only parsed, and the form travels to a real HTTP server on a loopback
 * port. The opener is static state, so its test resets it.
 */
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/device.hpp"
#include "platform/http.hpp"
#include "platform/url.hpp"
#include "support/log_watch.hpp"

namespace quorvane {
namespace {

TEST(Web, OnlyWebAddressesAreOpened) {
    const LogWatch log;
    std::vector<std::string> opened;
    Device::SetLinkOpener([&](const std::string& address) { opened.push_back(address); });
    for (const char* address :
         {"file:///etc/passwd", "--help", "http://", "https://a b", "https://me@host", "https://example.org/?a=1"}) {
        Device::OpenLink(address);
    }
    Device::SetLinkOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/?a=1"});
}

TEST(Web, LoopbackIsToldFromItsLookalikes) {
    for (const char* address : {"http://localhost:80/x", "http://127.0.0.2", "http://[::1]:9"}) {
        EXPECT_TRUE(Url::Parse(address)->IsLoopback()) << address;
    }
    for (const char* address : {"http://127.0.0.1.example.org", "http://localhost.example.org", "http://128.0.0.1"}) {
        EXPECT_FALSE(Url::Parse(address)->IsLoopback()) << address;
    }
}

TEST(Web, FormArrivesEncoded) {
    httplib::Server server;
    std::string received;
    server.Post("/log", [&](const httplib::Request& request, httplib::Response&) {
        received = request.get_param_value("chat");
    });
    // Binding before the thread starts makes the port number known here.
    const std::string origin = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread host{[&] { server.listen_after_bind(); }};

    EXPECT_TRUE(Http::PostForm(origin + "/log", {{"name", "x"}, {"chat", "a&b=c 각성"}}).Succeeded());
    EXPECT_FALSE(Http::PostForm(origin + "/elsewhere", {}).Succeeded());
    // Ends the listening loop; without it the jthread's destructor would wait for ever.
    server.stop();
    EXPECT_EQ(received, "a&b=c 각성");
}

}  // namespace
}  // namespace quorvane
