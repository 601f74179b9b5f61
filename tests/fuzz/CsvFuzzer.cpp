/*
 * Splits the input into a CSV grid and checks that the grid's last row and column stay empty and
 * its cells hold no more characters than the input.
 */
#include "frame/data/CSVReader.h"
#include "fuzz/Fuzzer.h"

void Fuzz(std::string_view input) {
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid(input);
    size_t characters = 0;
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; const std::string* cell = grid.At(column, row); ++column) characters += cell->size();
        Require(!grid.At(grid.Columns() - 1, row), "the spare column is empty");
    }
    Require(!grid.At(0, grid.Rows() - 1), "the spare row is empty");
    Require(characters <= input.size(), "no text is invented");
}
