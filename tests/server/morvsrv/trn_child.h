// What the process tests and their client program (trn_child) share.
#pragma once

// The text of the asynchronous job the client starts before it is killed.
inline constexpr char kAsyncJobText[] =
    "When the printer stops, check that the paper is loaded and that the cover is closed, "
    "and then press the button on the front of the printer again.";
