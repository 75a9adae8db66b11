/*
 * Adds a section's amounts in 128 bits and narrows the sum once; an empty list gives 0.
 */
#include "accounting/statements/StatementList.h"

#include "accounting/statements/WideAmount.h"

Currency StatementList::Total() const {
    WideAmount sum = 0;
    for (int32_t k = 0; k < count; ++k) sum += amounts[static_cast<size_t>(k)].Raw();
    return NarrowAmount(sum, "a section total");
}
