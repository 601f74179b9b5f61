/*
 * Turns a value into Java-like text by visiting the variant with one overload for each kind that
 * needs its own form, while the scalars share the generic one.
 */
#include "engine/host/JavaValue.h"

#include <fmt/format.h>

#include "engine/storage/StoredValues.h"

namespace {

struct Formatter {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return FormatStoredValue(text); }
    std::string operator()(const JavaBytes& bytes) const { return fmt::format("bytes[{}]", bytes.size()); }
    std::string operator()(const std::shared_ptr<JavaProxy>&) const { return "proxy"; }
    std::string operator()(const JavaStrings& texts) const {
        std::vector<std::string> items;
        // Going back through JavaValue turns an empty optional into null and quotes the rest, so
        // {"a", nullopt} gives ["a", null].
        for (const JavaString& text : texts) items.push_back(JavaValue(text).ToString());
        return fmt::format("[{}]", fmt::join(items, ", "));
    }
    std::string operator()(const auto& scalar) const { return fmt::format("{}", scalar); }
};

}  // namespace

std::string JavaValue::ToString() const {
    return std::visit(Formatter(), value);
}
