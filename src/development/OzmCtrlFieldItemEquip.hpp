#pragma once

#include "server/records/ClubRecords.hpp"
#include "ui/controls/OzmCtrlProgressIcon.hpp"
#include "widgets/EquipmentPicture.hpp"

namespace ozm {

/// What a card wears in a slot. Its grade is below 1 when that is nothing.
EquipmentLook wornBy(const CPlayer& card, int slot);

/// One piece of equipment, in a list, a slot or a reveal. Its layout has an <equipmentPicture> "picture", and
/// may have "lblTitle", "lblAbility", the <pips> "socket" and "empty", which marks a slot that holds nothing.
class OzmCtrlFieldItemEquip : public Component {
public:
    /// The card that wears a piece. The default is nobody.
    struct Wearer {
        static Wearer of(const CPlayer& card, int slot);

        int socket = -1;
        int grade = 0;
        int cardType = 0;
        int position = -1;
    };

    /// A grade below 1 is an empty slot.
    void SetData(const EquipmentLook& piece, const Wearer& wearer);
    void SetData(const EquipmentLook& piece) { SetData(piece, {}); }

private:
    template <class T>
    T* optionalPart(std::string_view name) const {
        SceneObject* found = object().find(name);
        return found ? &require<T>(*found) : nullptr;
    }

    Handle<EquipmentPicture> m_picture = part("picture");
    Handle<Label> m_lblTitle = optionalPart<Label>("lblTitle");
    Handle<Label> m_lblAbility = optionalPart<Label>("lblAbility");
    Handle<SceneObject> m_trmDisable = optionalPart<SceneObject>("empty");
    Handle<OzmCtrlProgressIcon> m_ctrlSokectIcon = optionalPart<OzmCtrlProgressIcon>("socket");
};

}  // namespace ozm
