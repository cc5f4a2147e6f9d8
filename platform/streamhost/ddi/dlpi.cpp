// DLPI acknowledgement builders.
#include <sys/stream.h>
#include <sys/dlpi.h>

#include <cstring>

namespace {

// mp reshaped into an M_PROTO/M_PCPROTO of size bytes, zeroed.
mblk_t *reshape(queue_t *wq, mblk_t *mp, size_t size, unsigned char type, t_uscalar_t prim)
{
    mp = mexchange(wq, mp, size, type, -1);
    if (!mp)
        return nullptr;
    std::memset(mp->b_rptr, 0, size);
    std::memcpy(mp->b_rptr, &prim, sizeof prim);
    return mp;
}

// An address placed right after the fixed part of an acknowledgement.
void put_addr(mblk_t *mp, size_t fixed, const void *addr, t_uscalar_t len, t_uscalar_t *len_field,
              t_uscalar_t *off_field)
{
    *len_field = len;
    *off_field = len ? static_cast<t_uscalar_t>(fixed) : 0;
    if (len && addr)
        std::memcpy(mp->b_rptr + fixed, addr, len);
}

}  // namespace

extern "C" {

void dlokack(queue_t *wq, mblk_t *mp, t_uscalar_t correct_primitive)
{
    mp = reshape(wq, mp, sizeof(dl_ok_ack_t), M_PCPROTO, DL_OK_ACK);
    if (!mp)
        return;
    reinterpret_cast<dl_ok_ack_t *>(mp->b_rptr)->dl_correct_primitive = correct_primitive;
    qreply(wq, mp);
}

void dlerrorack(queue_t *wq, mblk_t *mp, t_uscalar_t error_primitive, t_uscalar_t dl_errno,
                t_uscalar_t unix_errno)
{
    mp = reshape(wq, mp, sizeof(dl_error_ack_t), M_PCPROTO, DL_ERROR_ACK);
    if (!mp)
        return;
    auto *p = reinterpret_cast<dl_error_ack_t *>(mp->b_rptr);
    p->dl_error_primitive = error_primitive;
    p->dl_errno = dl_errno;
    p->dl_unix_errno = unix_errno;
    qreply(wq, mp);
}

void dlbindack(queue_t *wq, mblk_t *mp, t_scalar_t sap, const void *addr, t_uscalar_t addrlen,
               t_uscalar_t maxconind, t_uscalar_t xidtest)
{
    size_t size = sizeof(dl_bind_ack_t) + addrlen;
    mp = reshape(wq, mp, size, M_PCPROTO, DL_BIND_ACK);
    if (!mp)
        return;
    auto *p = reinterpret_cast<dl_bind_ack_t *>(mp->b_rptr);
    p->dl_sap = static_cast<t_uscalar_t>(sap);
    p->dl_max_conind = maxconind;
    p->dl_xidtest_flg = xidtest;
    put_addr(mp, sizeof *p, addr, addrlen, &p->dl_addr_length, &p->dl_addr_offset);
    qreply(wq, mp);
}

void dlphysaddrack(queue_t *wq, mblk_t *mp, const void *addr, t_uscalar_t len)
{
    size_t size = sizeof(dl_phys_addr_ack_t) + len;
    mp = reshape(wq, mp, size, M_PCPROTO, DL_PHYS_ADDR_ACK);
    if (!mp)
        return;
    auto *p = reinterpret_cast<dl_phys_addr_ack_t *>(mp->b_rptr);
    put_addr(mp, sizeof *p, addr, len, &p->dl_addr_length, &p->dl_addr_offset);
    qreply(wq, mp);
}

void dluderrorind(queue_t *wq, mblk_t *mp, const void *addr, t_uscalar_t addrlen, t_uscalar_t dl_errno,
                  t_uscalar_t unix_errno)
{
    size_t size = sizeof(dl_uderror_ind_t) + addrlen;
    mp = reshape(wq, mp, size, M_PROTO, DL_UDERROR_IND);
    if (!mp)
        return;
    auto *p = reinterpret_cast<dl_uderror_ind_t *>(mp->b_rptr);
    p->dl_unix_errno = unix_errno;
    p->dl_errno = dl_errno;
    put_addr(mp, sizeof *p, addr, addrlen, &p->dl_dest_addr_length, &p->dl_dest_addr_offset);
    qreply(wq, mp);
}

}  // extern "C"
