/*
 * Checks where the short system messages appear and how long they stay, at two window sizes of the
 * same shape. Messages are raised either directly through OzmCtrlManager or by a chat line that is
 * refused. The tests then compare the drawn rectangles with those of the chat widgets. Each round
 * ends by waiting until no toast is left, because the next one counts them from zero.
 */
#include <fmt/core.h>

#include "harness/ClubJourney.hpp"
#include "platform/toolkit/Widget.hpp"
#include "ui/OzmCtrlManager.hpp"
#include "ui/popups/OzmCtrlSystemMsg.hpp"

namespace ozm {
namespace {

class Toasts : public ClubJourney {
protected:
    /// Oldest first.
    static std::vector<SceneObject*> toasts() {
        return OzmCtrlManager::GetCtrl<OzmCtrlSystemMsg>().object().find("root")->children();
    }
};

TEST_F(Toasts, ABurstStacksClearOfTheTickerAndThePopupsTitleAndEachIsRead) {
    const std::string texts[] = {"Squad saved.", "The reward is in your mailbox.",
                                 "Only reserve players go to training camps."};
    // The chat popup has to be open, because the rectangles of its title, close button and input
    // field are measured below.
    tap("btnChat");
    for (const PixelSize size : {PixelSize{1280, 720}, {1920, 1080}}) {
        resize(size);
        for (const std::string& text : texts) {
            OzmCtrlManager::ActiveMessage(text);
            wait(0.25);
        }
        // The first of them is three quarters of a second old.
        const Rect clear[] = {rectOf("OzmCtrlChat/sprBG"), rectOf("OzmCtrlPopupChatting/lblTitle"),
                              rectOf("OzmCtrlPopupChatting/btnClose"), rectOf("inpChat")};
        ASSERT_EQ(toasts().size(), std::size(texts));
        std::vector<Rect> stacked;
        // Each toast is compared with those before it, which covers every pair once: with three
        // toasts, none, then one, then two comparisons.
        for (SceneObject* toast : toasts()) {
            const std::string text = textOf(*toast);
            // Even the oldest one must not have begun to fade noticeably while the last one
            // arrives.
            EXPECT_GT(Widget::of(*toast)->alpha(), 0.9f) << text;
            const Rect drawn = Widget::of(*toast)->screenRect();
            for (const Rect& other : clear) EXPECT_FALSE(drawn.overlaps(other)) << text;
            for (const Rect& other : stacked) EXPECT_FALSE(drawn.overlaps(other)) << text;
            stacked.push_back(drawn);
        }
        shot(fmt::format("toasts-{}p", size.height));
        waitUntil([] { return toasts().empty(); });
    }
}

TEST_F(Toasts, ARefusalStandsClearOfTheLineItRefuses) {
    setLevel(3);
    tap("btnChat");
    for (const PixelSize size : {PixelSize{1280, 720}, {1920, 1080}}) {
        resize(size);
        tap("inpChat");
        type("a \"quote\"");
        key(Key::Enter);
        waitFor("That contains characters or words that can't be used.");
        wait(0.5);
        // An assertion that ends the test, since front() on an empty list would be undefined.
        ASSERT_EQ(toasts().size(), 1u);
        const Rect drawn = Widget::of(*toasts().front())->screenRect();
        EXPECT_FALSE(drawn.overlaps(rectOf("inpChat"))) << "the line to correct is hidden";
        EXPECT_FALSE(drawn.overlaps(rectOf("OzmCtrlChat/sprBG")));
        shot(fmt::format("toast-refused-line-{}p", size.height));
        // The player leaves the field, and it clears.
        tap("lblMannerPoint");
        waitUntil([] { return toasts().empty(); });
    }
}

}  // namespace
}  // namespace ozm
