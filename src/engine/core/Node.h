#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// The place in a source file that a piece of data came from.
struct Origin {
    std::string_view file;  ///< Interned.
    int line = 0;

    /// A copy of the name that lasts for the whole run. Safe on any thread.
    static std::string_view Intern(std::string_view file);
};

/// Content that makes no sense. The message starts with file and line.
class DataError final : public std::runtime_error {
public:
    DataError(Origin origin, std::string_view message)
        : std::runtime_error(fmt::format("{}:{}: {}", origin.file, origin.line, message)) {}
};

/// One value of a data file: the tree that the asset build bakes from YAML. Maps keep their order.
/// The `As` functions throw DataError for a value of another shape.
struct Node {
    enum class Kind : char { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;  ///< Set on the items of a map.
    std::string text;
    std::vector<Node> items;
    Origin origin;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// Null reads as an empty text, list or map.
    const std::string& AsText() const;
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;
    bool AsBool() const;
    long long AsInteger() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }

    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);
    /// Lays `overrides` on top: maps merge key by key, everything else is replaced.
    void Merge(const Node& overrides);

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw DataError(origin, fmt::format(format, std::forward<Args>(args)...));
    }

    /// The baked form, which the asset build writes to a ".node" file. Its header holds the length and the checksum of
    /// the rest, so Unpack throws for a file that has been cut off or damaged anywhere.
    std::string Pack() const;
    static Node Unpack(std::string_view bytes);
};
