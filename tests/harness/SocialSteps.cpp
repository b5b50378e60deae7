/*
 * Scripts chat and navigation through the driver's taps, keys and waits.
 */
#include "harness/SocialSteps.hpp"

#include "platform/toolkit/Widget.hpp"

namespace ozm {

void say(Driver& game, const std::string& text) {
    game.fill("inpChat", text);
    game.tap("btnSendLine");
}

std::string linesAfterAWhile(Driver& game) {
    game.wait(kTwoPolls);
    return game.textOf("chatLines");
}

void openProfile(Driver& game, const std::string& line) {
    game.waitFor(line);
    game.wait(0.1);
    const Rect label = Widget::of(game.find(line))->screenRect();
    // The point 40 units in from the left edge is meant for the name; `tap` takes pixels, so it is
    // converted first.
    game.tap(pixelOf({label.min.x + 40, label.centre().y}, game.options.size));
    game.waitFor("btnAddFriend");
}

void goHome(Driver& game) {
    // At most five presses, and none if Home already shows.
    for (int presses = 0; presses < 5 && !game.canTap("btnAssociation"); ++presses) {
        game.key(Key::Escape);
        game.wait(1);
    }
}

}  // namespace ozm
