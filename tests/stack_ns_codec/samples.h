// Sample element instances for the codec tests: one fill per element with
// values every ETSI list admits, and the octets they encode to.
#pragma once

#include <cstdint>
#include <vector>

namespace codec_test {

struct sample {
    uint8_t codeset, id;
    // Fills instance `x` (encoding defaults first) and registers it.
    void (*fill)(uint8_t x);
    std::vector<uint8_t> octets;   // the element as encoded from instance 0
};

const std::vector<sample>& samples();
const sample* sample_of(uint8_t codeset, uint8_t id);
void fill_registered(uint8_t codeset, uint8_t id, uint8_t x);

} // namespace codec_test
