/*
 * Reads layout files and expands them into element trees in which templates, includes, repeats and
 * conditions are resolved. The constructor first fills the theme and the shared templates, on
 * which later expansions draw. get keeps one finished tree per name; behind it, read supplies the
 * raw root, expandFile sets aside the file's own templates, and expand walks the tree and appends
 * its results to the parent's list. expandInclude leads back into read and expandFile, and the
 * depth handed along these calls stops endless nesting.
 */
#include "platform/toolkit/layout/LayoutFiles.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/base/Resources.hpp"
#include "platform/base/Strings.hpp"

namespace ozm {
namespace {

LayoutNode readResource(const std::string& file) {
    const std::optional<std::string> xml = Resources::read(file);
    if (!xml) throw LayoutError("assets/" + file, "there is no such file");
    return LayoutNode::parse(*xml, "assets/" + file);
}

/// Replaces $name and ${name} by the attribute of `values`, where it has one.
std::string substituted(const std::string& text, const LayoutNode& values) {
    std::string result;
    // An unknown name stays as it is, since only its "$" is copied and the rest follows as plain
    // text. With icon="home" alone, "$icon-$i" becomes "home-$i", which leaves $i for a later
    // <repeat>. Inserted values are not searched again.
    for (std::size_t at = 0; at < text.size();) {
        const bool braced = text.compare(at, 2, "${") == 0;
        const std::size_t first = at + (braced ? 2 : 1);
        std::size_t end = first;
        // A name is the longest run of letters and digits, so "${i}px" needs its braces: "$ipx"
        // would look for "ipx". The cast is needed because isalnum is undefined for negative
        // values, which bytes outside ASCII can have.
        while (text[at] == '$' && end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
            ++end;

        const std::string* value = text[at] == '$' ? values.find(text.substr(first, end - first)) : nullptr;
        result += value ? *value : text.substr(at, 1);
        at = value ? end + (braced ? 1 : 0) : at + 1;
    }
    return result;
}

void substitute(LayoutNode& node, const LayoutNode& values) {
    for (LayoutNode::Attribute& attribute : node.attributes)
        attribute.value = substituted(attribute.value, values);
    // Reaches into nested repeats too, so an outer <repeat> has already replaced $i when an inner
    // one with the same counter name is expanded. Nested counters need different names.
    for (LayoutNode& child : node.children) substitute(child, values);
}

/// Settles `if` and `unless`, and drops the attributes that an empty parameter left empty.
bool isWanted(LayoutNode& node) {
    const auto holds = [](const std::string& condition) {
        return !condition.empty() && condition != "false";
    };
    // Must come before the erasing below: an empty `if` means no, but once erased it would count
    // as absent, which means yes. Any text other than "false" holds, even "0".
    const bool wanted = holds(node.take("if").value_or("true")) && !holds(node.take("unless").value_or(""));
    std::erase_if(node.attributes,
                  [](const LayoutNode::Attribute& attribute) { return attribute.value.empty(); });
    return wanted;
}

/// Puts the user's children where the template has its <slot> elements.
void fillSlots(LayoutNode& node, std::vector<LayoutNode>& content) {
    std::vector<LayoutNode> children;
    for (LayoutNode& child : node.children) {
        if (child.tag != "slot") {
            // A <slot> inside the use of another template is filled here as well, because the
            // template's body is still unexpanded.
            fillSlots(child, content);
            children.push_back(std::move(child));
            continue;
        }
        const std::string name = child.take("name").value_or("");
        const auto belongsElsewhere = [&](const LayoutNode& piece) {
            return (piece.find("slot") ? *piece.find("slot") : "") != name;
        };
        // Moves the pieces for this slot to the end, in their old order, and returns that range.
        // They then leave `content`, so a second slot of the same name gets nothing.
        const auto pieces = std::ranges::stable_partition(content, belongsElsewhere);
        for (LayoutNode& piece : pieces) children.emplace_back(std::move(piece)).take("slot");
        content.erase(pieces.begin(), pieces.end());
    }
    node.children = std::move(children);
}

/// The user's attributes replace those of `root`, except that styles and classes add up.
void takeOverAttributes(LayoutNode& root, LayoutNode user) {
    for (const std::string list : {"style", "class"}) {
        // The root's words come first: "card" on the root and "wide" from the user give "card
        // wide".
        if (root.find(list) && user.find(list)) user.set(list, *root.find(list) + " " + *user.find(list));
    }
    root.overlay(user);
    root.where = user.where;
}

// Works on a copy of the template, so the stored one serves again. Attributes named like a
// parameter are taken from the user, and the others end up on the root.
LayoutNode instanceOf(LayoutNode parameters, LayoutNode user) {
    LayoutNode root = std::move(parameters.children.front());
    for (LayoutNode::Attribute& parameter : parameters.attributes) {
        parameter.value = user.take(parameter.name).value_or(parameter.value);
    }
    // Comes before the slots are filled, so that the template's parameters do not replace anything
    // in the user's own children.
    substitute(root, parameters);
    fillSlots(root, user.children);
    if (!user.children.empty()) user.children.front().fail("<" + user.tag + "> has no slot for this");
    takeOverAttributes(root, std::move(user));
    return root;
}

/// The children of a <repeat>, once for each number from `from` to `to` or each word of `in`.
std::vector<LayoutNode> repeated(LayoutNode node) {
    const std::string counter = node.take("var").value_or("i");
    // An empty `in` was already dropped by isWanted, and then `to` is required. With words, `to`
    // is not read: "a b c" counts 0, 1, 2, or 1, 2, 3 with from="1".
    const std::vector<std::string> words =
        node.find("in") ? split(node.takeRequired("in"), ' ') : std::vector<std::string>();
    const std::optional<int> first = parseInt(node.take("from").value_or("0"));
    if (!first) node.fail("<repeat> counts whole numbers");
    const std::optional<int> last =
        words.empty() ? parseInt(node.takeRequired("to")) : *first + std::ssize(words) - 1;
    if (!last) node.fail("<repeat> counts whole numbers");

    std::vector<LayoutNode> copies;
    // If `to` is less than `from`, there are no copies.
    for (int number = *first; number <= *last; ++number) {
        LayoutNode values;
        values.set(counter, std::to_string(number));
        if (!words.empty()) values.set("item", words[number - *first]);
        for (const LayoutNode& child : node.children) substitute(copies.emplace_back(child), values);
    }
    return copies;
}

/// Moves the <template> elements among the node's children into the map.
void takeTemplates(LayoutNode& node, std::map<std::string, LayoutNode, std::less<>>& templates) {
    for (LayoutNode& child : node.children) {
        if (child.tag != "template") continue;
        // Taking the name out leaves only parameters with their default values as the attributes
        // of the stored template.
        const std::string name = child.takeRequired("name");
        if (child.children.size() != 1) child.fail("a template holds exactly one element");
        if (!templates.emplace(name, child).second) child.fail("the template " + name + " exists already");
    }
    std::erase_if(node.children, [](const LayoutNode& child) { return child.tag == "template"; });
}

}  // namespace

LayoutFiles::LayoutFiles() {
    std::vector<std::string> files = Resources::list("layouts/templates");
    // Puts the theme file in front, so it is absorbed before the template files. They all fill one
    // map, so a template name may occur only once among them.
    files.insert(files.begin(), "theme.xml");
    for (const std::string& file : files) {
        LayoutNode shared = readResource(file);
        m_theme.absorb(shared);
        takeTemplates(shared, m_sharedTemplates);
        if (!shared.children.empty())
            shared.children.front().fail("only colours, styles and templates belong here");
    }
}

const LayoutNode& LayoutFiles::get(const std::string& name) {
    const auto known = m_expanded.find(name);
    if (known != m_expanded.end()) return known->second;
    // Only finished trees are stored, so a layout that fails is tried anew at the next call.
    // Includes bypass this store, since their attributes change the root before it is expanded.
    return m_expanded.emplace(name, expandFile(read(name), 0)).first->second;
}

LayoutNode LayoutFiles::read(const std::string& name) const {
    // A text held in m_defined takes precedence over a file of the same name.
    const auto defined = m_defined.find(name);
    LayoutNode root = defined == m_defined.end() ? readResource("layouts/" + name + ".xml")
                                                 : LayoutNode::parse(defined->second, name);
    // "menus/main" gets the name "main". Without a slash, rfind yields npos, and adding 1 wraps to
    // 0, which keeps the whole name.
    if (!root.find("name")) root.set("name", name.substr(name.rfind('/') + 1));
    return root;
}

LayoutNode LayoutFiles::expandFile(LayoutNode root, int depth) {
    Templates own;
    takeTemplates(root, own);
    const std::string where = root.where;
    std::vector<LayoutNode> roots;
    expand(std::move(root), own, roots, depth);
    // A root whose condition fails leaves none, and a <repeat> as root may leave several; both are
    // refused.
    if (roots.size() != 1) throw LayoutError(where, "a layout has exactly one root");
    return std::move(roots.front());
}

void LayoutFiles::expand(LayoutNode node, const Templates& own, std::vector<LayoutNode>& into, int depth) {
    // Deeper than any real layout: a template or file that uses itself.
    if (depth > kMostLayoutNesting) node.fail("this element contains itself");
    // A file's own template hides a shared one of the same name, even inside the bodies of shared
    // templates.
    const Templates& templates = own.contains(node.tag) ? own : m_sharedTemplates;
    if (const auto match = templates.find(node.tag); match != templates.end()) {
        return expand(instanceOf(match->second, std::move(node)), own, into, depth + 1);
    }
    // Comes after the template step, so an `if` on a template's use is tested on the resulting
    // root, unless it is a parameter. Unwanted includes are never read.
    if (!isWanted(node)) return;
    if (node.tag == "include") return expandInclude(std::move(node), own, into, depth);
    if (node.tag == "repeat") {
        for (LayoutNode& copy : repeated(std::move(node))) expand(std::move(copy), own, into, depth + 1);
        return;
    }

    m_theme.applyStyles(node);
    // The exchange empties the list first, so that the expanded children can be appended to it
    // while the old ones are consumed.
    for (LayoutNode& child : std::exchange(node.children, {}))
        expand(std::move(child), own, node.children, depth + 1);
    into.push_back(std::move(node));
}

/// The attributes of an <include> go to the file's root, and its children are added to that root's.
void LayoutFiles::expandInclude(LayoutNode node, const Templates& own, std::vector<LayoutNode>& into,
                                int depth) {
    LayoutNode root = read(node.takeRequired("layout"));
    std::vector<LayoutNode> extras = std::exchange(node.children, {});
    // Done before the expansion, so that a root which is itself a template's use receives these
    // attributes as parameters. A name given on the <include> also replaces the one derived from
    // the file.
    takeOverAttributes(root, std::move(node));
    root = expandFile(std::move(root), depth + 1);
    // The extra children are expanded with the templates of the including file, where they were
    // written, and follow the root's own children.
    for (LayoutNode& extra : extras) expand(std::move(extra), own, root.children, depth + 1);
    into.push_back(std::move(root));
}

}  // namespace ozm
