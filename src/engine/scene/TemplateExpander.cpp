/*
 * Flattens a description that builds on others into a single tree. ExpandFile fills in the
 * parameters of one source and hands it to Apply, which first expands the base through ExpandFile
 * and then lays the description's own items over the result. ApplyChild goes back to Apply for a
 * child, so a child can have a base and overrides too. The work is done on copies, and the sources
 * stay as they were.
 */
#include "engine/scene/TemplateExpander.h"

#include "engine/core/Text.h"
#include "engine/scene/Component.h"

namespace {

constexpr int MaxNesting = 32;

// The reference lasts until `map` next gains or loses an entry. A node that was empty or a scalar
// becomes a map.
Node& Entry(Node& map, std::string_view key, Origin origin) {
    map.kind = Node::Kind::Map;
    if (Node* existing = map.Find(key)) return *existing;
    return map.items.emplace_back(Node{.kind = Node::Kind::Map, .key = std::string(key), .origin = origin});
}

void Erase(Node& map, const Node& item) {
    map.items.erase(map.items.begin() + (&item - map.items.data()));
}

// Only a whole text counts: with `speed` given as 3, '$speed' becomes 3, while 'x$speed' and an
// unknown '$name' stay. An inserted value is not searched again.
void Substitute(Node& node, const Node& parameters) {
    if (const Node* value = node.text.starts_with('$') ? parameters.Find(node.text.substr(1)) : nullptr) {
        std::string key = std::move(node.key);
        node = *value;
        node.key = std::move(key);
        return;
    }
    for (Node& item : node.items) Substitute(item, parameters);
}

// Searches level by level, so the nearest object of that name wins over a deeper one.
Node* FindDescendant(Node& object, std::string_view name) {
    std::vector<Node*> queue{&object};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* children = queue[i]->Find("children");
        if (!children) continue;
        if (Node* found = children->Find(name)) return found;
        for (Node& child : children->items) queue.push_back(&child);
    }
    return nullptr;
}

/// The inherited entry that `item` overrides: the same key, or a component of a base class, which it replaces.
Node* FindOverridden(std::span<Node> inherited, const Node& item) {
    const Type* type = Type::Find(item.key);
    auto found = std::ranges::find(inherited, item.key, &Node::key);
    if (found == inherited.end() && type) {
        found = std::ranges::find_if(inherited, [&](const Node& candidate) {
            const Type* base = Type::Find(candidate.key);
            return base && type->DerivesFrom(*base);
        });
    }
    return found == inherited.end() ? nullptr : &*found;
}

}  // namespace

Node TemplateExpander::ExpandFile(Node source, const Node& arguments) {
    Node parameters;
    if (const Node* declared = source.Find("params")) {
        parameters = *declared;
        Erase(source, *declared);
    }
    std::vector<Node> passedOn;
    for (const Node& argument : arguments.AsMap()) {
        if (Node* parameter = parameters.Find(argument.key)) {
            *parameter = argument;
        } else if (source.Find("extends")) {
            passedOn.push_back(argument);
        } else {
            argument.Fail("there is no parameter '{}'", argument.key);
        }
    }
    // Done before `passedOn` is added: those values come from the caller, and a '$' in them is not
    // for this file's parameters.
    Substitute(source, parameters);
    for (const Node& argument : passedOn) Entry(Entry(source, "with", source.origin), argument.key, {}) = argument;

    Node object{.kind = Node::Kind::Map};
    Apply(source, object);
    return object;
}

void TemplateExpander::Apply(const Node& description, Node& object) {
    const Node* arguments = description.Find("with");
    if (const Node* base = description.Find("extends")) {
        const Node* source = findSource(base->AsText());
        if (!source) base->Fail("there is no template '{}'", base->text);
        // Counts the bases open inside one another, so siblings do not add up; the 33rd fails.
        if (++depth > MaxNesting) base->Fail("'{}' extends itself", base->text);
        object.items = ExpandFile(*source, arguments ? *arguments : Node()).items;
        --depth;
    } else if (arguments) {
        arguments->Fail("'with' needs 'extends'");
    }
    object.origin = description.origin;

    // Kept apart until the end, so that a new component and a new subclass of it in the same
    // description do not override each other.
    std::vector<Node> added;
    for (const Node& item : description.AsMap()) {
        if (item.key == "extends" || item.key == "with") continue;
        if (item.key == "children") {
            for (const Node& child : item.AsMap()) ApplyChild(child, object);
        } else if (Node* overridden = FindOverridden(object.items, item); !overridden) {
            added.push_back(item);
        } else if (item.text == "remove") {
            Erase(object, *overridden);
        } else {
            if (!item.IsNull()) overridden->Merge(item);
            // Taken over even from an empty item, which thus turns an inherited component into its
            // subclass and leaves the fields alone.
            overridden->key = item.key;
        }
    }
    object.items.insert(object.items.end(), added.begin(), added.end());
}

void TemplateExpander::ApplyChild(const Node& description, Node& parent) {
    // For 'Body/Arm/Hand', Body may lie anywhere below `parent` and Arm anywhere below Body, but
    // Hand is looked up, or made, directly under Arm.
    const std::vector<std::string_view> path = Split(description.key, '/');
    Node* holder = &parent;
    for (const std::string_view step : std::span(path).first(path.size() - 1)) {
        holder = FindDescendant(*holder, step);
        if (!holder) description.Fail("there is no object '{}'", step);
    }
    Node& children = Entry(*holder, "children", description.origin);
    if (description.text != "remove") {
        Apply(description, Entry(children, path.back(), description.origin));
    } else if (const Node* child = children.Find(path.back())) {
        Erase(children, *child);
    } else {
        description.Fail("there is no object '{}'", description.key);
    }
}
