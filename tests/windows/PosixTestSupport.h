// What the tests of POSIX-only faults (FIFOs, file owners, seteuid) share.
#pragma once

#include <sys/types.h>

// The user id of "nobody" on Debian.
constexpr uid_t kNobody = 65534;
