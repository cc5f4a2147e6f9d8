// Pieces every test driver uses the same way.
#ifndef STREAMHOST_TDCOMMON_H
#define STREAMHOST_TDCOMMON_H

#include <sys/stream.h>

// M_FLUSH arriving at a driver's write side: flush, and send the read
// half back up.
void td_flush_at_end(queue_t *wq, mblk_t *mp);
// Service procedure: pass queued messages on while the next queue takes them.
int  td_pass_srv(queue_t *q);
// The same, passing them on from the queue where(q) gives (freed if none).
int  td_forward_srv(queue_t *q, queue_t *(*where)(queue_t *q));
// Put procedure: pass on.
int  td_pass_put(queue_t *q, mblk_t *mp);

// Each driver starts from empty tables at every engine start: nothing of
// an earlier lifetime (its queues are freed) may be reached again.
void echo_init();
void pair_init();
void testmod_init();
void testmux_init();

#endif
