#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "services/IArray2DItem.h"

namespace TarnFramework::DataStructure::Array {

// A grid of cells, row by row. Cells are shared: a copy of the grid holds the same cells.
// Reads outside the grid give none and writes outside it are ignored.
template <class T>
requires std::derived_from<T, IArray2DItem> && std::default_initializable<T>
class Array2D {
public:
    using Cell = std::shared_ptr<T>;

    Array2D() { Initialize(1, 1); }
    Array2D(int row, int col) { Initialize(row, col); }
    Array2D(const Array2D& other) { Clone(other); }
    Array2D& operator=(const Array2D& other) {
        if (this != &other) Clone(other);
        return *this;
    }

    // `row` new rows of `col` new cells, each told its place. Negative sizes give an empty grid.
    void Initialize(int row, int col) {
        row = row < 0 ? 0 : row;
        col = col < 0 ? 0 : col;
        _maps.assign(static_cast<std::size_t>(row), {});
        for (int i = 0; i < row; ++i) {
            auto& cells = _maps[static_cast<std::size_t>(i)];
            cells.reserve(static_cast<std::size_t>(col));
            for (int j = 0; j < col; ++j) {
                auto cell = std::make_shared<T>();
                cell->SetRowIndex(i);
                cell->SetColumnIndex(j);
                cells.push_back(std::move(cell));
            }
        }
        _numRows = row;
        _numCols = col;
    }

    void Clone(const Array2D& other) {
        _numRows = other._numRows;
        _numCols = other._numCols;
        _maps = other._maps;
    }

    bool CheckInvalidCellIndex(int row, int col) const {
        return row < 0 || row >= _numRows || col < 0 || col >= _numCols;
    }

    Cell GetCellAtIndex(int row, int col) const {
        if (CheckInvalidCellIndex(row, col)) return nullptr;
        return _maps[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }

    void AddCellToIndex(int row, int col, Cell cell) {
        if (CheckInvalidCellIndex(row, col)) return;
        _maps[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(cell);
    }

    // Every cell, row by row, left to right (emptied places included, as none).
    std::vector<Cell> GetAllItems() const {
        std::vector<Cell> items;
        items.reserve(static_cast<std::size_t>(_numRows) * static_cast<std::size_t>(_numCols));
        for (const auto& cells : _maps) items.insert(items.end(), cells.begin(), cells.end());
        return items;
    }

    // Empties every place of the current size.
    void Clear() {
        for (auto& cells : _maps)
            for (auto& cell : cells) cell = nullptr;
    }

    const std::vector<std::vector<Cell>>& Maps() const { return _maps; }
    int NumRows() const { return _numRows; }
    int NumCols() const { return _numCols; }

private:
    std::vector<std::vector<Cell>> _maps;
    int _numRows = 0;
    int _numCols = 0;
};

}  // namespace TarnFramework::DataStructure::Array
