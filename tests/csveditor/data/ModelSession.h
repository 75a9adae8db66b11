#pragma once
// A table with the oracle of its count of changes, for random sessions of the user's commands:
// the bytes a save of the table would write.
#include "tests/csveditor/SheetSaveBytes.h"
#include "tests/support/ChangeCountSession.h"

class ModelSession {
public:
    explicit ModelSession(uint32_t seed)
        : oracle(seed, [this] { return SheetSaveBytes(model); }, [this] { return model.Revision(); })
    {
    }

    SheetModel model{LocaleInfo::MonthFirst()};
    ChangeCountSession oracle;
};
