/*
 * Joins the rows of several files in the order given, noting where each key stands so that a
 * repeat can name the earlier place.
 */
#include "TextTable.h"

#include <sstream>

#include <fmt/format.h>

#include "Files.h"

std::string JoinTextTables(const Paths& files) {
    std::string table;
    std::map<std::string, std::string> placeOfKey;
    for (const std::filesystem::path& file : files) {
        std::istringstream rows(Files::Read(file));
        int line = 0;
        for (std::string row; std::getline(rows, row);) {
            ++line;
            if (row.ends_with('\r')) row.pop_back();
            if (row.empty() || row.starts_with('#')) continue;

            const std::size_t comma = row.find(',');
            // The second test also catches a missing comma, as npos exceeds any size. In "jump,"
            // the comma is at 4 and the size is 5, so the empty text is refused.
            if (comma == 0 || comma >= row.size() - 1) throw ContentError(file, line, "a row is key,text");
            if (row.rfind(',') != comma) throw ContentError(file, line, "write a comma in a text as %tag_comma%");
            // emplace leaves an existing entry alone, so `first` still holds the earlier place.
            const auto [first, isNew] =
                placeOfKey.emplace(row.substr(0, comma), fmt::format("{}:{}", file.string(), line));
            if (!isNew) throw ContentError(file, line, fmt::format("{} is already at {}", first->first, first->second));
            table += row + '\n';
        }
    }
    return table;
}
