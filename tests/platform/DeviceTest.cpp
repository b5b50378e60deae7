/*
 * Checks how the program meets the outside world: web requests, its data folder and addresses
 * handed to the system. The HTTP tests talk to a server on a thread of their own, and requests
 * make progress towards their result while the client is asked to finish them.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <unistd.h>

#include <thread>

#include "platform/device/Application.hpp"
#include "platform/device/DataFolder.hpp"
#include "platform/device/HttpClient.hpp"

namespace ozm {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        using Request = const httplib::Request&;
        using Response = httplib::Response&;
        server.Post("/echo", [](Request in, Response out) {
            out.set_content(in.get_param_value("a b"), "text/plain");
        });
        server.Get("/page",
                   [](Request, Response out) { out.set_content(std::string(100, 'x'), "text/html"); });
        server.Get("/moved", [](Request, Response out) { out.set_redirect("/page"); });
        server.Get("/to-file", [](Request, Response out) { out.set_redirect("file:///etc/hostname"); });
        // Binding comes before the thread starts, so the port is known here. Waiting until the
        // server runs keeps the destructor's stop() from coming too early to have an effect.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    // The thread member joins after this body, and listening ends only through stop(); without it
    // the join would wait forever.
    ~HttpClientTest() override { server.stop(); }

    // A request may not be done straight after it was made, even when its address is hopeless. The
    // copy returned outlives the request itself.
    HttpRequest answer(const HttpRequestPtr& request) {
        EXPECT_FALSE(request->isDone());
        EXPECT_TRUE(client.finishAll(60s));
        return *request;
    }

    httplib::Server server;
    std::jthread thread;
    std::string base;
    CurlHttpClient client;
};

TEST_F(HttpClientTest, AFormArrivesAsItWasWritten) {
    // Unescaped, the plus would arrive as a space and the ampersand would split the value.
    const std::string awkward = "1+1=2 & 축구/%20\n";
    const HttpRequest request = answer(client.post(base + "/echo", {{"first", ""}, {"a b", awkward}}));
    EXPECT_TRUE(request.succeeded());
    EXPECT_EQ(request.body, awkward);
}

TEST_F(HttpClientTest, DownloadsFollowRedirectionsWithinTheirLimits) {
    const HttpRequest moved = answer(client.get(base + "/moved", 100));
    EXPECT_EQ(moved.body.size(), 100);
    EXPECT_EQ(moved.url, base + "/page");

    EXPECT_EQ(answer(client.get(base + "/missing", 100)).result, HttpResult::ProtocolError);
    // The page has 100 bytes: a limit of 100 lets it through, 99 fails it.
    EXPECT_EQ(answer(client.get(base + "/page", 99)).result, HttpResult::ConnectionError);
    for (const std::string& url :
         std::vector<std::string>{base + "/to-file", "file:///etc/hostname", "http://127.0.0.1:1/", ""}) {
        EXPECT_EQ(answer(client.get(url, 1000)).result, HttpResult::ConnectionError) << url;
    }
}

TEST_F(HttpClientTest, DroppingARequestCancelsIt) {
    // The returned pointer is dropped at once, so nothing is left to finish and a wait of zero
    // succeeds.
    client.get(base + "/page", 100);
    EXPECT_TRUE(client.finishAll(0s));
}

TEST(DataFolder, IsRefusedWhileInUseOrWhenItCannotBeWritten) {
    const auto path = std::filesystem::temp_directory_path() / ("ozm-data-" + std::to_string(getpid()));
    {
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
    }
    EXPECT_NO_THROW(DataFolder again(path));
    // /dev/null is no folder, so nothing can be created below it, whatever the user's rights.
    EXPECT_THAT([] { DataFolder folder("/dev/null/data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));
    std::filesystem::remove_all(path);
}

TEST(Application, OpensOnlyWebPagesAndMails) {
    std::vector<std::string> opened;
    Application application([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    // Of these six only the first two are passed on, the first with its space escaped.
    for (const char* address : {"https://example.com/a b", "mailto:help@example.com", "file:///bin/sh",
                                "--help", "http://a\nb", ""}) {
        application.openAddress(address);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.com/a%20b", "mailto:help@example.com"));
}

}  // namespace
}  // namespace ozm
