// Guards against an exception being constructed while another one is under
// construction: that can only mean the failure path itself is failing (for
// example a constructor re-entered from a failed allocation), and there is
// nothing sane left to report, so the process ends at once.
#pragma once

class SExceptionConstructionGuard {
public:
    // Aborts when another construction is in progress; otherwise marks one.
    SExceptionConstructionGuard();
    ~SExceptionConstructionGuard();

    SExceptionConstructionGuard(const SExceptionConstructionGuard&) = delete;
    SExceptionConstructionGuard& operator=(const SExceptionConstructionGuard&) = delete;

    static bool UnderConstruction();
};
