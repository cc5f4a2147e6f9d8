// libFuzzer's entry for one of the platform's targets (FUZZ_ENTRY).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

int FUZZ_ENTRY(const uint8_t *data, size_t size);
#ifdef FUZZ_END
void FUZZ_END();  // the target's end, where it frees what lives across inputs
#endif

#ifdef FUZZ_INIT
// Module files are loaded before the fuzzer counts its coverage areas.
void FUZZ_INIT();
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FUZZ_INIT();
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int r = FUZZ_ENTRY(data, size);
#ifdef FUZZ_END
    // After the first input has made the statics it uses, so that the end
    // runs before their destructors and the leak check at exit sees only
    // what the target itself lost.
    static const bool registered = std::atexit(FUZZ_END) == 0;
    (void)registered;
#endif
    return r;
}
