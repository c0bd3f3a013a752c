#pragma once
// The master asset "data": every table of the game's fixed data, loaded on
// the first table access and kept for the life of the process.
#include <memory>
#include <span>
#include <string>

namespace LocalApplication {

struct OdsTables;

class OdsScriptableObject {
public:
    static constexpr const char* fileName = "data";

    static bool isLoaded();
    // Fetches the asset when it is not held (or when forced). An asset that
    // is missing leaves the tables unloaded, so a later access tries again;
    // one that cannot be decoded gives empty tables and LoadError says why.
    static void Load(bool forceLoad = false);
    // The rows of type T: the asset's own array, not a copy. Defined for the
    // row types of OdsTables::dataTypes.
    template <typename T>
    static std::span<const T> Get();

    static const std::string& LoadError();
    // The loaded tables, or null before a successful load.
    static const OdsTables* data();
};

}  // namespace LocalApplication
