// kstatcat MODULE INSTANCE: prints a named kstat of the site's host, one
// "NAME VALUE" line per record (read through /dev/shctl, root only).
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <stropts.h>
#include <sys/kstat.h>
#include <unistd.h>

#include <vector>

#include "streamhost/drivers/test/testdrv.h"

int main(int argc, char **argv)
{
    if (argc != 3 || strlen(argv[1]) >= 32) {
        fprintf(stderr, "usage: kstatcat MODULE INSTANCE\n");
        return 2;
    }
    int fd = open("/dev/shctl", O_RDWR);
    if (fd < 0) {
        perror("kstatcat: /dev/shctl");
        return 1;
    }
    std::vector<unsigned char> b(16 * sizeof(kstat_named_t), 0);
    memcpy(b.data(), argv[1], strlen(argv[1]));
    const int inst = atoi(argv[2]);
    memcpy(b.data() + 32, &inst, sizeof inst);
    struct strioctl io;
    io.ic_cmd = SHCTL_IOC_KSTAT;
    io.ic_timout = 10;
    io.ic_len = static_cast<int>(b.size());
    io.ic_dp = reinterpret_cast<char *>(b.data());
    const int n = ioctl(fd, I_STR, &io);
    close(fd);
    if (n <= 0) {
        fprintf(stderr, "kstatcat: no kstat %s instance %d\n", argv[1], inst);
        return 1;
    }
    for (int i = 0; i < n && i < 16; ++i) {
        kstat_named_t k;
        memcpy(&k, b.data() + static_cast<size_t>(i) * sizeof k, sizeof k);
        printf("%.*s %u\n", KSTAT_STRLEN, k.name, k.value.ui32);
    }
    return 0;
}
