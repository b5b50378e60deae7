// The match engine's C interface. The input is a sequence of calls: a byte picks the entry point, and the
// bytes after it are its arguments, records included, as they lie in memory. The engine promises to take
// any call in any order, with any team, number or record.

#include <cstring>

#include "starvane/Starvane.hpp"

namespace ozm::fuzz {
namespace {

/// Hands out the input's bytes; what is missing at the end reads as zeros.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_left(size) {}

    bool empty() const { return m_left == 0; }

    template <class T>
    T take() {
        T value{};
        const std::size_t taken = std::min(sizeof(T), m_left);
        std::memcpy(&value, m_data, taken);
        m_data += taken;
        m_left -= taken;
        return value;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_left;
};

enum class Call : std::uint8_t {
    SetClub,
    SetTactics,
    SetPlayer,
    Create,
    Destroy,
    Update,
    ChangeTactics,
    Swap,
    SetStats,
    GetPlayer,
    GetPlayerFinal,
    GetBall,
    GetState,
    GetDebug,
    Count
};

void call(Bytes& bytes) {
    switch (static_cast<Call>(bytes.take<std::uint8_t>() % static_cast<int>(Call::Count))) {
        case Call::SetClub: {
            const auto team = bytes.take<std::int32_t>();
            return Interface_SetClubData(team, bytes.take<OZM_CLUB>());
        }
        case Call::SetTactics: {
            const auto team = bytes.take<std::int32_t>();
            return Interface_SetArticlesData(team, bytes.take<OZM_TACTICS>());
        }
        case Call::SetPlayer: {
            const auto team = bytes.take<std::int32_t>();
            return Interface_SetPRData(team, bytes.take<OZM_PLAYER>());
        }
        case Call::Create: Interface_CreateFootballGame(); return;
        case Call::Destroy: return Interface_DestroyFootballGame();
        case Call::Update: return Interface_UpdateFootballGame(bytes.take<float>());
        case Call::ChangeTactics: {
            const auto team = bytes.take<std::int32_t>();
            return Interface_ArticlesDataChange(team, bytes.take<OZM_TACTICS>());
        }
        case Call::Swap: {
            const auto in = bytes.take<std::int32_t>();
            return Interface_SetPlayerSwap(in, bytes.take<std::int32_t>());
        }
        case Call::SetStats: {
            const auto team = bytes.take<std::int32_t>();
            return Interface_SetStatDataByType(team, bytes.take<std::int32_t>());
        }
        case Call::GetPlayer: {
            sPlayerData player;
            return Interface_GetPRData(bytes.take<std::int32_t>(), &player);
        }
        case Call::GetPlayerFinal: {
            sPlayerData player;
            return Interface_GetPRDataFinal(bytes.take<std::int32_t>(), &player);
        }
        case Call::GetBall: {
            sBallData ball;
            return Interface_GetBallData(&ball);
        }
        case Call::GetState: {
            sGameState state;
            return Interface_GetGameStateData(&state);
        }
        case Call::GetDebug: {
            sDebugData debug;
            return Interface_GetDebugData(&debug);
        }
        case Call::Count: return;
    }
}

}  // namespace
}  // namespace ozm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ozm;
    // Each input begins without a match, and with both sides empty.
    Interface_DestroyFootballGame();
    for (int team = 0; team < starvane::kTeams; ++team) Interface_SetClubData(team, {});
    fuzz::Bytes bytes(data, size);
    while (!bytes.empty()) fuzz::call(bytes);
    return 0;
}
