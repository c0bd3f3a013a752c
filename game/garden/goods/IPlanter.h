#pragma once
// Planter goods (the creatures' fields on goods) empty their plots before
// their object goes: sown seeds that are not default seeds go back to the
// inventory and the plots' records leave the save. The planter component
// implements it; places find it on the goods object.
namespace LocalApplication {

class IPlanter {
public:
    virtual ~IPlanter() = default;
    virtual void RemovePlanter() = 0;
};

}  // namespace LocalApplication
