#include "config_fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "stack/l4intf/l4i_config.h"
#include "stack/l4intf/l4i_log.h"

int config_fuzz_one(const uint8_t *data, size_t size)
{
    static char path[64];
    static FILE *sink;
    if (path[0] == '\0') {
        snprintf(path, sizeof path, "/tmp/config_fuzz.%d", static_cast<int>(getpid()));
        sink = fopen("/dev/null", "w");
    }
    FILE *f = fopen(path, "wb");
    if (f == nullptr)
        return 0;
    fwrite(data, 1, size, f);
    fclose(f);

    FILE *saved = log_file;
    int saved_debug = debug;
    log_file = sink;
    debug = 9;  // every log line of the reader is formatted
    l4i_reader rd;
    l4i_reader_init(&rd);
    snprintf(rd.CONFIG_FILE, sizeof rd.CONFIG_FILE, "%s", path);
    int ok = parse_config_file(&rd) ? 1 : 0;
    l4i_reader_release(&rd);
    log_file = saved;
    debug = saved_debug;
    unlink(path);
    return ok;
}

#ifdef KRVL_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    config_fuzz_one(data, size);
    return 0;
}
#endif
