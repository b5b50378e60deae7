#pragma once

#include <vector>

#include "squad/card/OzmCtrlCard.hpp"
#include "widgets/looks/OzmCtrlEmblem.hpp"

namespace ozm {

/// The middle of the home screen: the club's emblem over the best cards of its squad.
class Showcase : public Component {
public:
    void showClub();

private:
    Handle<OzmCtrlEmblem> m_emblem = part("emblem");
    /// The best one is last, so that it lies on top.
    std::vector<Handle<OzmCtrlCard>> m_cards = parts("star");
};

}  // namespace ozm
