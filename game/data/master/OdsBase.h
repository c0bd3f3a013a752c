#pragma once
// Base of every master-table row: an id, equality and order by id, and the
// static lookups each row type shares. Id lookups are a binary search that
// trusts the table's ascending id order; where ids repeat, the row found is
// the one its probes meet first. Predicate lookups scan in table order.
#include <algorithm>
#include <functional>
#include <span>
#include <vector>

#include "game/data/master/OdsScriptableObject.h"
#include "game/core/UtilList.h"

namespace LocalApplication {

template <typename T>
class OdsBase {
public:
    using Predicate = std::function<bool(const T&)>;
    // Negative, zero or positive, as an IComparer.
    using Comparer = std::function<int(const T*, const T*)>;

    virtual ~OdsBase() = default;

    int Id() const { return id; }
    virtual bool Equals(const T* other) const { return other != nullptr && other->Id() == id; }
    int CompareTo(const T* other) const {
        if (other == nullptr) return -1;
        return id < other->Id() ? -1 : (id > other->Id() ? 1 : 0);
    }
    int GetHashCode() const { return id; }

    static std::span<const T> Table() { return OdsScriptableObject::Get<T>(); }

    static const T* GetData(int id) {
        const auto rows = Table();
        const int index = Util::BinarySearch(rows, id, [](const T& row) { return row.Id(); });
        return index < 0 ? nullptr : &rows[static_cast<std::size_t>(index)];
    }
    static const T* GetData(const Predicate& predicate) {
        for (const auto& row : Table()) {
            if (predicate(row)) return &row;
        }
        return nullptr;
    }
    static std::vector<int> GetDataIds(const Predicate& predicate = nullptr) {
        std::vector<int> ids;
        for (const auto& row : Table()) {
            if (predicate && !predicate(row)) continue;
            if (std::find(ids.begin(), ids.end(), row.Id()) == ids.end()) ids.push_back(row.Id());
        }
        return ids;
    }
    static int GetDataCount() { return static_cast<int>(Table().size()); }
    static int GetDataCount(const Predicate& predicate) {
        return static_cast<int>(std::count_if(Table().begin(), Table().end(), predicate));
    }
    static std::vector<const T*> GetDataList() { return GetDataList(Predicate(nullptr)); }
    static std::vector<const T*> GetDataList(const Predicate& predicate) {
        std::vector<const T*> rows;
        for (const auto& row : Table()) {
            if (!predicate || predicate(row)) rows.push_back(&row);
        }
        return rows;
    }
    // Rows that compare equal keep their table order.
    static std::vector<const T*> GetDataList(const Comparer& comparer) { return GetDataList(nullptr, comparer); }
    static std::vector<const T*> GetDataList(const Predicate& predicate, const Comparer& comparer) {
        auto rows = GetDataList(predicate);
        std::stable_sort(rows.begin(), rows.end(), [&](const T* a, const T* b) { return comparer(a, b) < 0; });
        return rows;
    }
    static bool IsContainsData(int id) { return GetData(id) != nullptr; }
    static bool IsContainsData(const Predicate& predicate) { return GetData(predicate) != nullptr; }

protected:
    int id = 0;
};

// Equality with any object: only a row of the same type with the same id.
template <typename T, typename U>
bool OdsEquals(const OdsBase<T>& a, const OdsBase<U>& b) {
    if constexpr (std::is_same_v<T, U>) {
        return a.Id() == b.Id();
    } else {
        return false;
    }
}

// Order helper of the table comparers: the same row is equal, a present row
// comes before an absent one, otherwise by the given key.
template <typename T, typename KeyOf>
int OdsCompareBy(const T* a, const T* b, KeyOf keyOf) {
    if (a == b) return 0;
    if (a == nullptr) return 1;
    if (b == nullptr) return -1;
    const auto ka = keyOf(*a);
    const auto kb = keyOf(*b);
    return ka < kb ? -1 : (kb < ka ? 1 : 0);
}

}  // namespace LocalApplication
