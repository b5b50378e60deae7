/*
 * Writes numbers, remaining times and rewards in the player's language, and checks typed text. The
 * number functions meet in grouped and currentMarks, which take the separators from the current
 * language at each call, so a text already made keeps its old marks until it is made again. The
 * words come from OzmDataManager, which must be awake, or they come out empty.
 */
#include "foundation/OzmGlobal.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/OzmDataManager.hpp"
#include "foundation/tables/BuildSettings.hpp"
#include "platform/base/Format.hpp"

namespace ozm::OzmGlobal {
namespace {

constexpr int kBadCharacterMessage = 1;
constexpr int kBadSpacingMessage = 16;

struct NumberMarks {
    char group;
    char decimal;
};

NumberMarks currentMarks() {
    using enum eDataString;
    switch (OzmDataManager::GetCurrentLang()) {
        case CHN: return {' ', '.'};
        case FRA: return {' ', ','};
        case PTG:
        case IDN:
        case TUR:
        case ITA: return {'.', ','};
        default: return {',', '.'};
    }
}

// The magnitude must not be negative, since a minus sign would be counted as a digit. Marks go in
// from the right, so the places still to come do not shift: 1234567 becomes 1234,567 and then
// 1,234,567, while 123 gets none.
std::string grouped(long long magnitude, bool negative) {
    constexpr int kGroupLength = 3;
    const char mark = currentMarks().group;
    std::string digits = std::to_string(magnitude);
    for (auto at = std::ssize(digits) - kGroupLength; at > 0; at -= kGroupLength) digits.insert(at, 1, mark);
    return negative ? '-' + digits : digits;
}

bool isCardOrEquipment(const sDataItem& item) {
    constexpr std::array<std::string_view, 5> kKinds{"card", "herocard", "equip", "magicequip", "rareequip"};
    return std::ranges::count(kKinds, item.szKeyType) > 0;
}

/// Currencies and points, which read as "500 GP".
bool isCounted(const sDataItem& item) {
    constexpr int kFirstCountedType = 21;
    constexpr int kLastCountedType = 26;
    return item.iType >= kFirstCountedType && item.iType <= kLastCountedType && !isCardOrEquipment(item);
}

bool showsDescription(const sDataItem& item) {
    constexpr int kSpecialItemType = 27;
    constexpr std::array kKnownByNameAlone{10000, 10002, 40005, 40006};
    // Checked before the text is fetched, so an item without a description is not logged as an
    // error.
    if (item.szKeyDes1.empty() || !OzmDataManager::HasString("item", item.szKeyDes1)) return false;
    if (item.iType == kSpecialItemType) return item.szKeyType == "expcard" || item.szKeyType == "jokercard";
    return std::ranges::count(kKnownByNameAlone, item.iID) == 0;
}

}  // namespace

std::string MakeNumFormat(int number) {
    // The absolute value is taken as a long long, because that of the lowest int does not fit an
    // int.
    return grouped(std::llabs(number), number < 0);
}

std::string MakeNumFormat(float number, int decimals) {
    const int scale = decimals > 1 ? 100 : 10;
    // A float has seven good digits; 1.15 is stored a little low, and still rounds up.
    constexpr double kFloatSlack = 1 + 6e-8;
    // With one decimal, 1.15 gives about 11.4999998, which the slack lifts just over 11.5, so it
    // rounds to 12 and reads 1.2.
    const long long scaled = std::llround(std::abs(static_cast<double>(number)) * scale * kFloatSlack);
    // Adding the scale keeps leading zeros: for 12.05 the rest 5 becomes 105, and without its
    // first digit "05".
    const std::string fraction = std::to_string(scale + scaled % scale).substr(1);
    // A small negative number that rounds to zero loses its sign: -0.04 with one decimal reads
    // 0.0.
    return grouped(scaled / scale, number < 0 && scaled > 0) + currentMarks().decimal + fraction;
}

std::string MakeAmountFormat(float number) {
    constexpr float kHalfTenth = 0.05f;
    const float whole = std::round(number);
    // 7.97 is within 0.05 of 8 and reads 8, not 8.0, while 8.5 keeps its decimal. The whole number
    // must fit an int.
    if (std::abs(number - whole) >= kHalfTenth) return MakeNumFormat(number, 1);
    return MakeNumFormat(static_cast<int>(whole));
}

std::string MakeRemainTimeFormat(float& endTime) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    constexpr int kDay = 24 * kHour;
    const auto format = [](std::string_view key) { return OzmDataManager::GetString("remainTime", key); };

    const float remaining = std::max(0.0f, endTime - Scene::current().time());
    // The caller's variable is changed, so it can test for 0 afterwards. With half a second left
    // the text already says 0 seconds, but the end time stays.
    if (remaining == 0) endTime = 0;

    const auto seconds = static_cast<long long>(remaining);
    // Only the two largest units are shown, both rounded down: 90061 seconds give 1 day and 1
    // hour.
    if (seconds >= kDay) return formatText(format("day"), seconds / kDay, seconds % kDay / kHour);
    if (seconds >= kHour) return formatText(format("hour"), seconds / kHour, seconds % kHour / kMinute);
    if (seconds >= kMinute) return formatText(format("min"), seconds / kMinute, seconds % kMinute);
    return formatText(format("sec"), seconds);
}

bool IsValidString(std::string_view text, bool isName, std::string* error) {
    const TextFault fault = isName ? checkName(text) : checkFreeText(text);
    if (fault == TextFault::None || fault == TextFault::Empty) return fault == TextFault::None;

    const std::string reason = OzmDataManager::GetClientMessage(
        fault == TextFault::BadSpacing ? kBadSpacingMessage : kBadCharacterMessage);
    // Appending lets a caller gather the reasons of several checks in one string.
    if (error) {
        *error += reason;
    } else {
        OzmDataManager::inst().showToast(reason);
    }
    return false;
}

std::string GetRealPlayerCardName(std::string_view customName, int license) {
    if (!customName.empty()) return std::string(customName);
    return OzmDataManager::GetString("player", GetBaseLicense(license));
}

std::string RewardItemString(int itemId, int count) {
    const sDataItem& item = OzmDataManager::inst().GetItem(itemId);
    std::string text = OzmDataManager::GetString("item", item.szKeyName);
    // Here the number stands before the name and even 0 is written; other items carry it behind
    // the name, and only from 2 up.
    if (isCounted(item)) return count == 1 ? text : formatText("{0} {1}", MakeNumFormat(count), text);

    if (showsDescription(item)) {
        text = formatText("{0}({1})", text, OzmDataManager::GetString("item", item.szKeyDes1));
    }
    return count < 2 ? text : formatText("{0} {1}", text, MakeNumFormat(count));
}

std::string ParseClubNation(std::string_view nation) {
    return std::string(nation);
}

std::string GetMailAddress() {
    return BuildSettings::shared().supportMail;
}

}  // namespace ozm::OzmGlobal
