#pragma once

namespace TarnFramework::DataStructure::Array {

// A cell of an Array2D, which tells each cell where it sits.
class IArray2DItem {
public:
    virtual ~IArray2DItem() = default;
    virtual int RowIndex() const = 0;
    virtual void SetRowIndex(int row) = 0;
    virtual int ColumnIndex() const = 0;
    virtual void SetColumnIndex(int column) = 0;
};

}  // namespace TarnFramework::DataStructure::Array
