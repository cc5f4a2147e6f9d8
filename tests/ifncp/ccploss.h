// The test module "ccploss": its one command.
#pragma once

#define CCPLOSS_IOC_DROP (('L' << 8) | 1)   // data int n: lose the n-th compressed frame from now
