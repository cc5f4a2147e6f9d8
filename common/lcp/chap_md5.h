// MD5(Identifier || secret || value), the CHAP-MD5 response.
#pragma once

#include <cstddef>
#include <cstdint>

void md5get_digest(uint8_t out[16], uint8_t id, const uint8_t *secret, size_t slen, const uint8_t *value,
                   size_t vlen);
