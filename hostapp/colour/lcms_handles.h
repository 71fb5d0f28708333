// Owning handles for LittleCMS objects, so every exit path releases them.
#pragma once

#include <lcms2.h>

#include <memory>
#include <type_traits>

namespace brhost::lcms {

struct ContextDeleter {
    void operator()(cmsContext context) const;
};
struct ProfileDeleter {
    void operator()(void* profile) const;
};
struct TransformDeleter {
    void operator()(void* transform) const;
};

using Context = std::unique_ptr<std::remove_pointer_t<cmsContext>, ContextDeleter>;
using Profile = std::unique_ptr<void, ProfileDeleter>;
using Transform = std::unique_ptr<void, TransformDeleter>;

// A context whose error log is swallowed: failures surface as null handles,
// which callers turn into their own messages.
Context makeQuietContext();

} // namespace brhost::lcms
