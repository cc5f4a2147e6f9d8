// The CHAP-MD5 response value (RFC 1994 4.1): MD5 over the Identifier,
// the secret and the challenge value, with libmd.
#include "chap_md5.h"

#include <md5.h>

void md5get_digest(uint8_t out[16], uint8_t id, const uint8_t *secret, size_t slen, const uint8_t *value,
                   size_t vlen)
{
    MD5_CTX ctx;
    MD5Init(&ctx);
    MD5Update(&ctx, &id, 1);
    MD5Update(&ctx, secret, slen);
    MD5Update(&ctx, value, vlen);
    MD5Final(out, &ctx);
}
