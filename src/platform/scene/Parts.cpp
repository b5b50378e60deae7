/*
 * Finds descendants that must exist, by path or by common stem, and throws with the root's path
 * when there is none. Part and Parts resolve names in their constructors; the component type is
 * checked later, on conversion to handles.
 */
#include "platform/scene/Parts.hpp"

#include <stdexcept>

#include "platform/base/Format.hpp"
#include "platform/base/Strings.hpp"
#include "platform/base/TypeName.hpp"

namespace ozm {
namespace {

[[noreturn]] void throwMissingPart(const SceneObject& root, std::string_view name) {
    throw std::runtime_error(formatText("nothing below {0} is named \"{1}\"", root.path(), name));
}

SceneObject& requireDescendant(SceneObject& root, std::string_view path) {
    SceneObject* found = root.find(path);
    if (!found) throwMissingPart(root, path);
    return *found;
}

// With the stem "Slot", the names "Slot" and "Slot2" match but "SlotFrame" does not.
bool hasStem(std::string_view name, std::string_view stem) {
    return name == stem || (name.starts_with(stem) && parseInt(name.substr(stem.size())));
}

void gather(SceneObject& parent, std::string_view stem, std::vector<SceneObject*>& found) {
    for (SceneObject* child : parent.children()) {
        if (hasStem(child->name(), stem)) {
            // The search does not go below a match, so a "Slot" inside a "Slot" is left out.
            found.push_back(child);
        } else {
            gather(*child, stem, found);
        }
    }
}

}  // namespace

void throwMissingComponent(const SceneObject& object, const std::type_info& type) {
    throw std::runtime_error(formatText("{0} is no {1}", object.path(), typeName(type)));
}

Part::Part(SceneObject& root, std::string_view path) : m_object(requireDescendant(root, path)) {}

Parts::Parts(SceneObject& root, std::string_view stem) {
    // Only the last part is a stem: "Panel/Row/Slot" finds "Panel/Row" first, then gathers the
    // slots at any depth below it.
    const std::size_t slash = stem.rfind('/');
    if (slash == stem.npos) {
        gather(root, stem, m_objects);
    } else {
        gather(requireDescendant(root, stem.substr(0, slash)), stem.substr(slash + 1), m_objects);
    }
    if (m_objects.empty()) throwMissingPart(root, stem);
}

}  // namespace ozm
