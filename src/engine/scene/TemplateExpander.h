#pragma once

#include <functional>

#include "engine/core/Node.h"

/// Works out `extends`, `params` and `with`, and leaves a tree that only describes objects and components.
class TemplateExpander {
public:
    using SourceFinder = std::function<const Node*(std::string_view path)>;

    explicit TemplateExpander(SourceFinder initialFindSource) : findSource(std::move(initialFindSource)) {}

    Node Expand(const Node& source) { return ExpandFile(source, {}); }

private:
    Node ExpandFile(Node source, const Node& arguments);
    /// Lays what `description` says on top of `object`.
    void Apply(const Node& description, Node& object);
    void ApplyChild(const Node& description, Node& parent);

    SourceFinder findSource;
    int depth = 0;
};
