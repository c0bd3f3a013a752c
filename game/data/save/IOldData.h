#pragma once
// An older stored layout of a record that turns itself into the current one.
#include <memory>

namespace LocalApplication::Save {

template <class T>
class IOldData {
public:
    virtual ~IOldData() = default;
    // A new current record; the old one stays as it is.
    virtual std::shared_ptr<T> Convert() const = 0;
};

}  // namespace LocalApplication::Save
