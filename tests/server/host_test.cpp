#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/socket.h>

#include "protocol/blocking_client.hpp"
#include "protocol/http_endpoint.hpp"
#include "server/host/http_host.hpp"
#include "support/log_watch.hpp"
#include "support/server/certificate.hpp"
#include "support/server/test_backend.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane::server {
namespace {

using namespace std::chrono_literals;

class Host : public ::testing::Test {
protected:
    /// A host that does not answer, and one whose certificate is not trusted, say so.
    static bool Answers(const std::shared_ptr<Endpoint>& endpoint,
                        BackendError::Code otherwise = BackendError::Code::Unreachable) {
        try {
            BlockingClient(endpoint).Ask(request::Ping{});
            return true;
        } catch (const BackendFailure& failure) {
            EXPECT_EQ(failure.Error().code, otherwise) << failure.what();
            EXPECT_THAT(failure.what(), ::testing::HasSubstr(otherwise == BackendError::Code::Unreachable
                                                                 ? "does not answer"
                                                                 : "is not trusted. To trust a server's own "
                                                                   "certificate, start the game with "
                                                                   "SSL_CERT_FILE=chain.pem"));
            return false;
        }
    }

    /// Starts a request and goes on sending `piece`, at most `times` times. True when the host hangs up before that.
    static bool HangsUpOn(int port, const std::string& start, const std::string& piece, int times,
                          std::chrono::milliseconds pause) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        send(socket, start.data(), start.size(), MSG_NOSIGNAL);
        for (; times > 0 && send(socket, piece.data(), piece.size(), MSG_NOSIGNAL) > 0; --times) {
            std::this_thread::sleep_for(pause);
        }
        close(socket);
        return times > 0;
    }

    LogWatch log;
    TemporaryFolder folder;
    Backend backend{TestOptions()};
};

TEST_F(Host, TheClientTrustsOnlyAVouchedCertificateForTheRightAddress) {
    const HttpHost host(backend, WriteCertificate(folder.Path()));
    EXPECT_TRUE(Answers(ConnectTo(host.Url(), CertificateIn(folder.Path()))));
    EXPECT_FALSE(Answers(ConnectTo(host.Url()), BackendError::Code::UntrustedServer));
    setenv("SSL_CERT_FILE", CertificateIn(folder.Path()).c_str(), 1);
    EXPECT_TRUE(Answers(ConnectTo(host.Url())));
    unsetenv("SSL_CERT_FILE");

    const HttpHost impostor(backend, WriteCertificate(folder.Path(), "192.0.2.1"));
    EXPECT_FALSE(Answers(ConnectTo(impostor.Url(), CertificateIn(folder.Path())), BackendError::Code::UntrustedServer));
}

TEST_F(Host, AClientCarriesOnWhenTheHostComesBack) {
    for (HttpHost::Options options : {HttpHost::Options{}, WriteCertificate(folder.Path())}) {
        std::optional<HttpHost> host(std::in_place, backend, options);
        options.port = host->Port();
        EXPECT_THROW(HttpHost(backend, options), std::runtime_error);
        const auto endpoint = ConnectTo(host->Url(), options.certificate);
        EXPECT_TRUE(Answers(endpoint));

        host.reset();
        host.emplace(backend, options);
        EXPECT_TRUE(Answers(endpoint));
        host.reset();
        EXPECT_FALSE(Answers(endpoint));
    }
}

TEST_F(Host, RequestsAreCappedInSizeAndTime) {
    const std::string start = "POST /api HTTP/1.1\r\n";
    const std::string block(4096, 'x');
    const HttpHost patient(backend, {.requestTimeout = 10min});
    EXPECT_TRUE(HangsUpOn(patient.Port(), start + "Header: ", block, 20'000, 0ms));
    EXPECT_TRUE(HangsUpOn(patient.Port(), start + "Transfer-Encoding: chunked\r\n\r\n", "1000\r\n" + block + "\r\n",
                          20'000, 0ms));
    EXPECT_TRUE(Answers(ConnectTo(patient.Url())));

    const HttpHost hasty(backend, {.requestTimeout = 200ms});
    EXPECT_TRUE(HangsUpOn(hasty.Port(), start + "Header: ", "x", 500, 10ms));
}

TEST_F(Host, WebLogFormsAreStored) {
    const HttpHost host(backend, {});
    httplib::Client browser(host.Url());
    EXPECT_EQ(browser.Post("/weblog", httplib::Params{{"name", "가나다"}, {"chat", "New Player"}})->status, 204);
    EXPECT_EQ(browser.Post("/weblog", "no form", "text/plain")->status, 400);
    backend.WithWorld([](const World& world) {
        const auto rows = world.database.Run("SELECT text FROM logs WHERE kind = 'web'");
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].Text(0), "chat: New Player\nname: 가나다\n");
    });
}

}  // namespace
}  // namespace quorvane::server
