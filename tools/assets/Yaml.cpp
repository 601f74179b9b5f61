/*
 * Copies the tree that yaml-cpp parses into Nodes, depth first, giving each a file and line for
 * later errors, and turns the library's exceptions into DataError.
 */
#include "Yaml.h"

#include <yaml-cpp/yaml.h>

namespace {

Node Convert(const YAML::Node& yaml, Origin origin) {
    // Marks count lines from 0. A null keeps the origin handed down to it, which in a map is that
    // of its key.
    if (!yaml.IsNull()) origin.line = yaml.Mark().line + 1;
    Node node{.origin = origin};
    if (yaml.IsScalar()) {
        node.kind = Node::Kind::Scalar;
        node.text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node.kind = Node::Kind::List;
        for (const YAML::Node& item : yaml) node.items.push_back(Convert(item, origin));
    } else if (yaml.IsMap()) {
        node.kind = Node::Kind::Map;
        for (const auto& entry : yaml) {
            const Origin keyOrigin{origin.file, entry.first.Mark().line + 1};
            Node item = Convert(entry.second, keyOrigin);
            item.key = entry.first.Scalar();
            // Replaces the line of the value, which may begin below its key.
            item.origin = keyOrigin;
            // Looked up before the item joins the map, so a hit is an earlier entry.
            if (node.Find(item.key)) item.Fail("'{}' is given twice", item.key);
            node.items.push_back(std::move(item));
        }
    }
    return node;
}

}  // namespace

Node ParseYaml(const std::string& text, std::string_view file) {
    const Origin start{Origin::Intern(file), 1};
    try {
        return Convert(YAML::Load(text), start);
    } catch (const YAML::Exception& error) {
        throw DataError({start.file, error.mark.line + 1}, error.msg);
    }
}
