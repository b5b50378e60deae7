#pragma once

#include <functional>

#include "foundation/rules/Enums.hpp"
#include "platform/scene/Singleton.hpp"

namespace ozm {

/// What a match takes of the club's points. The client only tests and shows it; the server deducts it.
struct MatchCost {
    MatchCost() = default;
    MatchCost(int match, int condition) : matchPoints(match), conditionPoints(condition) {}
    MatchCost(eOzmMatchPointDecrement match, eOzmMatchConditionDecrement condition)
        : MatchCost(static_cast<int>(match), static_cast<int>(condition)) {}

    int matchPoints = 0;
    int conditionPoints = 0;
};

/// The questions before every match: it names the cost, offers a recovery item when points are short, and
/// then lets the screen ask for its opponent. There is one message box, and so one sequence at a time.
class KickOff : public Singleton<KickOff> {
public:
    using Request = std::function<void()>;

    KickOff();

    static void ask(MatchCost cost, Request requestOpponent);
    /// The same behind the number check, which starts that come like clockwork must pass. The screen runs
    /// it: `startRoutine(KickOff::CheckMacroAndStart(cost, request))`.
    static Routine CheckMacroAndStart(MatchCost cost, Request requestOpponent);
    /// Says that the match points do not suffice, and offers the way to the shop.
    static void offerShop();

    void OnPopupOK(int handle);
    void OnPopupCancel(int handle);

private:
    enum Question { Start, UseMatchPointItem, UseConditionItem, PlayTired };

    void testPoints();
    void confirm(Question question, const std::string& text);
    void askToPlayTired();

    MatchCost m_cost;
    Request m_requestOpponent;
};

}  // namespace ozm
