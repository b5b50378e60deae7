/*
 * Checks that serverBaseUrl() turns a typed address into one uniform base URL, or returns nothing
 * when no server can be made out.
 */
#include <gmock/gmock.h>

#include "server/ServerAddress.hpp"

namespace ozm {
namespace {

TEST(ServerAddresses, TakeWhatAPersonTypes) {
    // A missing scheme becomes http, spaces around the address go, and the path is added only
    // where it is absent, so it does not appear twice.
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8650", "http://127.0.0.1:8650/TQRX/"},
        {"127.0.0.1:8650", "http://127.0.0.1:8650/TQRX/"},
        {"http://127.0.0.1:8650/", "http://127.0.0.1:8650/TQRX/"},
        {"http://127.0.0.1:8650/TQRX", "http://127.0.0.1:8650/TQRX/"},
        {" HTTPS://game.example.org/TQRX/ ", "https://game.example.org/TQRX/"},
        {"http://[::1]:8650", "http://[::1]:8650/TQRX/"},
        {"localhost", "http://localhost/TQRX/"},
    };
    for (const auto& [typed, url] : cases) EXPECT_EQ(serverBaseUrl(typed), url) << typed;
}

TEST(ServerAddresses, RefuseWhatNamesNoServer) {
    // 99999 lies above 65535, the highest port.
    for (const char* typed : {"", "ftp://127.0.0.1:8650", "http://", "http://:8650", "127.0.0.1:99999",
                              "127.0.0.1:port", "my server:8650", "http://user@host/"}) {
        EXPECT_EQ(serverBaseUrl(typed), std::nullopt) << typed;
    }
}

}  // namespace
}  // namespace ozm
