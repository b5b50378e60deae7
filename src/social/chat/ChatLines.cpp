/*
 * Turns chat records into the lines that the ticker and the chat window show. GetChatString
 * chooses a colour by the record's type and passes the text on: public and whispered lines get a
 * club's name in 【】 brackets, while a boast is parsed from a code and rebuilt from local texts.
 * Text that comes from a club goes through harmless before markup is put around it, so that it
 * can't bring its own. An empty result means that there is nothing to show, and callers must test
 * for it.
 */
#include "social/chat/ChatLines.hpp"

#include "foundation/rules/ChatRules.hpp"
#include "foundation/rules/TextChecks.hpp"
#include "platform/base/Utf8.hpp"
#include "platform/base/Utils.hpp"
#include "platform/toolkit/Markup.hpp"
#include "server/OzmClubManager.hpp"
#include "squad/card/CardLooks.hpp"
#include "ui/Controls.hpp"

namespace ozm {
namespace {

using Column = eOzmMSGChat;

constexpr Color kNoticeColor = Color::rgb(0xD9962C);
constexpr Color kGreetingColor = Color::rgb(0xFF9600);
constexpr int kCardEnhancedMessage = 58;
constexpr int kCardGainedMessage = 60;
// The player is the last four digits of a license: cardBoast turns 1230045 into player 45.
constexpr int kPlayersPerLicense = 10000;
constexpr int kBoots = 2;

/// Another club's text as one line without markup.
std::string harmless(std::string_view text) {
    constexpr std::u32string_view kLineBreaks = U"\x85\u2028\u2029";
    // Decoding comes first because U+2028 and U+2029 take three bytes each in UTF-8, so a search
    // by single bytes could not match them.
    std::u32string characters = utf8::decode(text);
    std::ranges::replace_if(
        characters,
        [&](char32_t c) { return OzmGlobal::isControl(c) || kLineBreaks.find(c) != kLineBreaks.npos; }, U' ');
    return escapeMarkup(utf8::encode(characters));
}

/// Of a message's markup, only the one colour around all of it is kept.
std::string messageOf(const CChat& record) {
    constexpr std::string_view kClosing = "[-]";
    const std::string& text = record.text(Column::ChatMsg);
    // A colour that isn't in kChatColors matches nothing here, and its tags are escaped with the
    // rest of the text.
    for (const Color color : kChatColors) {
        const std::string opening = "[" + Utils::ColorTo6Digits(color) + "]";
        if (!text.starts_with(opening) || !text.ends_with(kClosing)) continue;
        // The length can't go below zero: no ending of the opening is also a beginning of "[-]",
        // so the two can't overlap. An opening of 8 characters around "hi" makes 13 characters in
        // all and leaves 2.
        const std::size_t length = text.size() - opening.size() - kClosing.size();
        return colored(harmless(text.substr(opening.size(), length)), color);
    }
    return harmless(text);
}

// OnSelectClub in the chat window finds the name again by these two brackets, so they can't be
// changed here alone.
std::string lineWithName(const CChat& record, Column name) {
    return formatText("【{0}】 {1}", harmless(record.text(name)), messageOf(record));
}

// A valid badge count goes in front as a slash and the number, which OzmCtrlItemChat::SetOutput
// takes off again: 3 badges give "/3【Name】 hello". With zero, or a count beyond kBadgeRules, the
// line begins with the bracket.
std::string publicLine(const CChat& record) {
    const int badges = record.integer(Column::SendClubBadge);
    const std::string line = lineWithName(record, Column::SendClubName);
    return badges > 0 && badges <= std::ssize(kBadgeRules) ? formatText("/{0}{1}", badges, line) : line;
}

std::string cardBoast(const BoastCode& boast, const std::string& club, const std::string& level) {
    const std::string grade =
        formatText("[ff3c00]{0}{1}[-]", OzmGlobal::m_szGradeName[boast.grade], boast.isHero ? kHeroMark : "");
    const int player = boast.license % kPlayersPerLicense;
    // Without a local name for the player the boast is dropped: boastLine passes the empty text
    // on.
    if (!OzmDataManager::HasString("player", player)) return {};

    const bool isEnhanced = boast.kind == BoastCode::Kind::CardEnhanced;
    return localText("clientMsg", isEnhanced ? kCardEnhancedMessage : kCardGainedMessage, club, grade,
                     formatText("[e4ff00]{0}[-]", localText("player", player)), level);
}

std::string equipmentBoast(const BoastCode& boast, const std::string& club, const std::string& level) {
    // Equipment types count from 1, since boastLine takes 0 for a boast about a card, while their
    // colours are looked up from 0.
    const std::string item =
        colored(formatText("[{0}] {1}", localText("label", formatText("itemType{0}", boast.equipmentType)),
                           OzmGlobal::m_szGradeName[boast.grade]),
                OzmColorManager::GetEquipItemTypeColors(boast.equipmentType - 1));
    const std::string position = colored(positionName(static_cast<eOzmPosition>(boast.position)),
                                         OzmColorManager::m_PositionColor[boast.position]);
    const std::string wear = formatText("[e4ff00]{0}[-]", localText("item", boast.wearType));

    const bool areBoots = boast.wearType == kBoots;
    if (boast.kind == BoastCode::Kind::EquipmentUpgraded) {
        return areBoots ? localText("clientMsg", "boastEquipReinforced1", club, item, position, wear, level)
                        : localText("clientMsg", "boastEquipReinforced2", club, item, wear, level);
    }
    return areBoots ? localText("clientMsg", "boastEquipGet2", club, item, wear)
                    : localText("clientMsg", "boastEquipGet1", club, item, position, wear);
}

std::string boastLine(std::string_view code) {
    const std::optional<BoastCode> boast = BoastCode::parse(code);
    if (!boast || boast->kind == BoastCode::Kind::CardCombined) return {};

    const std::string club = formatText("[00fff0]{0}[-]", harmless(boast->club));
    const std::string level = formatText("[FF0000]+{0}[-]", boast->level);
    const std::string line =
        boast->equipmentType != 0 ? equipmentBoast(*boast, club, level) : cardBoast(*boast, club, level);
    // An empty text must stay empty. With colour tags around it, it would no longer count as
    // nothing to show.
    return line.empty() ? line : formatText("[ffc000]{0}[-]", line);
}

}  // namespace

// For a whisper between two other clubs and for an unknown type, the colour keeps the value that
// the caller gave it.
std::string OzmGlobal::GetChatString(const CChat& record, Color& color) {
    using Colors = OzmColorManager;
    const int ownClub = OzmClubManager::inst().GetMyClubID();
    const bool isOwn = record.integer(Column::SendClubID) == ownClub;

    switch (static_cast<eOzmChatType>(record.integer(Column::ChatType))) {
        case eOzmChatType::Normal:
            color = isOwn ? kWhite : Colors::m_ChatType[Colors::Channel];
            return publicLine(record);
        case eOzmChatType::Whisper:
            if (!isOwn && record.integer(Column::ReceiveClubID) != ownClub) return {};
            color = Colors::m_ChatType[isOwn ? Colors::WhisperSent : Colors::WhisperReceived];
            return isOwn ? ">>" + lineWithName(record, Column::ReceiveClubName)
                         : "<<" + lineWithName(record, Column::SendClubName);
        case eOzmChatType::Association:
            color = Colors::m_ChatType[Colors::Association];
            return publicLine(record);
        case eOzmChatType::Notice:
        case eOzmChatType::SystemNotice:
            color = kNoticeColor;
            return formatText("{0}: {1}", localText("chat", "notice"),
                              harmless(record.text(Column::ChatMsg)));
        // White is only the base here, as boastLine puts its own colours into the markup.
        case eOzmChatType::Boast: color = kWhite; return boastLine(record.text(Column::ChatMsg));
    }
    return {};
}

void OzmGlobal::EnterChannel(const std::string& channelName) {
    OzmCtrlManager::AddChatList(localText("intro", "channel", channelName), kGreetingColor);
    OzmCtrlManager::AddChatList(localText("intro", "greeting"), kGreetingColor);
    OzmCtrlManager::AddChatList(localText("intro", "caution", OzmClubManager::inst().GetMannerPoint()),
                                kGreetingColor);
}

}  // namespace ozm
