/*
 * Turns the player's settings into one comma-separated line and back. Reading starts from a
 * default sOptions and moves a Fields cursor along the line, where each call takes the next field
 * and changes its setting only if the text is usable. Position alone identifies a field, so
 * fromLine and toLine must name the settings in the same order, and a new one belongs at the end,
 * where older lines simply lack it.
 */
#include "foundation/files/Options.hpp"

#include <algorithm>
#include <vector>

#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

constexpr int kPercent = 100;

/// Takes the fields of a line in order, and passes over those that make no sense.
class Fields {
public:
    explicit Fields(std::string_view line) : m_fields(split(line, ',')) {}

    void number(int& setting) { setting = nextNumber().value_or(setting); }

    // A 2 counts as off here but as on in onUnlessZero. An unreadable field falls back on the
    // current value, which becomes 1 or 0 and so survives the comparison.
    void onIfOne(bool& setting) { setting = nextNumber().value_or(setting) == 1; }
    void onUnlessZero(bool& setting) { setting = nextNumber().value_or(setting) != 0; }

    void volume(float& setting) {
        // The limit is exclusive: 100 passes and gives 1, 80 gives 0.8, while 101 or -1 leaves the
        // setting alone.
        if (const auto percent = nextBelow(kPercent + 1)) setting = static_cast<float>(*percent) / kPercent;
    }

    template <class Enum>
    void choice(Enum& setting) {
        if (const auto value = nextBelow(toInt(Enum::Num))) setting = static_cast<Enum>(*value);
    }

    void date(std::string& setting) {
        if (const std::string_view text = next(); !text.empty() && text != "0") setting = text;
    }

private:
    // A field is used up even if its text is then rejected, which keeps the later settings
    // aligned.
    std::string_view next() { return m_next < m_fields.size() ? m_fields[m_next++] : std::string_view(); }
    std::optional<int> nextNumber() { return parseInt(next()); }

    std::optional<int> nextBelow(int limit) {
        const std::optional<int> value = nextNumber();
        // An empty optional compares less than any number, so the first test also turns away a
        // field that did not parse.
        return value >= 0 && value < limit ? value : std::nullopt;
    }

    std::vector<std::string> m_fields;
    std::size_t m_next = 0;
};

std::string percentOf(float volume) {
    // 0.53 is stored as 0.52999997: without the slack, every save would turn the volume down.
    constexpr float kSlack = 0.001f;
    return std::to_string(static_cast<int>(volume * kPercent + kSlack));
}

}  // namespace

sOptions sOptions::fromLine(std::string_view line) {
    sOptions options;
    Fields fields(line);
    fields.choice(options.m_eCurrentLang);
    fields.volume(options.m_fVolumeBGM);
    fields.volume(options.m_fVolumeEffect);
    fields.choice(options.m_curCameraType);
    fields.onUnlessZero(options.m_curUseQuickview);
    fields.date(options.m_szWebViewTime);
    fields.volume(options.m_fVolumeLiveEffect);
    fields.onIfOne(options.m_bVibrationAlram);
    fields.number(options.m_chatColor);
    fields.number(options.m_iMailListOrder);
    fields.onIfOne(options.m_bMinimap);
    fields.onIfOne(options.m_bConditionCharge);
    fields.number(options.m_iFCMRegister);
    return options;
}

std::string sOptions::toLine() const {
    using std::to_string;
    // Booleans come out as 1 or 0, which onIfOne and onUnlessZero both read back unchanged.
    return join({to_string(toInt(m_eCurrentLang)), percentOf(m_fVolumeBGM), percentOf(m_fVolumeEffect),
                 to_string(toInt(m_curCameraType)), to_string(m_curUseQuickview), m_szWebViewTime,
                 percentOf(m_fVolumeLiveEffect), to_string(m_bVibrationAlram), to_string(m_chatColor),
                 to_string(m_iMailListOrder), to_string(m_bMinimap), to_string(m_bConditionCharge),
                 to_string(m_iFCMRegister)},
                ",");
}

}  // namespace ozm
