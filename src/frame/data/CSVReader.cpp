#include "frame/data/CSVReader.h"

#include <fstream>

#include "engine/core/Text.h"
#include "frame/app/CustomDebug.h"

namespace CSVReader {
namespace {

constexpr std::string_view EscapedQuote = R"("")";
constexpr std::string_view EscapedComma = R"(",")";

void WriteLines(const OrderedMap<std::string, std::string>& lines, const std::filesystem::path& path,
                std::ios::openmode mode) {
    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, mode);
    for (const auto& [key, value] : lines) file << key << ',' << value << '\n';
    file.close();
}

}  // namespace

Grid::Grid(std::vector<std::vector<std::string>> fieldsByRow) : rows(std::move(fieldsByRow)) {
    for (const auto& fields : rows) columns = std::max(columns, static_cast<int>(fields.size()) + 1);
}

const std::string* Grid::At(int column, int row) const {
    const bool isFilled = row >= 0 && row < std::ssize(rows) && column >= 0 && column < std::ssize(rows[row]);
    return isFilled ? &rows[row][column] : nullptr;
}

std::vector<std::string> SplitCsvGridByRows(std::string_view csvText) {
    std::vector<std::string> rows;
    for (const std::string_view row : Split(csvText, '\n')) {
        if (row.find(COMMENT_KEY) == row.npos) rows.emplace_back(row);
    }
    return rows;
}

std::vector<std::string> SplitCsvLine(std::string_view line) {
    const std::string row = Replaced(line, EscapedQuote, "\"");
    const auto isSeparator = [&](std::size_t i) { return row[i] == ',' && (i == 0 || row[i - 1] != '"'); };

    std::vector<std::string> fields;
    for (std::size_t start = 0, end = 0; start < row.size(); start = ++end) {
        while (end < row.size() && !isSeparator(end)) ++end;
        fields.push_back(Replaced(row.substr(start, end - start), EscapedComma, ","));
    }
    return fields;
}

Grid SplitCsvGrid(std::string_view csvText) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& row : SplitCsvGridByRows(csvText)) rows.push_back(SplitCsvLine(row));
    return Grid(std::move(rows));
}

void DebugOutputGrid(const Grid& grid) {
    for (int row = 0; row < grid.Rows() - 1; ++row) {
        if (!grid.At(0, row) || grid.At(0, row)->empty()) continue;
        std::string line;
        for (int column = 0; column < grid.Columns() - 1; ++column) {
            if (const std::string* cell = grid.At(column, row)) line += *cell;
            line += ", ";
        }
        CustomDebug::Log("{}", line);
    }
}

std::string GetJsonStringWithCsvFormat(std::string_view json) {
    return Replaced(Replaced(json, "\"", EscapedQuote), ",", EscapedComma);
}

void SaveCSV(const OrderedMap<std::string, std::string>& keysData, const std::filesystem::path& path) {
    WriteLines(keysData, path, std::ios::trunc);
}

void SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName) {
    WriteLines({{std::string(key), std::string(value)}}, fmt::format("Assets/Resources/Texts/{}.csv", fileName),
               std::ios::app);
}

}  // namespace CSVReader
