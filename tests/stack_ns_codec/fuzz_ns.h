// Fuzz entries of the codec: each takes arbitrary octets and must neither
// trap nor touch memory outside the message, the body or the stores.
#pragma once

#include <cstddef>
#include <cstdint>

// Octet 0 chooses the access and the call; the rest is a received message.
int fuzz_ns_msg_one(const uint8_t* data, size_t size);
// Octet 0 chooses the access, octet 1 the primitive; the rest is its body.
int fuzz_ns_ssdu_one(const uint8_t* data, size_t size);
