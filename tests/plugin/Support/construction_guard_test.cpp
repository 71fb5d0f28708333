/*
 * Checks SExceptionConstructionGuard. While a guard object is alive, building an
 * SException-derived object ends the process. Once each exception is built the guard is released,
 * so later exceptions, a throw from inside a handler, and an exception kept in an exception_ptr
 * all still work.
 */
#include "Support/SException.h"
#include "Support/SExceptionConstructionGuard.h"

#include <gtest/gtest.h>

#include <exception>

namespace {

// Holding a guard by hand makes the inner construction count as nested; the empty pattern accepts
// any death message.
TEST(SExceptionConstructionGuardDeathTest, NestedConstructionEndsTheProcess) {
    EXPECT_DEATH(
        {
            SExceptionConstructionGuard outer;
            SRuntimeError inner(nullptr, nullptr, 0, 0);
        },
        "");
}

TEST(SExceptionConstructionGuard, IsReleasedOnceTheObjectIsBuilt) {
    SException first("first", nullptr, 0, 0);
    // first is fully built, so no construction is in progress.
    EXPECT_FALSE(SExceptionConstructionGuard::UnderConstruction());
    // Building a second exception from the first's message shows a living earlier exception does
    // not block a new one.
    SMemoryException second(first.GetMessage(), nullptr, 0, 0);
    EXPECT_STREQ(second.GetMessage(), "first");
}

// A thrown prvalue is the exception object itself and stays alive through
// the handler; raising another exception there must not end the process.
TEST(SExceptionConstructionGuard, AHandlerMayRaiseAgain) {
    try {
        try {
            throw SRuntimeError("inner", nullptr, 1, 9);
        } catch (const SException&) {
            throw SMemoryException("outer", nullptr, 2, 0);
        }
    } catch (const SMemoryException& e) {
        EXPECT_STREQ(e.GetMessage(), "outer");
    }
}

TEST(SExceptionConstructionGuard, AKeptExceptionDoesNotBlockLaterOnes) {
    std::exception_ptr kept;
    try {
        throw SRuntimeError("kept", nullptr, 1, 9);
    } catch (...) {
        // current_exception keeps the thrown object alive past the handler.
        kept = std::current_exception();
    }
    // A new throw must work while the kept exception still lives, and the kept one then rethrows
    // as its own type.
    EXPECT_THROW(throw SFileException(nullptr, nullptr, 0, 0), SFileException);
    EXPECT_THROW(std::rethrow_exception(kept), SRuntimeError);
}

} // namespace
