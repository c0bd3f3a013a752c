#pragma once
// A picture-book entry: creature kinds, flower kinds and their colours.
namespace LocalApplication {

class IIllustrationOds {
public:
    virtual ~IIllustrationOds() = default;
    virtual int Id() const = 0;
    virtual bool IllustrationEquals(const IIllustrationOds* other) const = 0;
};

}  // namespace LocalApplication
