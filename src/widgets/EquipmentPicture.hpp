#pragma once

#include "platform/toolkit/widgets/Label.hpp"
#include "platform/toolkit/widgets/Sprite.hpp"

namespace ozm {

class CCabinet;

/// What a piece of equipment is, wherever it is kept. The numbers are a record's, as they came.
struct EquipmentLook {
    /// The `posType` of a piece that is still to be drawn.
    static constexpr int kUndrawnPosition = -1;

    static EquipmentLook of(const CCabinet& piece);

    /// Boots fit every position.
    bool hasPosition() const;
    Color typeColor() const;
    std::string typeName() const;
    std::string gradeName() const;
    /// In the colour of the position.
    std::string positionName() const;
    /// Such as "[Magic A] +3 ST Shirt", with the separator after the bracket.
    std::string title(std::string_view separator) const;
    /// The sprite of the piece itself.
    std::string picture() const;

    int type = 1;      ///< eOzmCabinetType
    int wearType = 0;  ///< eOzmWearType
    int posType = 0;   ///< eOzmPosition
    int grade = 1;
    int level = 0;
};

/// An <equipmentPicture>: the piece on the plate of its type, with its grade, level and position.
class EquipmentPicture : public Component {
public:
    void show(const EquipmentLook& piece);

private:
    Handle<Sprite> m_sprBack = part("sprBack");
    Handle<Sprite> m_sprIcon = part("sprIcon");
    Handle<Label> m_lblGrade = part("lblGrade");
    Handle<Label> m_lblLevel = part("lblLevel");
    Handle<Label> m_lblPosition = part("lblPosition");
};

}  // namespace ozm
