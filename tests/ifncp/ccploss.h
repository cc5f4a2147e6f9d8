// The test module "ccploss": its commands.
#pragma once

#define CCPLOSS_IOC_DROP (('L' << 8) | 1)   // data int n: lose the n-th compressed frame from now
#define CCPLOSS_IOC_DROP_CCP (('L' << 8) | 2)   // data int code: lose the next CCP packet of that code
#define CCPLOSS_IOC_MLP_UP (('L' << 8) | 3)   // from now on, frames coming up that begin 00 3D go up as M_CTL
