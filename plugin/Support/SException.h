// The support library's exception family. Each exception records its kind,
// where it was raised, a code from the error table and an optional message,
// and can format itself into one line or show itself in a warning box.
// Texts live in fixed fields so that building and reporting an exception
// never allocates: the family must work when memory is exhausted.
#pragma once

#include <cstddef>
#include <cstdint>

class SException {
public:
    // All texts empty, code and line 0.
    SException();
    SException(const char* message, const char* location, int32_t line, int32_t error);
    SException(const SException& other) = default;
    SException& operator=(const SException& other) = default;
    virtual ~SException();

    virtual int32_t GetError() const;
    virtual const char* GetName() const;
    virtual const char* GetLocation() const;
    virtual const char* GetMessage() const;

    // Shows the formatted text in a warning box, unless silent.
    virtual void Report() const;

    // Writes "'name' occurred [location: line/err: 0xcode (text)]\n", then
    // "Problem: 'message'" when there is a message, cut to length - 1
    // characters and terminated. A missing buffer or length 0 is left alone.
    virtual void Format(char* buffer, std::size_t length) const;

    virtual void SetSilent(bool silent);
    virtual void SetError(int32_t error);
    virtual void SetName(const char* name);
    virtual void SetLocation(const char* location, int32_t line);
    virtual void SetMessage(const char* message);

    static constexpr std::size_t kNameSize = 32;
    static constexpr std::size_t kLocationSize = 256;
    static constexpr std::size_t kMessageSize = 256;

protected:
    SException(const char* name, const char* message, const char* location, int32_t line,
               int32_t error);

private:
    char fName[kNameSize];
    char fLocation[kLocationSize];
    char fMessage[kMessageSize];
    int32_t fError;
    int32_t fLine;
    bool fSilent;
};

// The kinds differ only in the name their constructor records.
#define BRINDEL_SEXCEPTION_KIND(Class, Base)                                                       \
    class Class : public Base {                                                                    \
    public:                                                                                        \
        Class(const char* message, const char* location, int32_t line, int32_t error);             \
                                                                                                   \
    protected:                                                                                     \
        Class(const char* name, const char* message, const char* location, int32_t line,           \
              int32_t error)                                                                       \
            : Base(name, message, location, line, error) {}                                        \
    }

BRINDEL_SEXCEPTION_KIND(SRuntimeError, SException);
BRINDEL_SEXCEPTION_KIND(SMemoryException, SRuntimeError);
BRINDEL_SEXCEPTION_KIND(SResourceException, SRuntimeError);
BRINDEL_SEXCEPTION_KIND(SToolboxException, SRuntimeError);
BRINDEL_SEXCEPTION_KIND(SWindowsException, SRuntimeError);
BRINDEL_SEXCEPTION_KIND(SFileException, SRuntimeError);
BRINDEL_SEXCEPTION_KIND(SUnImplemented, SRuntimeError);
BRINDEL_SEXCEPTION_KIND(SHardwareException, SException);

#undef BRINDEL_SEXCEPTION_KIND
