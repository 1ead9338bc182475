#pragma once

// Whether a window system can be reached. Qt aborts with a terse message when
// it cannot; we would rather say what to do.
bool CanReachDisplay();

// The message shown instead, naming the usual ways out.
const char* NoDisplayMessage();
