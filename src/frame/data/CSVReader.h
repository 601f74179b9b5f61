#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/util/OrderedMap.h"

/// The game's comma-separated tables. Their quoting is their own, made so that a JSON text fits in a field: no field is
/// enclosed in quotes, `""` stands for a quote, `","` for a comma, and a comma right after a quote never separates.
namespace CSVReader {

/// A row that contains this anywhere is dropped.
inline constexpr std::string_view COMMENT_KEY = "[@comment]";

/// The fields of a table, with one spare column and one spare row.
class Grid final {
public:
    explicit Grid(std::vector<std::vector<std::string>> rows);

    int Columns() const { return columns; }
    int Rows() const { return static_cast<int>(rows.size()) + 1; }
    /// Null where no field filled the cell.
    const std::string* At(int column, int row) const;

private:
    std::vector<std::vector<std::string>> rows;
    int columns = 1;
};

/// Splits at line feeds only, and keeps empty rows.
std::vector<std::string> SplitCsvGridByRows(std::string_view csvText);
/// No empty field follows a final comma.
std::vector<std::string> SplitCsvLine(std::string_view line);
Grid SplitCsvGrid(std::string_view csvText);
void DebugOutputGrid(const Grid& grid);

/// Escapes a text for one field.
std::string GetJsonStringWithCsvFormat(std::string_view json);
/// Both writers throw std::ios::failure when the file cannot be written.
void SaveCSV(const OrderedMap<std::string, std::string>& keysData, const std::filesystem::path& path);
/// Appends to a text table of the project in the working directory.
void SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName);

}  // namespace CSVReader
