#pragma once
// The union under which the files store a creature key.
namespace LocalApplication::Save {

class ICharaHash {
public:
    virtual ~ICharaHash() = default;
};

}  // namespace LocalApplication::Save
