/*
 * Implements the exception family. Every constructor copies its texts into fixed-size fields while
 * holding a construction guard, and falls back to default texts for null pointers; the setters
 * apply the same defaults. Format turns the fields into one report line, using the error table's
 * text for the code. Report shows that line in a warning box unless the exception was made silent.
 */
#include "Support/SException.h"

#include "Support/ErrorTable.h"
#include "Support/SExceptionConstructionGuard.h"
#include "platform/MessageBox.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kGenericName = "Generic Exception";
constexpr const char* kUnknownLocation = "unknown location";

// Copies text cut to the field, always terminated.
template <std::size_t N> void CopyText(char (&field)[N], const char* text) {
    std::size_t length = std::strlen(text);
    if (length > N - 1) length = N - 1;
    std::memcpy(field, text, length);
    field[length] = '\0';
}

} // namespace

// Takes the guard too, so no constructor skips it.
SException::SException() : fName{}, fLocation{}, fMessage{}, fError(0), fLine(0), fSilent(false) {
    SExceptionConstructionGuard guard;
}

SException::SException(const char* message, const char* location, int32_t line, int32_t error)
    : SException(kGenericName, message, location, line, error) {}

// Every kind funnels through here, so the guard is taken exactly once per
// object and released as soon as the object is complete. It must not stay
// held until destruction: a thrown prvalue is the exception object itself,
// which lives on through the handler, and a handler may well raise again.
SException::SException(const char* name, const char* message, const char* location, int32_t line,
                       int32_t error)
    : fName{}, fLocation{}, fMessage{}, fError(error), fLine(line), fSilent(false) {
    SExceptionConstructionGuard guard;
    CopyText(fName, name != nullptr ? name : kGenericName);
    CopyText(fLocation, location != nullptr ? location : kUnknownLocation);
    CopyText(fMessage, message != nullptr ? message : "");
}

SException::~SException() = default;

int32_t SException::GetError() const { return fError; }
const char* SException::GetName() const { return fName; }
const char* SException::GetLocation() const { return fLocation; }
const char* SException::GetMessage() const { return fMessage; }

void SException::Report() const {
    if (fSilent) return;
    char text[512];
    Format(text, sizeof text);
    platform::ShowWarningMessage(text);
}

void SException::Format(char* buffer, std::size_t length) const {
    if (buffer == nullptr || length == 0) return;
    std::memset(buffer, 0, length);
    std::snprintf(buffer, length, "'%s' occurred [%s: %ld/err: 0x%x (%s)]\n", fName, fLocation,
                  static_cast<long>(fLine), static_cast<unsigned>(fError),
                  Support::ErrorText(fError));
    if (fMessage[0] == '\0') return;
    const std::size_t used = std::strlen(buffer);
    // When the first part filled the buffer, used is length - 1 and the message is skipped.
    // Otherwise the message is appended into the space left, cut the same way.
    if (used + 1 < length) std::snprintf(buffer + used, length - used, "Problem: '%s'", fMessage);
}

void SException::SetSilent(bool silent) { fSilent = silent; }
void SException::SetError(int32_t error) { fError = error; }
void SException::SetName(const char* name) {
    CopyText(fName, name != nullptr ? name : kGenericName);
}

void SException::SetLocation(const char* location, int32_t line) {
    CopyText(fLocation, location != nullptr ? location : kUnknownLocation);
    fLine = line;
}

void SException::SetMessage(const char* message) {
    CopyText(fMessage, message != nullptr ? message : "");
}

// Each kind's public constructor passes its fixed name to its base's protected name-taking
// constructor. SMemoryException therefore reaches SException through SRuntimeError still carrying
// "Memory Exception".
#define BRINDEL_SEXCEPTION_KIND_CTOR(Class, Base, Name)                                            \
    Class::Class(const char* message, const char* location, int32_t line, int32_t error)           \
        : Base(Name, message, location, line, error) {}

BRINDEL_SEXCEPTION_KIND_CTOR(SRuntimeError, SException, "Runtime Error")
BRINDEL_SEXCEPTION_KIND_CTOR(SMemoryException, SRuntimeError, "Memory Exception")
BRINDEL_SEXCEPTION_KIND_CTOR(SResourceException, SRuntimeError, "Resource Exception")
BRINDEL_SEXCEPTION_KIND_CTOR(SToolboxException, SRuntimeError, "MacOS Toolbox Exception")
BRINDEL_SEXCEPTION_KIND_CTOR(SWindowsException, SRuntimeError, "Windows Exception")
BRINDEL_SEXCEPTION_KIND_CTOR(SFileException, SRuntimeError, "File Exception")
BRINDEL_SEXCEPTION_KIND_CTOR(SUnImplemented, SRuntimeError, "Not Implemented")
BRINDEL_SEXCEPTION_KIND_CTOR(SHardwareException, SException, "Hardware Exception")

#undef BRINDEL_SEXCEPTION_KIND_CTOR
