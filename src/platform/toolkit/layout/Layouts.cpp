/*
 * Builds scene objects from layout nodes. instantiate() makes an inactive object and build() fills
 * it, recursing through buildChild(). Messages that the elements name are collected in m_unchecked
 * and checked once the outermost instantiate() has built everything, since a receiver may be built
 * after its sender. A fault on the way destroys the new object and reaches the caller.
 */
#include "platform/toolkit/layout/Layouts.hpp"

#include "platform/toolkit/Widgets.hpp"

namespace ozm {
namespace {

std::string nameOf(const LayoutNode& node) {
    const std::string* name = node.find("name");
    return name ? *name : node.tag;
}

}  // namespace

Layouts::Layouts() {
    // The theme's styles of these names give each its flow.
    for (const char* tag : {"box", "panel", "row", "column", "spacer"}) registerWidget<Widget>(tag);
    registerWidget<Label>("label");
    registerWidget<Sprite>("sprite");
    registerWidget<Button>("button");
    registerWidget<Toggle>("toggle");
    registerWidget<Grid>("grid");
    registerWidget<ScrollView>("scroll");
    registerWidget<ProgressBar>("progress");
    registerWidget<Slider>("slider");
    registerWidget<TextInput>("input");
    registerWidget<DropDown>("dropdown");
    // A class rather than a tag, because Draggable requires a Widget that is already on the
    // object.
    registerClasses<Draggable>();
}

SceneObject& Layouts::instantiate(const std::string& name, SceneObject& parent, Show show) {
    return instantiate(m_files.get(name), parent, show);
}

SceneObject& Layouts::instantiate(const LayoutNode& root, SceneObject& parent, Show show) {
    // Nothing wakes before all is built and bound.
    SceneObject& object = parent.addChild(nameOf(root), false);
    bool on = false;
    // A widget or class may instantiate another layout while this one is being built. Only the
    // outermost call, at depth 1, checks the messages.
    ++m_nesting;
    try {
        on = build(root, object);
        if (m_nesting == 1) checkMessages();
    } catch (...) {
        --m_nesting;
        object.destroyNow();
        throw;
    }
    --m_nesting;
    object.setActive(on && show == Show::AsLaidOut);
    return object;
}

// The order matters: the widget comes first, then the children, then the classes, which may look
// for both. requireAllRead() has to follow the classes, as they read attributes too.
bool Layouts::build(const LayoutNode& node, SceneObject& object) try {
    const auto makeWidget = m_widgets.find(node.tag);
    if (makeWidget == m_widgets.end()) node.fail("there is no element <" + node.tag + ">");

    Attributes attributes(node, theme());
    // The value is not needed here, as nameOf() has used it; reading it keeps requireAllRead()
    // from rejecting it.
    attributes.get<std::string>("name");
    const bool hidden = attributes.get("hidden", false);
    makeWidget->second(object).configure(attributes);
    for (const LayoutNode& child : node.children) buildChild(child, object);
    addClasses(attributes, object);

    attributes.requireAllRead();
    for (const std::string& message : attributes.messages()) m_unchecked.push_back({object, message, &node});
    return !hidden;
} catch (const LayoutError&) {
    // This handler must stand before the general one, as a LayoutError is a runtime_error too. It
    // already names the innermost place, while other errors get the line of this element.
    throw;
} catch (const std::runtime_error& error) {
    node.fail(error.what());
}

void Layouts::buildChild(const LayoutNode& node, SceneObject& parent) {
    if (node.tag == "tween") {
        Attributes attributes(node, theme());
        parent.add<NamedTween>(attributes);
        attributes.requireAllRead();
    } else if (node.tag == "prefab") {
        if (node.children.size() != 1) node.fail("a prefab holds exactly one element");
        // The element inside is not built here, so its faults show only when the prefab is
        // instantiated. Prefab keeps a reference to it, so the node tree must outlive the
        // component.
        parent.addChild(nameOf(node), false).add<Prefab>(node.children.front());
    } else {
        SceneObject& child = parent.addChild(nameOf(node));
        child.setActive(build(node, child));
    }
}

void Layouts::addClasses(Attributes& attributes, SceneObject& object) {
    for (const std::string& name : attributes.get<std::vector<std::string>>("class")) {
        const auto addClass = m_classes.find(name);
        if (addClass == m_classes.end()) attributes.fail("the class " + name + " is not registered");
        addClass->second(object, attributes);
    }
}

void Layouts::checkMessages() {
    // The exchange empties the list before the walk, so a throw leaves no entries for the next
    // layout.
    for (const SentMessage& sent : std::exchange(m_unchecked, {})) {
        if (sent.sender && !sent.sender->scene().receiverOf(sent.message, *sent.sender)) {
            sent.node->fail("nothing handles " + sent.message);
        }
    }
}

}  // namespace ozm
