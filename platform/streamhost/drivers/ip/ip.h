// IP of the site (drivers/ip/ip.cpp): "/dev/ip" and the interfaces named
// with --ifppp / --ifmpoint.
#ifndef STREAMHOST_DRIVERS_IP_H
#define STREAMHOST_DRIVERS_IP_H

#ifdef __cplusplus
extern "C" {
#endif

// Registers "/dev/ip", makes the TUN devices and starts opening their
// DLPI streams (retried every second until the device node exists, i.e.
// until pppctl and ifppp are loaded).  0, EBUSY (done already), or ENXIO
// when a TUN device cannot be made.
int ip_attach(void);

#ifdef __cplusplus
}
#endif

#endif
