#pragma once
// Every master row, and every record nested in a row, lists its columns once,
// in a static
//     template <class Self, class V> static void VisitColumns(Self& self, V& v)
// that calls v(name, member) for each column, in the table's column order.
// The reader (OdsReader), the validator (OdsValidator) and the table compiler
// (tools/gamedata) all walk that list, so a column is named in one place and a
// row type without the list does not compile.
#include <string>
#include <type_traits>
#include <vector>

namespace LocalApplication {

namespace detail {

// Accepts any column; only used to spell the concept below.
struct AnyColumn {
    template <class M>
    void operator()(const char*, M&) {}
};

}  // namespace detail

template <class T>
concept HasColumns = requires(T& record, detail::AnyColumn& visitor) { T::VisitColumns(record, visitor); };

template <class T>
struct IsColumnList : std::false_type {};
template <class E>
struct IsColumnList<std::vector<E>> : std::true_type {};

// The names of T's columns, in list order.
template <HasColumns T>
std::vector<std::string> ColumnNames() {
    std::vector<std::string> names;
    T record{};
    auto collect = [&names](const char* name, auto&) { names.emplace_back(name); };
    T::VisitColumns(record, collect);
    return names;
}

}  // namespace LocalApplication
