// Registration of the test drivers and modules at engine start.
#include <sys/stream.h>
#include <sys/sh_kernel.h>
#include "testdrv.h"

extern struct streamtab echo_info, pair_info, testmod_info, testmux_info;

namespace sh {

void testdrv_register()
{
    sh_register_driver("echo", &echo_info, D_MP);
    sh_add_node("/dev/echo", "echo", 0, 1);
    sh_add_node("/dev/echo1", "echo", 1, 0);
    sh_register_driver("pair", &pair_info, D_MP);
    sh_add_node("/dev/pair/0", "pair", 0, 0);
    sh_add_node("/dev/pair/1", "pair", 1, 0);
    sh_register_module("testmod", &testmod_info, D_MP);
    sh_register_driver("testmux", &testmux_info, D_MP);
    sh_add_node("/dev/testmux", "testmux", 0, 1);
}

}  // namespace sh
