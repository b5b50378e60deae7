#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/files/Options.hpp"
#include "foundation/files/SavedMatch.hpp"
#include "foundation/files/SquadPresets.hpp"
#include "foundation/tables/GameTables.hpp"
#include "platform/scene/Singleton.hpp"

namespace ozm {

class OzmLocal;
enum class eOzmServerErrorMessage;

/// The game's tables, its texts in the player's language, and what it keeps on the device.
/// It reads the local files when it wakes, and then switches on its child objects.
class OzmDataManager : public Singleton<OzmDataManager>, public GameTables {
public:
    enum class eQAServerURL { Internal, External };

    static constexpr int kTutorialStages = 17;

    explicit OzmDataManager(const GameTables& tables = GameTables::shared());

    void awake() override;

    // Texts. They are empty until the manager is awake. A key that no table has is logged as an error.

    /// The text in the current language, else in English, else the name of that key, else "_empty".
    static std::string GetString(std::string_view category, std::string_view key);
    static std::string GetString(std::string_view category, int key);
    static std::string GetString(eDataString language, std::string_view category, std::string_view key);
    /// For a text that may rightly be missing.
    static bool HasString(std::string_view category, std::string_view key);
    static bool HasString(std::string_view category, int key);
    /// From the name table alone; "Unknown" when it has no such name.
    static std::string GetStringName(std::string_view category, std::string_view key);
    static std::string GetStringName(std::string_view category, int key);
    /// The text of a toast.
    static std::string GetClientMessage(std::string_view key);
    static std::string GetClientMessage(int key);
    /// The text of a message box.
    static std::string GetPopupMessage(std::string_view key);
    static std::string GetPopupMessage(int key);
    /// Like GetString, but a text "#key" stands for the name of that item.
    static std::string GetMailString(std::string_view category, std::string_view key);
    /// Empty for a refusal that the player is not told about.
    static std::string GetServerErrorMessage(eOzmServerErrorMessage error);

    static eDataString GetCurrentLang();
    /// Redraws every localised component. It does not write the settings file.
    static void SetCurrentLang(eDataString language);
    static void AddLocalLabel(OzmLocal& component);

    // Local files.

    void ReadOptionFile();
    void WriteOptionFile() const;
    void ReadTutorialFile();
    void WritTutorialFile() const;
    /// Each club keeps its unsent result apart, so that another club on this phone never sends it.
    void WriteCurrentMatchFile(int clubId, const sSavedMatch& match) const;
    bool IsExistMatchFile(int clubId) const { return LoadCurrentMatchFile(clubId).has_value(); }
    std::optional<sSavedMatch> LoadCurrentMatchFile(int clubId) const;
    void DeleteCurrentMatchFile(int clubId) const;

    // Chat.

    /// The text with every word of the chat filter masked.
    std::string ChatFiltering(std::string_view text) const;
    /// Blocks a club, or lets it through again, and tells the player which.
    void SetCutout(std::string name);
    /// Whether a formatted chat line comes from a blocked club.
    bool IsCutout(std::string_view chatLine) const;
    /// The names of the blocked clubs, oldest first.
    const std::vector<std::string>& cutouts() const { return m_mapCutout; }

    /// Records a match start, and tells whether the starts are too regular for a person.
    bool CheckingMacro();
    void ClearCheckingMacroRecord() { m_listRecordStartTime.clear(); }

    /// Toasts are drawn by a higher folder, which says here how.
    void setToastHandler(std::function<void(const std::string&)> handler) {
        m_toastHandler = std::move(handler);
    }
    void showToast(const std::string& text) const;

    /// Whoever changes a setting calls WriteOptionFile.
    sOptions options;
    /// By tutorial stage: 1 once it is cleared.
    std::array<int, kTutorialStages> StageClear{};
    SquadPresets squadPresets;
    /// Raised by CheckingMacro, and lowered by the popup that asks for a number.
    bool m_bMacroChecking = false;

    eQAServerURL QA_URL = eQAServerURL::Internal;
    bool Build_IsLiveServer = false;
    /// Off at every start; only the developer's F6 switches it.
    bool Build_IsDevelopMode = false;
    /// Started with --developer: the function keys, the developer log-in and the chat operator's buttons.
    bool bIsDeveloperRun = false;
    /// The newest version that the server has announced.
    int Build_UpdateVersion = 0;
    bool bIsRewardDebug = false;

private:
    void ReadCutOut();
    void WriteCutOut() const;

    bool binitial = false;
    std::vector<Handle<OzmLocal>> m_mapLocalLabel;
    std::vector<std::string> m_mapCutout;
    std::vector<int> m_listRecordStartTime;
    std::function<void(const std::string&)> m_toastHandler;
};

}  // namespace ozm
