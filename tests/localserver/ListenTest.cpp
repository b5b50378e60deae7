// The address that ozm-server is told to listen on: a player who gives a wrong one learns what is wrong.

#include <gmock/gmock.h>

#include "localserver/core/HttpServer.hpp"

namespace ozm::local {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string refusalOf(const std::string& address, int port = 0) {
    try {
        HttpServer server(address, port);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(Listen, EachWrongAddressIsToldForWhatItIs) {
    const struct {
        const char* address;
        const char* said;
    } wrong[] = {
        {"localhost", "not a numeric address"},
        {"127.0.0.1:8650", "not a numeric address"},
        // Documentation's range: never an address of this computer, and nothing is sent to it.
        {"198.51.100.7", "not an address of this computer"},
        // What `ip -brief address` shows beside every other address, and cannot be listened on alone.
        {"fe80::1", "fe80::1"},
        {"::ffff:127.0.0.1", "::ffff:127.0.0.1"},
    };
    for (const auto& [address, said] : wrong) {
        const std::string refusal = refusalOf(address);
        EXPECT_THAT(refusal, HasSubstr(said)) << address;
        EXPECT_THAT(refusal, Not(HasSubstr("Port"))) << address;
    }
}

TEST(Listen, APortInUseIsToldAsSuch) {
    const HttpServer first("127.0.0.1", 0);
    EXPECT_THAT(refusalOf("127.0.0.1", first.port()), HasSubstr("in use"));
    EXPECT_EQ(refusalOf("::1"), "");
}

}  // namespace
}  // namespace ozm::local
