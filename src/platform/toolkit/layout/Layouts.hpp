#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/base/TypeName.hpp"
#include "platform/toolkit/Widget.hpp"
#include "platform/toolkit/layout/Attributes.hpp"
#include "platform/toolkit/layout/LayoutFiles.hpp"

namespace ozm {

/// The scene service that builds objects from layout files. assets/layouts/README.md describes the files.
class Layouts {
public:
    Layouts();
    static Layouts& current() { return Scene::current().service<Layouts>(); }

    const Theme& theme() const { return m_files.theme(); }
    LayoutFiles& files() { return m_files; }

    /// Lets `class="Name"` add a T, after the element's children are built.
    template <class... T>
    void registerClasses() {
        (registerClass<T>(), ...);
    }

    /// Lets <tag> make a widget of type T.
    template <class T>
    void registerWidget(const std::string& tag) {
        m_widgets[tag] = [](SceneObject& object) -> Widget& { return object.add<T>(); };
    }

    enum class Show { AsLaidOut, Hidden };

    /// Builds assets/layouts/<name>.xml as the last child of `parent`. A fault throws a LayoutError.
    SceneObject& instantiate(const std::string& name, SceneObject& parent, Show show = Show::AsLaidOut);
    SceneObject& instantiate(const LayoutNode& root, SceneObject& parent, Show show = Show::AsLaidOut);

private:
    /// A message that a layout names, whose receiver may still be under construction.
    struct SentMessage {
        Handle<SceneObject> sender;
        std::string message;
        const LayoutNode* node;
    };

    template <class T>
    void registerClass() {
        m_classes[typeName(typeid(T))] = [](SceneObject& object, [[maybe_unused]] Attributes& attributes) {
            if constexpr (std::is_constructible_v<T, Attributes&>) {
                object.add<T>(attributes);
            } else {
                object.add<T>();
            }
        };
    }

    /// Fills an object from its element, and says whether it starts switched on.
    bool build(const LayoutNode& node, SceneObject& object);
    void buildChild(const LayoutNode& node, SceneObject& parent);
    void addClasses(Attributes& attributes, SceneObject& object);
    void checkMessages();

    LayoutFiles m_files;
    std::map<std::string, std::function<Widget&(SceneObject&)>> m_widgets;
    std::map<std::string, std::function<void(SceneObject&, Attributes&)>> m_classes;
    std::vector<SentMessage> m_unchecked;
    int m_nesting = 0;
};

}  // namespace ozm
