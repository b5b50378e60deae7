/*
 * Checks how the game behaves while the server is slow, first with the loading overlay alone and
 * then with a whole request. For the second, SlowLine stands between the game and the real line
 * and keeps back the answers to one kind of message. The game keeps asking meanwhile, and the test
 * compares the times of its posts and the mailbox it ends up with.
 */
#include <memory>

#include "harness/ClubJourney.hpp"
#include "server/OzmCtrlLoading.hpp"
#include "server/OzmWebServer.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/OzmPanelManager.hpp"

namespace ozm {
namespace {

using testing::DoubleNear;
using testing::ElementsAreArray;

TEST_F(Journey, TheLoadingOverlayCoversTheScreenAndTakesTheBackKey) {
    start();
    OzmCtrlLoading& overlay = OzmCtrlManager::GetCtrl<OzmCtrlLoading>();
    overlay.LoadingOpen(eOzmMessage::MyClubData);
    waitFor("The server is slow to answer");
    shot(eCtrl::Loading);

    // The overlay is open here, so the back key must stop at it and bring up no popup behind it.
    key(Key::Escape);
    EXPECT_FALSE(OzmCtrlManager::IsActivePopup());
    overlay.LoadingClose(eOzmMessage::MyClubData);
    EXPECT_FALSE(shows("sprLoading"));
}

/// Holds back every answer to one message until it has taken so many seconds of game time, which runs on
/// while the server thinks.
class SlowLine : public HttpClient {
public:
    // The line is kept by reference and has to outlive this object.
    SlowLine(HttpClient& line, eOzmMessage message, double delay)
        : m_line(line), m_message(std::to_string(toInt(message))), m_delay(delay) {}

    HttpRequestPtr post(const std::string& url, const HttpForm& form) override {
        HttpRequestPtr real = m_line.post(url, form);
        if (std::ranges::find(form, HttpForm::value_type("Message", m_message)) == form.end()) return real;
        const double now = Scene::current().time();
        m_posted.push_back(now);
        m_held.push_back({real, std::make_shared<HttpRequest>(), now + m_delay});
        return m_held.back().shown;
    }
    HttpRequestPtr get(const std::string& url, std::size_t maxBytes) override {
        return m_line.get(url, maxBytes);
    }

    /// Hands over the answers that are due. Call it once a frame.
    void advance() {
        for (Held& held : m_held) {
            // Both conditions count: an answer that came early waits for its time, and one that is
            // late is handed over when it comes. The copy also makes the shown request done, which
            // lets the next step drop the entry.
            if (Scene::current().time() >= held.due && held.real->isDone()) *held.shown = *held.real;
        }
        std::erase_if(m_held, [](const Held& held) { return held.shown->isDone(); });
    }
    /// When each post was made, from the first on.
    std::vector<double> postTimes() const {
        std::vector<double> times;
        // With no posts the loop does not run, so front is not called on an empty list.
        for (const double posted : m_posted) times.push_back(posted - m_posted.front());
        return times;
    }

private:
    struct Held {
        HttpRequestPtr real;
        std::shared_ptr<HttpRequest> shown;
        double due = 0;
    };

    HttpClient& m_line;
    std::string m_message;
    double m_delay;
    std::vector<double> m_posted;
    std::vector<Held> m_held;
};

using SlowServer = ClubJourney;

TEST_F(SlowServer, IsHeardHoweverOftenTheGameHasAskedAgain) {
    constexpr double kSlack = 0.1;
    // The game asks again after 6 seconds and then after 12 more. An answer due at 8 falls between
    // the second and third post, and one due at 20 comes after the third at 18.
    const std::pair<double, std::vector<double>> cases[] = {{8, {0, 6}}, {20, {0, 6, 18}}};
    for (const auto& [delay, posts] : cases) {
        auto line = std::make_shared<SlowLine>(game().stage().http(), eOzmMessage::MailList, delay);
        scene().provide<HttpClient>(line);
        OzmPanelManager::SetCurPanel(eOzmPanel::Mail);
        waitUntil(
            [&] {
                line->advance();
                // Waiting for a post first keeps the wait from ending before the panel has asked
                // at all.
                return !line->postTimes().empty() && OzmWebServer::inst().IsValidRequest();
            },
            60);
        EXPECT_FALSE(OzmCtrlManager::isShown(eCtrl::Loading)) << delay;
        EXPECT_EQ(textOf("OzmPanelMail/lblCount"), "1/80") << delay << " s: the welcome is in";

        std::vector<testing::Matcher<double>> times;
        for (const double post : posts) times.push_back(DoubleNear(post, kSlack));
        EXPECT_THAT(line->postTimes(), ElementsAreArray(times)) << delay;
        // Leaves the mailbox, so that the next case enters it anew and asks again.
        open(eOzmPanel::Home);
    }
}

}  // namespace
}  // namespace ozm
