/*
 * Takes a boast code apart into a BoastCode, or refuses it as a whole. A FieldReader hands out the
 * fields in order and remembers the first failure, so the reading functions run straight through
 * without checking each step. Their results mean nothing until parse has asked isSound at the end.
 * The kind decides whether card or equipment details follow, and whether a level closes the code.
 */
#include "foundation/rules/ChatRules.hpp"

#include <limits>
#include <vector>

#include "foundation/rules/Constants.hpp"
#include "foundation/rules/Enums.hpp"
#include "platform/base/Enum.hpp"
#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

constexpr std::string_view kKindPrefix = "type";
constexpr int kEquipmentTypes = 3;
constexpr int kLastWearType = 2;
constexpr int kHighestLevel = 99;

/// Hands out the fields of a code in order, and remembers whether all of them were sound.
class FieldReader {
public:
    explicit FieldReader(std::string_view code) : m_fields(split(code, ',')) {}

    bool isSound() const { return m_isSound; }
    void expect(bool condition) { m_isSound = m_isSound && condition; }

    std::string text() {
        expect(m_next < m_fields.size());
        // After a failure this gives empty text and stays where it is.
        return m_isSound ? m_fields[m_next++] : "";
    }
    int number(int low, int high) {
        const std::optional<int> value = parseInt(text());
        // Both bounds are inclusive. A value outside them is still returned, but the reader is
        // unsound from then on.
        expect(value && *value >= low && *value <= high);
        return value.value_or(0);
    }

private:
    std::vector<std::string> m_fields;
    std::size_t m_next = 0;
    bool m_isSound = true;
};

void readCard(FieldReader& fields, BoastCode& boast) {
    std::string letter = fields.text();
    boast.isHero = letter.ends_with(kHeroMark);
    if (boast.isHero) letter.resize(letter.size() - kHeroMark.size());

    const auto& letters = OzmGlobal::m_szGradeName;
    // The index in the list is the grade: "A" gives 4. An unknown letter gives 7, one past the
    // last grade, and "0" gives 0, so the range check below refuses both.
    boast.grade = static_cast<int>(std::ranges::find(letters, letter) - letters.begin());
    fields.expect(boast.grade >= 1 && boast.grade <= OzmGlobal::iMaxPlayerGrade);
    boast.license = fields.number(1, std::numeric_limits<int>::max());
}

void readEquipment(FieldReader& fields, BoastCode& boast) {
    boast.equipmentType = fields.number(1, kEquipmentTypes);
    boast.grade = fields.number(1, OzmGlobal::iMaxPlayerGrade);
    boast.position = fields.number(toInt(eOzmPosition::GK), toInt(eOzmPosition::ST));
    boast.wearType = fields.number(0, kLastWearType);
}

}  // namespace

std::optional<BoastCode> BoastCode::parse(std::string_view code) {
    using enum Kind;
    if (!code.starts_with(kKindPrefix)) return std::nullopt;
    FieldReader fields(code.substr(kKindPrefix.size()));

    BoastCode boast;
    // An unknown kind is cast all the same and read as a card; the failed range check already
    // ensures that the result is dropped.
    boast.kind = static_cast<Kind>(fields.number(toInt(CardEnhanced), toInt(CardCombined)));
    boast.club = fields.text();
    const bool isEquipment = boast.kind == EquipmentUpgraded || boast.kind == EquipmentGained;
    isEquipment ? readEquipment(fields, boast) : readCard(fields, boast);
    // "type0,Reds,A,40123,7" is an enhanced card of grade 4 with license 40123, and the 7 is read
    // here as its level.
    if (boast.kind == CardEnhanced || boast.kind == EquipmentUpgraded)
        boast.level = fields.number(1, kHighestLevel);

    return fields.isSound() ? std::optional(boast) : std::nullopt;
}

}  // namespace ozm
