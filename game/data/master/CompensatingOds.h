#pragma once
// A gift of gold petals that every player receives once while it is offered.
#include <vector>

#include "game/core/LocalizationHash.h"
#include "game/data/master/OdsBase.h"

namespace LocalApplication {

class CompensatingOds : public OdsBase<CompensatingOds> {
public:
    // The first day (yyyymmdd) on which the gift is no longer offered.
    int End() const { return end; }
    int Amount() const { return amount; }
    // A format whose one argument is the amount.
    LocalizationHash Message() const { return messageHash; }
    int LineCount() const { return lineCount; }

    // Offered while the game clock's UTC date is before End.
    bool enabled() const;
    static std::vector<const CompensatingOds*> GetEnableCompensating();

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("end", self.end);
        v("amount", self.amount);
        v("messageHash", self.messageHash);
        v("lineCount", self.lineCount);
    }

private:
    int end = 0;
    int amount = 0;
    LocalizationHash messageHash;
    int lineCount = 0;
};

}  // namespace LocalApplication
