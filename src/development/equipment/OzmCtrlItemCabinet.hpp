#pragma once

#include "development/OzmCtrlFieldItemEquip.hpp"
#include "server/records/ItemRecords.hpp"
#include "ui/OzmCtrl.hpp"

namespace ozm {

/// What a piece's description tells its list, with the message "OnChangedUpdate".
enum class eCabinetChange { Sold = 1, Properties };

/// A piece of the cabinet in a list. Its category is its wear slot plus 1.
class OzmCtrlItemCabinet : public OzmCtrl {
public:
    void SetData(const CCabinet& piece);

    const CCabinet& data() const { return m_data; }
    int id() const { return m_data.integer(CCabinet::Column::ID); }
    EquipmentLook look() const { return EquipmentLook::of(m_data); }

private:
    Handle<Label> m_lblContent = part("lblContent");
    Handle<Label> m_lblAbility = part("lblEffects");
    Handle<OzmCtrlFieldItemEquip> m_icon = part("icon");
    CCabinet m_data;
};

/// A line such as "Passing +3.0" for each ability that the piece raises.
std::string effectsOf(const EquipmentLook& piece, const OzmCtrlFieldItemEquip::Wearer& wearer = {});

}  // namespace ozm
