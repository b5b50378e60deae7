#pragma once

#include <gmock/gmock.h>

#include "harness/LogRecord.hpp"
#include "server/Client.hpp"

namespace ozm {

/// A client that is logged in as club 7, whose posts the test answers by hand.
class ScriptedServer : public testing::Test, public Client {
protected:
    static constexpr std::string_view kLoginKey =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+-";
    static constexpr int kDailyCount = 3;

    struct Post {
        std::string script;
        HttpForm form;
        std::shared_ptr<HttpRequest> request;
    };

    ScriptedServer();
    ~ScriptedServer() override;

    /// Answers the latest post with this text, and lets the client take it.
    void answerText(std::string body, HttpResult result = HttpResult::Success);
    /// `records` are further members of the JSON object.
    void answer(eOzmMessage message, int code = 0, const std::string& records = "", int param = 0);
    void logIn(int clubID, int newVersion = 0);

    /// The names of the messages posted since the last call.
    std::vector<std::string> takePosted();
    const Post& lastPost() const;
    /// The deciphered "Data" of the latest post.
    std::string lastData() const;

    /// A JSON member with a club record.
    static std::string clubInfo(int clubID, int gp);
    /// A JSON member with the cards of a full squad.
    static std::string fullSquad();

    LogRecord log;

private:
    class Http;

    explicit ScriptedServer(std::shared_ptr<Http> http);

    std::shared_ptr<Http> m_http;
    std::size_t m_taken = 0;
};

}  // namespace ozm
