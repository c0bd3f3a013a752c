#pragma once
// A UI component that draws itself again in the current language.
namespace LocalApplication {

class ILocalizeTarget {
public:
    virtual ~ILocalizeTarget() = default;
    virtual void Localize() = 0;
};

}  // namespace LocalApplication
