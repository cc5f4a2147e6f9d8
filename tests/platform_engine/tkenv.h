// Ioctls of the module-environment test file tkenv.so (I_STR ic_cmd).
#ifndef TESTS_PLATFORM_ENGINE_TKENV_H
#define TESTS_PLATFORM_ENGINE_TKENV_H

#define TKENV_IOC(n) (('K' << 8) | (n))
// module "tkenv"
#define TKENV_IOC_STATS      TKENV_IOC(1)  // ACK {int retries, int bufcalls}
#define TKENV_IOC_DOUBLEFREE TKENV_IOC(2)  // frees a message twice, then ACK
#define TKENV_IOC_SILENT     TKENV_IOC(3)  // the M_IOCTL is dropped: never answered
// driver "tkenv" and its second name "tkalias"
#define TKENV_IOC_NLINKS     TKENV_IOC(10) // rval = lower streams linked under this upper
#define TKENV_IOC_NAME       TKENV_IOC(11) // ACK with the driver name behind the stream's major

#endif
