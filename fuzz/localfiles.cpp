// The game's one-line files. The input names a file on its first line and holds its text after it; the
// game then starts on it, reads what it holds, writes it back and reads that again, which must give the
// same settings, stages, block list, presets and unsent result.

#include <array>
#include <cstdlib>

#include "Sandbox.hpp"
#include "foundation/files/OzmFile.hpp"

namespace ozm::fuzz {
namespace {

constexpr int kClub = 7;
constexpr std::array kFiles = {"Option.inl", "Tutorial.inl", "Cutout.inl",
                               "Login.inl",  "Squad7.inl",   "currentMatch7.inl"};

void require(bool holds) {
    if (!holds) std::abort();
}

/// The squad that the server would have: a few cards on the pitch and on the bench.
sDataSquadItem serverSquad() {
    sDataSquadItem squad;
    for (int card = 1; card <= 14; ++card) squad.m_mPlayer[card] = static_cast<eOzmFormation>(card - 1);
    squad.m_mPlayer[99] = eOzmFormation::Reserve;
    return squad;
}

struct Read {
    std::string options;
    std::array<int, OzmDataManager::kTutorialStages> stages;
    std::vector<std::string> blocked;
    std::vector<sDataSquadItem> presets;
    int savedPreset;
    std::optional<sSavedMatch> match;
    std::optional<std::string> login;

    bool operator==(const Read&) const = default;
};

Read readAll(Sandbox& sandbox, const GameTables& tables) {
    OzmDataManager& data = sandbox.start(tables);
    SquadPresets presets;
    presets.ReadSquad(kClub, serverSquad());
    std::vector<sDataSquadItem> squads;
    for (int number = 0; number < presets.count(); ++number) squads.push_back(presets.GetSquadAtList(number));
    return {data.options.toLine(),
            data.StageClear,
            data.cutouts(),
            squads,
            presets.m_squadSaved,
            data.LoadCurrentMatchFile(kClub),
            OzmFile::Read("Login.inl")};
}

void writeAll(Sandbox& sandbox, const GameTables& tables) {
    OzmDataManager& data = sandbox.start(tables);
    data.WriteOptionFile();
    data.WritTutorialFile();
    if (!data.cutouts().empty()) data.SetCutout(data.cutouts().front());  // Writes the file, less one.
    if (const std::optional<sSavedMatch> match = data.LoadCurrentMatchFile(kClub)) {
        data.WriteCurrentMatchFile(kClub, *match);
    }
    SquadPresets presets;
    if (presets.ReadSquad(kClub, serverSquad())) presets.SaveSquad();
}

}  // namespace
}  // namespace ozm::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ozm::fuzz;
    static Sandbox sandbox;
    static const ozm::GameTables tables;
    const std::optional<Named> input = Named::of(textOf(data, size));
    if (!input || std::ranges::find(kFiles, input->name) == kFiles.end()) return -1;

    sandbox.clear();
    sandbox.write(input->name, input->rest);
    Read first = readAll(sandbox, tables);
    writeAll(sandbox, tables);
    Read again = readAll(sandbox, tables);
    if (!first.blocked.empty()) first.blocked.erase(first.blocked.begin());
    require(first == again);
    return 0;
}
