// libFuzzer target: the report selection formula reader. Any input must give
// either conditions or a refusal in words, without a crash, a hang or a leak.
#include "ui/reports/SelectionFormula.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString formula =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SelectionFormula::Result result = SelectionFormula::Parse(formula);
    if (result.ok == result.error.isEmpty())
        return 0;
    __builtin_trap(); // an answer must be conditions or a refusal, never both or neither
}
