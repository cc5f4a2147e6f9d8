// A layer-4 module without the audit entry: loads at debug level 7 or less,
// stops the daemon above 7.
#include "stack/services/message.h"

extern "C" {
int l4m_init(int, char **) { return 0; }
int l4m_mesg(message *m)
{
    free_msg(m);
    return 2;
}
}
