#include "fuzz_entry.h"

#include "pathwatch_show.h"

#include <cstdlib>
#include <string>

int pathwatch_fuzz_one(const uint8_t *data, size_t size)
{
    std::string text;
    int len = size > 4096 ? 4096 : static_cast<int>(size);
    pathwatch::take_reply(data, len, false, text);
    size_t col = 0, lines = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            col = 0;
            ++lines;
            continue;
        }
        // A line is at most the five columns and their blanks.
        if (c < 0x20 || c >= 0x7f || ++col > 76)
            abort();
    }
    if (lines > 11)
        abort();
    return 0;
}
