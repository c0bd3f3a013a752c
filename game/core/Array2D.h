/*
 * Keeps all elements in one vector and maps a row and column pair to an index in it. The
 * dimensions are set at construction and both access operators go through Offset.
 */
#pragma once
// A rectangular two-dimensional array stored row by row.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace LocalApplication {

template <typename T>
class Array2D {
public:
    Array2D() = default;
    Array2D(std::int32_t rows, std::int32_t columns, const T& value = T{})
        : rows_(rows < 0 ? 0 : rows), columns_(columns < 0 ? 0 : columns),
          data_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), value) {}

    // The length of dimension 0 (rows) or 1 (columns).
    std::int32_t GetLength(int dimension) const { return dimension == 0 ? rows_ : columns_; }
    std::size_t size() const { return data_.size(); }

    T& operator()(std::int32_t row, std::int32_t column) { return data_[Offset(row, column)]; }
    const T& operator()(std::int32_t row, std::int32_t column) const {
        return data_[Offset(row, column)];
    }

    // Row-major element storage.
    std::vector<T>& data() { return data_; }
    const std::vector<T>& data() const { return data_; }

    // Compares the dimensions as well as the elements, so a 2 by 3 array differs from a 3 by 2 one
    // with the same data.
    bool operator==(const Array2D&) const = default;

private:
    // Skips the full rows before the element: with 4 columns, row 2, column 1 gives 2 * 4 + 1 = 9.
    // The indices aren't checked, so the caller must keep them in range.
    std::size_t Offset(std::int32_t row, std::int32_t column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    // The counts must stay declared before data_: members are initialised in declaration order,
    // and the constructor sizes data_ from the clamped counts.
    std::int32_t rows_ = 0;
    std::int32_t columns_ = 0;
    std::vector<T> data_;
};

}  // namespace LocalApplication
