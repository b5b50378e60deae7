#include "starvane/world/Course.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace ozm::starvane {
namespace {

bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

/// The same to the last bit, down to the sign of a zero, so that it goes on exactly alike.
bool same(const Ball& a, const Ball& b) {
    return sameBits(a.pos.x, b.pos.x) && sameBits(a.pos.z, b.pos.z) && sameBits(a.y, b.y) &&
           sameBits(a.vel.x, b.vel.x) && sameBits(a.vel.z, b.vel.z) && sameBits(a.rise, b.rise) &&
           a.inNet == b.inNet;
}

}  // namespace

void Course::follow(const Ball& ball, float seconds) {
    std::size_t now = 0;
    while (now < m_known && !(seconds == m_step && same(m_states[now], ball))) ++now;
    if (now == m_known) {
        m_states[0] = ball;
        m_known = 1;
        m_step = seconds;
        return;
    }
    std::copy(m_states.begin() + static_cast<std::ptrdiff_t>(now),
              m_states.begin() + static_cast<std::ptrdiff_t>(m_known), m_states.begin());
    m_known -= now;
}

const Ball& Course::ahead(std::size_t steps) {
    for (; m_known <= steps; ++m_known) m_states[m_known] = m_states[m_known - 1].after(m_step);
    return m_states[steps];
}

}  // namespace ozm::starvane
