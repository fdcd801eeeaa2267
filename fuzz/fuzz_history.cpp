// libFuzzer target: the reader of other apps' workout exports. Any input must
// give either sets or a refusal naming why, without a crash, a hang or a leak.
#include "import/HistoryFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const HistoryImport::HistoryFile file = HistoryImport::ParseHistory(bytes);
    if (file.error.isEmpty() || file.sets.isEmpty())
        return 0;
    __builtin_trap(); // a refused file gives no sets
}
