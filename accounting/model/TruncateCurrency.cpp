#include "accounting/model/TruncateCurrency.h"

#include "common/RuntimeError.h"

#include <cmath>

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

Currency TruncateCurrency(Currency value, double places) {
    // Whole places are cut on the exact ten-thousandths: going through a double would turn
    // about one folio in sixteen (0.0003, for one) into the sub-account below it when cut to
    // four places, and a main account would miss that sub-account's lines.
    if (places == std::floor(places) && places >= -14) {
        if (places >= 4) return value;
        int64_t divisor = 1;
        for (int p = 4; p > static_cast<int>(places); --p) divisor *= 10;
        int64_t cut = 0;
        if (__builtin_mul_overflow(FloorDiv(value.Raw(), divisor), divisor, &cut))
            throw RuntimeError(RuntimeErrorNumber::Overflow, QStringLiteral("Overflow"));
        return Currency::FromRaw(cut);
    }
    const double scale = std::pow(10.0, places);
    return Currency::FromDouble(std::floor(value.ToDouble() * scale) / scale);
}
