/*
 * Tests HttpRequest and NetConnection against servers that run on the local machine for the length
 * of a test. The fixture registers its routes, starts serving and collects the outcome of remote
 * calls as text. Transfers are asynchronous: a test starts them, calls finishTransfers and only
 * then looks at what the callbacks have left. Some tests also set environment variables, which
 * belong to the whole process and stay set afterwards.
 */
#include "runtime/core/Strings.h"
#include "runtime/net/HttpRequest.h"
#include "runtime/net/NetConnection.h"
#include "runtime/time/Loop.h"
#include "support/FakeGateway.h"
#include "support/Folders.h"
#include "support/Serving.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace quarn {
namespace {

using httplib::Request;
using httplib::Response;
using test::finishTransfers;
using test::Serving;
using testing::ElementsAre;
using testing::HasSubstr;

HttpResponse fetch(HttpRequest::Options options)
{
    std::optional<HttpResponse> response;
    // The request is held in a local variable until the transfer is over, because letting go of it
    // would cancel the callback. If no answer came, value() throws and the test fails.
    const auto request = HttpRequest::start(std::move(options), [&](const HttpResponse& got) { response = got; });
    EXPECT_FALSE(response) << "answered synchronously";
    finishTransfers();
    return response.value();
}

/// Answers a call with its arguments, or with a fault when the method is "fail".
void echoGateway(const Request& request, Response& response)
{
    const amf::Message call = amf::decodePacket(request.body).messages.at(0);
    const auto answer = call.target == "fail" ? amf::Message::faultOf : amf::Message::resultOf;
    // With a wrong content type the body stays empty, so the caller gets no result and the mistake
    // shows in the test.
    if (request.get_header_value("Content-Type") == amf::ContentType)
        response.body = amf::encodePacket({amf::Version::Amf3, {}, {answer(call, call.body)}});
}

class Http : public testing::Test {
protected:
    Http()
    {
        m_server.Get("/cookie", [](const Request& request, Response& response) {
            response.set_header("Set-Cookie", "id=" + request.get_param_value("set"));
            response.body = request.get_header_value("Cookie");
        });
        m_server.Get("/long", [](const Request&, Response& response) { response.body.assign(100'000, 'x'); });
        m_server.Get("/away", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        m_server.Post("/gateway", echoGateway);
        m_server.Post("/page", [](const Request&, Response& response) { response.body = "<html>Sorry</html>"; });
        // Serving begins only after the routes are in place.
        m_serving.emplace(m_server);
    }
    // The observer set by a test refers to its local variables, so it must not outlast the test.
    ~Http() override { NetConnection::setObserver(nullptr); }

    std::string url(std::string_view path) const { return concat("http://127.0.0.1:", m_serving->port, path); }

    // Results and faults carry a prefix, while a transport error is stored as the bare sentence.
    // The callbacks write to the fixture, which has to outlive the transfer.
    NetConnection::Responder responder()
    {
        return {[this](const Value& result) { m_outcomes.push_back("result " + result.toJson()); },
                [this](const Value& fault) { m_outcomes.push_back("fault " + fault.toJson()); },
                [this](const std::string& error) { m_outcomes.push_back(error); }};
    }

    void callAndWait(std::string_view path, const std::string& method)
    {
        const auto connection = make<NetConnection>();
        connection->connect(url(path));
        connection->call(method, {1, "星"}, responder());
        // Waits while connection is still in scope, since the call depends on it.
        finishTransfers();
    }

    httplib::Server m_server;
    // Declared after the server, and so destroyed before it.
    std::optional<Serving> m_serving;
    std::vector<std::string> m_outcomes;
};

TEST_F(Http, CookiesAreKeptOnlyForThoseWhoAskAndLoopbackNeedsNoProxy)
{
    // A request sent through this proxy would fail, as nothing is expected to listen on port 1.
    // The two exceptions are emptied so that the direct route for loopback cannot come from the
    // environment.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "", 1);
    setenv("NO_PROXY", "", 1);
    // The server answers with the cookie it was sent. The second request neither sends id=a nor
    // stores id=b, so the third still sends the a of the first.
    EXPECT_EQ(fetch({.url = url("/cookie?set=a"), .useCookies = true}).error, "");
    EXPECT_EQ(fetch({.url = url("/cookie?set=b")}).body, "");
    EXPECT_EQ(fetch({.url = url("/cookie?set=c"), .useCookies = true}).body, "id=a");
}

TEST_F(Http, EveryFailureIsASentenceAndBringsNoBody)
{
    // The redirect is followed, and a body of exactly maxBytes is accepted. The first case below
    // allows one byte less and fails.
    EXPECT_EQ(fetch({.url = url("/away?to=/long"), .maxBytes = 100'000}).body.size(), 100'000);

    const std::pair<HttpRequest::Options, std::string> cases[] = {
        {{.url = url("/long"), .maxBytes = 99'999}, "过大"},
        {{.url = url("/missing")}, "404"},
        {{.url = "http://127.0.0.1:1/"}, "无法连接"},
        {{.url = "file:///etc/passwd"}, "地址无效"},
        {{.url = url("/away?to=file:///etc/passwd")}, "地址无效"},
        {{.url = url("/long").substr(7)}, "地址无效"},
        {{}, "地址无效"},
    };
    for (const auto& [options, error] : cases) {
        const HttpResponse response = fetch(options);
        EXPECT_THAT(response.error, HasSubstr(error)) << options.url;
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(Http, ACancelledRequestNeverCallsBackEvenWhenItHasFinished)
{
    int calls = 0;
    std::vector<Ref<HttpRequest>> requests;
    for (int i = 0; i < 3; ++i) {
        // Without an address each of the three fails, but still through its callback. The first to
        // run clears the list, releasing itself while it runs and the two others before their
        // turn, so only one call is counted.
        requests.push_back(HttpRequest::start({}, [&] {
            ++calls;
            requests.clear();
        }));
    }
    const auto cancelled = HttpRequest::start({.url = url("/long")}, [&] { ++calls; });
    // The callback of this one must stay silent as well, or calls would be 2.
    cancelled->cancel();
    finishTransfers();
    EXPECT_EQ(calls, 1);
}

TEST_F(Http, ASecureCallNeedsATrustedCertificateOfTheRightName)
{
    const test::TempDir folder;
    // Makes a self-signed certificate for the name localhost, which is not trusted until
    // SSL_CERT_FILE points to it.
    const std::string command = concat("cd '", folder.path(), "' && openssl req -x509 -newkey ed25519 -nodes",
                                       " -subj /CN=localhost -keyout key -out certificate 2>errors");
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string certificate = folder.path() + "/certificate";
    httplib::SSLServer server(certificate.c_str(), (folder.path() + "/key").c_str());
    ASSERT_TRUE(server.is_valid());
    server.Post("/gateway", echoGateway);
    const Serving serving(server);
    const auto callAt = [&](std::string_view host) {
        const auto connection = make<NetConnection>();
        connection->connect(concat("https://", host, ":", serving.port, "/gateway"));
        connection->call("echo", {"星"}, responder());
        finishTransfers();
    };

    // Three calls to one server: the certificate is first unknown, then trusted and matching, then
    // trusted but issued for a name other than 127.0.0.1. Only the second may give a result.
    callAt("localhost");
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    callAt("localhost");
    callAt("127.0.0.1");
    EXPECT_THAT(m_outcomes, ElementsAre(HasSubstr("安全连接"), R"(result ["星"])", HasSubstr("安全连接")));
}

TEST_F(Http, ARemoteCallEndsInAResultAFaultOrAnErrorUnlessItIsAbandoned)
{
    std::vector<std::string> observed;
    NetConnection::setObserver([&](const std::string& method, const Value::Items&) { observed.push_back(method); });
    callAndWait("/gateway", "echo");
    callAndWait("/gateway", "fail");
    callAndWait("/page", "echo");

    const auto connection = make<NetConnection>();
    connection->connect(url("/gateway"));
    connection->call("abandoned", {}, responder());
    // Closed before the transfer can finish, so none of the three callbacks runs. The observer has
    // already seen the method, which is why it lists four calls and the outcomes only three.
    connection->close();
    finishTransfers();

    EXPECT_THAT(m_outcomes, ElementsAre(R"(result [1,"星"])", R"(fault [1,"星"])", HasSubstr("无法识别")));
    EXPECT_THAT(observed, ElementsAre("echo", "fail", "echo", "abandoned"));
}

TEST_F(Http, TheFakeGatewayAltersOneMethodAndPassesOthersOn)
{
    test::FakeGateway gateway;
    // The name has to match the whole part after the dot: service.echo gains the 2, while
    // service.reecho, which merely ends in echo, passes unchanged.
    gateway.alter("echo", [](Value result) { return result.push(2); });
    callAndWait("/gateway", "service.echo");
    callAndWait("/gateway", "service.reecho");
    EXPECT_THAT(m_outcomes, ElementsAre(R"(result [1,"星",2])", R"(result [1,"星"])"));
}

} // namespace
} // namespace quarn
